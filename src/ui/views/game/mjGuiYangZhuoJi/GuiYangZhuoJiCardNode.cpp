/*
 * Colours tile backs by chicken status and draws the arrow on a claimed kong's fourth tile. The
 * static functions turn a tile id, a seat mark and the caught chicken into a status, and the row
 * functions push it through setGameCardStatus, which records what reapplyGameCardStatus later
 * paints again. The arrow's direction is looked up in the current round by jianTouDirectionOf and
 * drawn by setCardJianTouDirection.
 */
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiCardNode.h"

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/configs/MjConfig.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "rules/mahjongLogic/MjCardId.h"
#include "rules/mahjongLogic/MjPairType.h"
#include "table/seat/mjGuiYangZhuoJi/GYZJCardStatus.h"
#include "ui/uikit/KitAtlas.h"
#include "platform/render/SpriteFrameCache.h"

namespace mj {
namespace {

constexpr int kKongTile = 4;

}  // namespace

pf::Color3B GuiYangZhuoJiCardNode::colorOfStatus(int status) {
  switch (status) {
    case GYZJCardStatus::YAOJI: return {255, 183, 183};
    case GYZJCardStatus::FANJI: return {146, 235, 238};
    case GYZJCardStatus::JINJI: return {255, 252, 184};
    default: return {255, 255, 255};
  }
}

int GuiYangZhuoJiCardNode::handEndStatus(int id, int chickenId) {
  // The caught chicken is tested first, so a one of bamboos that is also the catch becomes JINJI,
  // not YAOJI; with chickenId 0 only the YAOJI test is left.
  if (chickenId != 0 && id == chickenId) return id == SUO_1 ? GYZJCardStatus::JINJI : GYZJCardStatus::FANJI;
  return id == SUO_1 ? GYZJCardStatus::YAOJI : GYZJCardStatus::NORMAL;
}

int GuiYangZhuoJiCardNode::markedStatus(int mark, int id, int chickenId) {
  if (mark == 0) return GYZJCardStatus::NORMAL;
  // Mark 0 has already returned, so a one of bamboos is tinted under marks 1 and -1 alike; under
  // -1 any other caught tile ends as NORMAL.
  if (id == SUO_1) return chickenId == SUO_1 ? GYZJCardStatus::JINJI : GYZJCardStatus::YAOJI;
  // Only a counting seat shows the caught chicken.
  if (mark == 1 && chickenId != 0 && id == chickenId) return GYZJCardStatus::FANJI;
  return GYZJCardStatus::NORMAL;
}

void GuiYangZhuoJiCardNode::markHandTiles(const std::vector<CardNodePtr>& views, int chickenId) {
  for (const auto& view : views) {
    auto* tile = dynamic_cast<GuiYangZhuoJiCardNode*>(view.get());
    if (tile && tile->getCardData()) tile->setGameCardStatus(handEndStatus(tile->getCardData()->getId(), chickenId));
  }
}

void GuiYangZhuoJiCardNode::markTiles(const std::vector<CardNodePtr>& views, int mark, int chickenId) {
  for (const auto& view : views) {
    auto* tile = dynamic_cast<GuiYangZhuoJiCardNode*>(view.get());
    if (tile && tile->getCardData()) tile->setGameCardStatus(markedStatus(mark, tile->getCardData()->getId(), chickenId));
  }
}

void GuiYangZhuoJiCardNode::reapplyStatuses(const std::vector<CardNodePtr>& views) {
  for (const auto& view : views)
    if (auto* tile = dynamic_cast<GuiYangZhuoJiCardNode*>(view.get())) tile->reapplyGameCardStatus();
}

int GuiYangZhuoJiCardNode::jianTouDirectionOf(const PairDataPtr& pair, int index) {
  if (index != kKongTile || !pair || pair->getAction() != MjPairType::kChowGang) return -1;
  const auto seatManager = gMgr().getSeatManager();
  const auto round = seatManager ? seatManager->getSeatData() : nullptr;
  // A fromUid of 0 names no discarder; like a uid without a seat it gives -1, which
  // setCardJianTouDirection takes as no arrow.
  if (!round || pair->getFromUid() == 0) return -1;
  const auto from = round->getPlayerCardsDataWithUid(pair->getFromUid());
  return from ? from->getDirection() : -1;
}

void GuiYangZhuoJiCardNode::setCardData(const CardDataPtr& cardData) {
  CardNode::setCardData(cardData);
  // The pointer must be cleared along with the sprite, as setCardJianTouDirection draws nothing
  // while one is held.
  if (!cardData && jianTou_) {
    jianTou_->removeFromParent();
    jianTou_ = nullptr;
  }
}

void GuiYangZhuoJiCardNode::setGameCardStatus(int status) {
  // Without a back image the status is not recorded either, so a later reapply brings back the
  // previous one.
  if (!getBgSprite()) return;
  getBgSprite()->setColor(colorOfStatus(status));
  gameCardStatus_ = status;
}

void GuiYangZhuoJiCardNode::reapplyGameCardStatus() {
  if (gameCardStatus_) setGameCardStatus(*gameCardStatus_);
}

void GuiYangZhuoJiCardNode::setCardJianTouDirection(int direction) {
  // An arrow already held keeps its direction; a reused tile has to be emptied through setCardData
  // before it can point elsewhere.
  if (direction < 0 || jianTou_) return;
  KitAtlas::addPlist(kJianTouAtlas);
  jianTou_ = pf::Sprite::createWithSpriteFrame(pf::SpriteFrameCache::getInstance().getSpriteFrameOrPlaceholder(kJianTouFrame));
  jianTou_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  getContentNode()->addChild(jianTou_, kJianTouDepth);
  placeJianTou();
  switch (direction) {
    case kBottomIndex: jianTou_->setRotation(180); break;
    case kRightIndex: jianTou_->setRotation(90); break;
    case kLeftIndex: jianTou_->setRotation(-90); break;
    default: break;
  }
}

void GuiYangZhuoJiCardNode::placeJianTou() {
  const pf::Size& size = getContentSize();
  const float w = size.width, h = size.height;
  pf::Vec2 at(w / 2, h / 2);
  // Offsets are taken from the tile's centre: a tile 40 wide and 60 high in the left fallen state
  // gets its arrow at (16, 38).
  switch (getCardState().value_or(0)) {
    case MjConfig::kBottomHandFallShowState: at = {w / 2, h / 2 + 13}; break;
    case MjConfig::kTopHandFallShowState: at = {w / 2, h / 2}; break;
    case MjConfig::kLeftHandFallShowState: at = {w / 2 - 4, h / 2 + 8}; break;
    case MjConfig::kRightHandFallShowState: at = {w / 2 + 4, h / 2 + 8}; break;
    default: break;
  }
  jianTou_->setPosition(at);
}

}  // namespace mj
