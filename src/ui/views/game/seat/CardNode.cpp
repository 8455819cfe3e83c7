/*
 * Draws a tile from a static layout table: the display state selects a row, and the row places the
 * back, the face and the marks on the content node. Setters store a value and call the matching
 * update method, which reads the stored fields again, so updates can run in any order. Until a row
 * is set, the update methods that need one return at once, which lets the tile and skin be stored
 * first. The grey, mask and opacity values are kept in fields, so images made later pick up the
 * mask and opacity.
 */
#include "ui/views/game/seat/CardNode.h"

#include <array>
#include <cmath>

#include "services/ManagerRegistry.h"
#include "services/configs/MjConfig.h"
#include "services/utils/NodeHelpers.h"
#include "services/models/bag/BagManager.h"
#include "ui/uikit/KitAtlas.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/SpriteFrameCache.h"

namespace mj {
namespace {

using C = CardNode::Config;
// The layout table of every display state, shared by all views and never changed.
// id, bgImage, bgFlipX, bgw, bgh, image, show, flipX, px, py, sw, sh, tingx, tingy, hux, huy, hur
const std::array<C, 28> kLayout = {{
    {1, 8, false, 80, 106, 0, false, false, 0, 7.5f, 1, 1},
    {2, 3, false, 80, 106, 0, false, false, 0, -13, 0.99f, 0.8f},
    {3, 2, false, 80, 106, 1, true, false, 0, -13, 0.9f, 0.8f},
    {4, 7, false, 56, 66, 2, true, false, 0, -10, 1, 1, 0, 0, 38, 30},
    {5, 6, false, 56, 66, 2, true, false, 0, -10, 1, 1, 0, 0, 38, 30},
    {6, 5, false, 56, 66, 1, true, false, 0, -10, 0.7f, 0.5f, 0, 0, 38, 30},
    {7, 4, false, 56, 66, 1, true, false, 0, -10, 0.7f, 0.5f, 0, 0, 38, 30},
    {8, 5, true, 56, 66, 1, true, false, 0, -10, 0.7f, 0.5f, 0, 0, 38, 30},
    {9, 6, true, 56, 66, 3, true, true, 0, -10, 1, 1, 0, 0, 38, 30},
    {10, 7, true, 56, 66, 3, true, true, 0, -10, 1, 1, 0, 0, 38, 30},
    {17, 1, false, 80, 106, 1, true, false, 0, 7.5f, 1, 1, 62, 72},
    {18, 3, false, 80, 106, 0, false, false, 0, -13, 0.99f, 0.8f},
    {19, 2, false, 80, 106, 1, true, false, 0, -13, 0.9f, 0.8f},
    {20, 7, false, 56, 66, 2, true, false, 0, -10, 1, 1, 0, 0, 43, 30},
    {21, 6, false, 56, 66, 2, true, false, 0, -10, 1, 1, 0, 0, 43, 30},
    {22, 5, false, 56, 66, 1, true, false, 0, -10, 0.7f, 0.5f, 0, 0, 43, 30},
    {23, 4, false, 56, 66, 1, true, false, 0, -10, 0.7f, 0.5f, 0, 0, 43, 30},
    {24, 5, true, 56, 66, 1, true, false, 0, -10, 0.7f, 0.5f, 0, 0, 43, 30},
    {25, 6, true, 56, 66, 3, true, true, 0, -10, 1, 1, 0, 0, 43, 30},
    {26, 7, true, 56, 66, 3, true, true, 0, -10, 1, 1, 0, 0, 43, 30},
    {33, 9, false, 52, 80, 0, false, false, 0, -25, 0.8f, 0.8f},
    {34, 11, false, 72, 52, 0, false, false, 0, -10, 1, 1},
    {35, 10, false, 72, 52, 6, true, false, -4, -8, 1, 1},
    {36, 12, false, 60, 48, 4, true, false, -1, -9, 1, 1, 0, 0, 12, 30, 90},
    {49, 9, true, 52, 80, 0, false, true, 0, -25, 0.8f, 0.8f},
    {50, 11, true, 72, 52, 0, false, true, 0, -10, 1, 1},
    {51, 10, true, 72, 52, 7, true, true, 4, -8, 1, 1},
    {52, 12, true, 60, 48, 5, true, true, 1, -9, 1, 1, 0, 0, 48, 30, -90},
}};

constexpr pf::Color3B kWhite{255, 255, 255};
constexpr pf::Color3B kMasked{128, 128, 128};
constexpr int kLackOpacity = 155;  // of 255, the void-suit face's share of the view's opacity

}  // namespace

// The content node must exist before any setter runs, as the images become its children. The skin
// and tile are only stored at first, since no row is set yet; setCardParams then selects the row
// and triggers the first full draw.
void CardNode::ctor(const CardDataPtr& cardData, const pf::Table& params) {
  KitAtlas::addPlist(kFaceAtlas);
  KitAtlas::addPlist(kBgAtlas);
  content_ = pf::Node::create();
  content_->setAnchorPoint(pf::Vec2(0, 0));
  addChild(content_);
  setCardBackground();
  setCardData(cardData);
  setCardParams(params);
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
}

const CardNode::Config* CardNode::getCardConfigWithState(int state) {
  // Ids have gaps (10 is followed by 17, 26 by 33), so a state is searched for and is not an index
  // into the table.
  for (const Config& row : kLayout)
    if (row.id == state) return &row;
  return nullptr;
}

void CardNode::setCardBackground(const std::optional<CardBackgroundData>& record) {
  // An explicit record wins over the bag's current one; an unchanged skin ends the call before any
  // redraw.
  const auto chosen = record ? record : gMgr().getBagManager()->getCurrentCardBackgroundData();
  if (chosen == cardBg_) return;
  setCardBgData(chosen);
  updateCardBg();
}

void CardNode::setCardBgData(const std::optional<CardBackgroundData>& record) { cardBg_ = record; }

void CardNode::setConfigInfo(const Config* row) {
  // Comparing addresses is enough for rows of kLayout, which is static, so one state gives the
  // same pointer each time.
  if (row == config_) return;
  config_ = row;
  if (!row) return;
  // The row's footprint is the size of a tile without a back image; updateCardBg replaces it with
  // the image's size when there is one.
  setContentSize(pf::Size(row->bgw, row->bgh));
  content_->setContentSize(pf::Size(row->bgw, row->bgh));
  updateCardBg();
  updateCard();
  updateTingMark();
  updateHuMark();
}

void CardNode::setCardState(int state) {
  if (state_ == state) return;
  state_ = state;
  setConfigInfo(getCardConfigWithState(state));
  updateTingMark();
}

void CardNode::setCardParams(const pf::Table& params) {
  const auto it = params.is_object() ? params.find("state") : params.end();
  // A missing or non-integer state falls back to the own standing tile.
  setCardState(it != params.end() && it->is_number_integer() ? it->get<int>() : MjConfig::kBottomHandStandShowState);
}

void CardNode::setCardData(const CardDataPtr& cardData) {
  if (cardData == cardData_) return;
  // The back and the marks depend only on whether there is a tile, so going from one tile to
  // another redraws the face alone.
  const bool emptinessChanges = !cardData != !cardData_;
  cardData_ = cardData;
  if (emptinessChanges) {
    updateCardBg();
    updateTingMark();
    updateHuMark();
  }
  updateCard();
}

void CardNode::showFrame(pf::SpritePtr& sprite, pf::Node& parent, const std::string& frameName, int z) {
  auto& frames = pf::SpriteFrameCache::getInstance();
  if (!sprite) {
    // Parent and z order count only at creation. A missing frame gives a placeholder here, while
    // an existing image keeps its old frame.
    sprite = pf::Sprite::createWithSpriteFrame(frames.getSpriteFrameOrPlaceholder(frameName));
    parent.addChild(sprite, z);
  } else if (auto frame = frames.getSpriteFrameByName(frameName)) {
    sprite->setSpriteFrame(frame);
  }
}

void CardNode::removeImage(pf::SpritePtr& sprite) {
  if (!sprite) return;
  sprite->removeFromParent();
  // Clearing the pointer makes the next showFrame create a fresh image instead of switching a
  // detached one.
  sprite = nullptr;
}

pf::Color3B CardNode::maskColor() const { return mask_ ? kMasked : kWhite; }

void CardNode::updateCardBg() {
  if (!config_) return;
  // A back needs both a skin and a tile, so an empty view shows none.
  if (!cardBg_ || !cardData_) {
    removeImage(bg_);
    return;
  }
  KitAtlas::addPlist(cardBg_->getPlistPath());
  showFrame(bg_, *content_, cardBg_->frameNameFor(config_->bgImage), 0);
  bg_->setFlippedX(config_->bgFlipX);
  bg_->setPosition(config_->bgw / 2, config_->bgh / 2);
  bg_->setColor(maskColor());
  bg_->setOpacity(getOpacity());
  // A tile takes its back image's own size.
  setContentSize(bg_->getContentSize());
  content_->setContentSize(bg_->getContentSize());
}

// With no void suit set, no tile matches.
bool CardNode::isLackCard() const { return cardData_ && lack_ && cardData_->getType() == *lack_; }

std::uint8_t CardNode::faceOpacity(bool gray) const {
  // At full opacity a grey face gets 155; at 128 it gets 128 * 155 / 255, rounded to 78.
  return gray ? static_cast<std::uint8_t>(std::lround(getOpacity() * kLackOpacity / 255.0)) : getOpacity();
}

void CardNode::applyGray(bool gray) {
  // Needs an existing face; callers check or create it first.
  NodeHelpers::setGray(*face_, gray);
  face_->setOpacity(faceOpacity(gray));
}

void CardNode::updateCard() {
  if (!config_) return;
  // Rows with image 0, such as state 1, show only the back, so any face left from an earlier state
  // is removed.
  if (!cardData_ || config_->image <= 0) {
    removeImage(face_);
    return;
  }
  showFrame(face_, *content_, "majiang_" + std::to_string(config_->image) + "_" + cardData_->getIcon() + ".png", 1);
  face_->setVisible(config_->show);
  face_->setScaleX(config_->sw);
  face_->setScaleY(config_->sh);
  face_->setFlippedX(config_->flipX);
  // py counts downwards while the node's y axis points up, hence the minus: state 4 puts the face
  // at 28, 33 + 10 = 43.
  face_->setPosition(config_->bgw / 2 + config_->px, config_->bgh / 2 - config_->py);
  face_->setColor(maskColor());
  applyGray(isLackCard());
}

void CardNode::setLackType(std::optional<int> type) {
  if (type == lack_) return;
  lack_ = type;
  updateLackType();
}

void CardNode::updateLackType() {
  // Passing the fresh result also clears the grey when the void suit moves away from this tile.
  if (cardData_) setNumGray(isLackCard());
}

void CardNode::setNumGray(bool flag) {
  // A void-suit tile stays grey whatever the row asks.
  if (!flag && isLackCard()) flag = true;
  if (flag == gray_) return;
  gray_ = flag;
  updateNumGray();
}

void CardNode::updateNumGray() {
  if (face_) applyGray(gray_);
}

void CardNode::setShowTingMark(bool flag) {
  showTing_ = flag;
  updateTingMark();
}

void CardNode::updateTingMark() {
  if (!config_) return;
  // The ready mark shows only in the own standing state, the one row with a place for it. The flag
  // survives other states, so the mark returns with that state.
  const bool shown = cardData_ && showTing_ && state_ == MjConfig::kBottomHandStandShowState;
  if (!shown) {
    if (ting_) ting_->setVisible(false);
    return;
  }
  // The frame never changes, so the mark is made once and afterwards only hidden or shown.
  if (!ting_) showFrame(ting_, *content_, kTingFrame, 2);
  ting_->setVisible(true);
  ting_->setPosition(config_->tingx, config_->tingy);
}

void CardNode::setShowHuMark(bool flag) {
  showHu_ = flag;
  updateHuMark();
}

void CardNode::updateHuMark() {
  if (!config_) return;
  if (!cardData_ || !showHu_) {
    if (hu_) hu_->setVisible(false);
    return;
  }
  if (!hu_) showFrame(hu_, *content_, kHuFrame, 2);
  hu_->setVisible(true);
  // Place and turn are set on each update because they differ by row: state 36 turns the mark by
  // 90 degrees, state 52 by -90.
  hu_->setPosition(config_->hux, config_->huy);
  hu_->setRotation(config_->hur);
}

void CardNode::setVisibleMask(bool flag) {
  if (flag == mask_) return;
  mask_ = flag;
  updateVisibleMask();
}

void CardNode::updateVisibleMask() {
  if (bg_) bg_->setColor(maskColor());
  if (face_) face_->setColor(maskColor());
}

void CardNode::setOpacity(std::uint8_t value) {
  // Stored before the images are touched, because faceOpacity reads it back.
  opacity_ = value;
  if (bg_) bg_->setOpacity(value);
  // Going through applyGray keeps a grey face at its reduced share instead of the full value.
  if (face_) applyGray(gray_ || isLackCard());
}

void CardNode::setBounce(bool flag, bool animate) {
  bounce_ = flag;
  // Stops a running draw drop or earlier lift, which would otherwise go on moving the node away
  // from the new target.
  content_->stopAllActions();
  const pf::Vec2 to(0, flag ? 25 : 0);
  if (animate) content_->runAction(pf::MoveTo::create(0.05f, to));
  else content_->setPosition(to);
}

bool CardNode::isTouchWithWorldPoint(const pf::Vec2& point) const {
  // Tests the content node, not the view, so a lifted tile is hit where it is drawn; an empty view
  // is never hit.
  return cardData_ && NodeHelpers::containsWorldPoint(*content_, point);
}

void CardNode::runFadeInAction() {
  for (const auto& image : {bg_, face_}) {
    if (!image) continue;
    image->stopAllActions();
    // The target comes from the stored opacity, not from the image, so a fade restarted halfway
    // still ends at the right value. A grey face ends at its reduced share.
    const std::uint8_t to = image == face_ ? faceOpacity(gray_ || isLackCard()) : getOpacity();
    image->setOpacity(0);
    image->runAction(pf::FadeTo::create(0.2f, to));
  }
}

void CardNode::runDrawAction() {
  content_->stopAllActions();
  // The tile starts 50 above its place, falls, hops to 20 and settles at 0, in 0.25 seconds
  // altogether.
  content_->setPosition(0, 50);
  content_->runAction(pf::Sequence::create({pf::MoveTo::create(0.1f, pf::Vec2(0, 0)),
                                            pf::MoveTo::create(0.05f, pf::Vec2(0, 20)),
                                            pf::MoveTo::create(0.1f, pf::Vec2(0, 0))}));
}

}  // namespace mj
