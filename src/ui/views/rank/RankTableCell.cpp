/*
 * Assembles a leaderboard row and passes its clicks to the list. The constructor only fixes the
 * size and loads the art; initLayout must follow once a shared_ptr owns the cell, as it takes weak
 * pointers to itself and calls the virtual factories. Afterwards showTips and showContent swap
 * between the row's root and the tip line.
 */
#include "ui/views/rank/RankTableCell.h"

#include "platform/base/TableReader.h"
#include "platform/render/SpriteFrameCache.h"
#include "services/configs/ImageResConfig.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/rank/RankArt.h"

namespace mj {
namespace {

constexpr float kPressedScale = 1.06f;

}  // namespace

RankTableCell::RankTableCell(const pf::Table& params) : TableViewCellBase(params) {
  const pf::Table& size = pf::TableReader::field(params, "size");
  size_ = pf::Size(pf::TableReader::fieldOr(size, "width", 648.f), pf::TableReader::fieldOr(size, "height", kHeight));
  // Every later position is derived from size_, which is set only here, so resizing the node
  // afterwards would not move the pieces.
  setContentSize(size_);
  RankArt::load();
}

void RankTableCell::initLayout() {
  root_ = pf::Node::create();
  root_->setContentSize(size_);
  addChild(root_, 0);
  auto frame = CompatDisplay::newScale9Sprite(ImageResConfig::ALERT_FRAME_18_PNG, pf::Vec2(size_.width / 2, size_.height / 2),
                                              size_, pf::Rect(21, 10, 1, 1));
  root_->addChild(frame, 0);
  auto face = pf::Node::create();
  face->setContentSize(size_);
  // The button is built around an empty node, so nothing of it is drawn and the row frame beneath
  // stays visible.
  press_ = ButtonHelper::createScaleButton(face, kPressedScale, size_, false);
  press_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));  // it covers the row exactly, no more
  press_->setPosition(size_.width / 2, size_.height / 2);
  // Both click listeners share this weak pointer: the row owns the buttons, and a strong one would
  // keep the row alive through its own children.
  std::weak_ptr<RankTableCell> weak = std::static_pointer_cast<RankTableCell>(shared_from_this());
  press_->setClickedListener([weak](VKButton& button, bool) {
    if (auto self = weak.lock()) self->cellOnClicked(button);
  });
  root_->addChild(press_, 1);
  // Most pieces come from virtual factories, so a derived row can replace one and keep the layout.
  // An override of newAwardNode must return a node, since its listener is attached without a
  // check.
  parts_.rank = newRankLabel();
  parts_.head = newHeadNode();
  parts_.nickname = newNicknameLabel();
  parts_.sexIcon = newSexIcon();
  parts_.levelPre = newLevelPreLabel();
  parts_.level = newLevelLabel();
  parts_.regionIcon = CompatDisplay::newSprite(ImageResConfig::PROFILE_ICON_DIQU_PNG);
  parts_.region = newLocalLabel();
  parts_.value = newValueNode();
  parts_.award = newAwardNode();
  parts_.award->setClickedListener([weak](VKButton& button, bool) {
    if (auto self = weak.lock()) self->awardOnClicked(button);
  });
  // Runs after all the pieces are in parts_, because this call places them on the root.
  parts_.layOut(*root_, size_.width, size_.height / 2, kUpperY, kLowerY, ImageResConfig::ALERT_FRAME_10_PNG);
  tips_ = newTipsLabel();
  tips_->setVisible(false);
  tips_->setPosition(size_.width / 2, size_.height / 2);
  // The tip is a child of the cell and not of the root, otherwise hiding the root in showTips
  // would hide it too.
  addChild(tips_, 1);
}

void RankTableCell::cellOnClicked(VKButton& button) {
  // A click is dropped when the target is not a RankTableCellTarget.
  if (auto target = target_.as<RankTableCellTarget>()) target->rankTableCellClickedCell(*this, button);
}

void RankTableCell::awardOnClicked(VKButton& button) {
  if (auto target = target_.as<RankTableCellTarget>()) target->rankTableCellClickedAward(*this, button);
}

RichLabelPtr RankTableCell::newRankLabel() { return RichLabel::create({{"fontSize", 40}, {"fontColor", "#783C14"}}); }
RankHeadNodePtr RankTableCell::newHeadNode() { return RankHeadNode::make(); }
pf::LabelPtr RankTableCell::newNicknameLabel() { return newRowLabel("", 24); }
pf::SpritePtr RankTableCell::newSexIcon() {
  return pf::Sprite::createWithSpriteFrame(
      pf::SpriteFrameCache::getInstance().getSpriteFrameOrPlaceholder(ImageResConfig::PUBLIC_SEX_LADY_PNG));
}
pf::LabelPtr RankTableCell::newLevelPreLabel() { return newRowLabel("等级:", 19); }
pf::LabelPtr RankTableCell::newLevelLabel() { return newRowLabel("", 19); }
pf::LabelPtr RankTableCell::newLocalLabel() { return newRowLabel("", 19); }
// The base row has no value of its own; the empty node fills the slot until a derived row
// overrides this.
pf::NodePtr RankTableCell::newValueNode() { return pf::Node::create(); }
RankAwardNodePtr RankTableCell::newAwardNode() {
  return RankAwardNode::create({{"size", {{"width", RankAwardNode::kSide}, {"height", RankAwardNode::kSide}}}});
}
pf::LabelPtr RankTableCell::newTipsLabel() { return newRowLabel("", 23); }

void RankTableCell::showTips(const std::string& text, bool underTheRow) {
  root_->setVisible(false);
  tips_->setString(text);
  // Negative y lies below the row's bottom edge: a row 88 high puts the tip at about -29, or at 44
  // in the middle.
  tips_->setPosition(size_.width / 2, underTheRow ? -size_.height / 3 : size_.height / 2);
  tips_->setVisible(true);
}

// A cell that showed a tip keeps its root hidden until this is called, so a reused cell needs it
// before showing a player.
void RankTableCell::showContent() {
  root_->setVisible(true);
  tips_->setVisible(false);
}

}  // namespace mj
