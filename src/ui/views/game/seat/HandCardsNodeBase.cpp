/*
 * Keeps a fixed row of tile views in step with a seat's hand. Building fills the slot records
 * through the side's hooks and then makes a view for each record, so records and views share their
 * indexes, which the deal and its early stop rely on. updateCardState turns the stand, show, seat
 * and pause flags into one state for the drawn slot and one for the rest. A deal runs as actions
 * on the views with a separate end action on the row, and both the timed end and an early stop
 * finish in playDealActionFinished, which tells the target.
 */
#include "ui/views/game/seat/HandCardsNodeBase.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "services/configs/DisplayConfig.h"
#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/configs/MjConfig.h"
#include "services/models/bag/BagManager.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "ui/views/game/seat/SeatHuPaiAnim.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

constexpr float kDealGroupGap = 0.4f;   // between groups of four tiles
constexpr float kDealSeatGap = 0.1f;    // per seat after the banker
constexpr float kDealFlight = 0.15f;
// Outlasts the flights for seat orders 0 to 3: the fourth group in order 3 starts at 3 * 0.4 + 3 *
// 0.1 = 1.5 and lands at 1.65, before the end at 1.7 + 0.1 = 1.8.
constexpr float kDealEnd = 1.7f;        // then a further kDealSeatGap
constexpr float kHuPaiAnimDelay = 0.5f;
// Lets a restarted deal drop just the earlier end action and leave the row's other actions
// running.
constexpr int kDealEndTag = 0x4d4a01;

}  // namespace

HandCardsNodeBase::HandCardsNodeBase(const pf::Table& params)
    : showStandState_(pf::TableReader::wholeOr(params, "showStandState", MjConfig::kBottomHandStandShowState)),
      hideStandState_(pf::TableReader::wholeOr(params, "hideStandState", MjConfig::kBottomHandStandShowState)),
      showFallState_(pf::TableReader::wholeOr(params, "showFallState", MjConfig::kBottomHandFallShowState)),
      hideFallState_(pf::TableReader::wholeOr(params, "hideFallState", MjConfig::kBottomHandFallHideState)),
      drawShowStandState_(pf::TableReader::wholeOr(params, "drawShowStandState", MjConfig::kBottomHandStandShowState)),
      drawHideStandState_(pf::TableReader::wholeOr(params, "drawHideStandState", MjConfig::kBottomHandStandShowState)),
      drawShowFallState_(pf::TableReader::wholeOr(params, "drawShowFallState", MjConfig::kBottomHandFallShowState)),
      // The own row's drawn tile lies hidden standing up, not face down.
      drawHideFallState_(pf::TableReader::wholeOr(params, "drawHideFallState", MjConfig::kBottomHandStandShowState)) {}

// Kept out of the constructor because the init hooks are virtual, and a call from the base
// constructor would not reach the side's overrides. The views need the records and the background
// needs the views, hence the order.
void HandCardsNodeBase::build() {
  initConfig();
  initLayout();
  setCardBackground(gMgr().getBagManager()->getCurrentCardBackgroundData());
}

void HandCardsNodeBase::initConfig() {
  records_ = SlotRecords{};
  initPosInfo();
  initScaleInfo();
  initZorderInfo();
  initStateInfo();
}

// A starting state only; updateCardState later replaces it and gives the drawn slot its own.
void HandCardsNodeBase::initStateInfo() {
  for (SlotRecord& record : records_) record.state = showFallState_;
}

CardNodePtr HandCardsNodeBase::newCardNode(int state) const { return CardNode::create(nullptr, pf::Table{{"state", state}}); }

std::vector<CardNodePtr> HandCardsNodeBase::addCardNodeArrWithConfig(const SlotRecords& records) {
  std::vector<CardNodePtr> views;
  for (const SlotRecord& record : records) {
    CardNodePtr view = newCardNode(record.state);
    view->setAnchorPoint(pf::Vec2(record.anchorX, record.anchorY));
    view->setPosition(record.x, record.y);
    view->setScale(record.scale.value_or(1));
    addChild(view, record.zorder.value_or(0));
    views.push_back(view);
  }
  return views;
}

void HandCardsNodeBase::initLayout() {
  cardNodes_ = addCardNodeArrWithConfig(records_);
  // isDrawSlot compares views with this pointer, so it must stay one of the row's views for the
  // drawn tile to be treated apart.
  drawCardNode_ = cardNodes_.empty() ? nullptr : cardNodes_.back();
}

// Moves the row so that the lower left corner of the box around all tiles lies at the origin. With
// minX = -20 and maxX = 500 every tile moves by +20 and the width becomes 520. The whole box has
// to be known before the first tile moves.
void HandCardsNodeBase::updateLayout() {
  if (cardNodes_.empty()) return;
  const pf::Rect first = cardNodes_.front()->getBoundingBox();
  float minX = first.getMinX(), minY = first.getMinY(), maxX = first.getMaxX(), maxY = first.getMaxY();
  for (const auto& view : cardNodes_) {
    const pf::Rect box = view->getBoundingBox();
    minX = std::min(minX, box.getMinX());
    minY = std::min(minY, box.getMinY());
    maxX = std::max(maxX, box.getMaxX());
    maxY = std::max(maxY, box.getMaxY());
  }
  const pf::Vec2 shift(-minX, -minY);
  for (std::size_t i = 0; i < cardNodes_.size(); ++i) {
    cardNodes_[i]->setPosition(cardNodes_[i]->getPosition() + shift);
    // The slots move with their views, so a deal lands where the tiles stand.
    if (i < records_.size()) {
      records_[i].x += shift.x;
      records_[i].y += shift.y;
    }
  }
  setContentSize(pf::Size(maxX - minX, maxY - minY));
}

// Works on copies of the flags, so a pause lays the tiles down hidden without losing the row's
// wishes, and the next call after the pause brings them back. The base setIsPause only stores its
// flag and does not refresh the tiles.
void HandCardsNodeBase::updateCardState() {
  bool stand = stand_, show = show_;
  if (!selfInSeat_ || pause_) stand = false;
  if (pause_) show = false;
  int other, draw;
  if (show && stand) std::tie(other, draw) = std::pair(showStandState_, drawShowStandState_);
  else if (show) std::tie(other, draw) = std::pair(showFallState_, drawShowFallState_);
  else if (stand) std::tie(other, draw) = std::pair(hideStandState_, drawHideStandState_);
  else std::tie(other, draw) = std::pair(hideFallState_, drawHideFallState_);
  for (const auto& view : cardNodes_) view->setCardState(isDrawSlot(view) ? draw : other);
}

void HandCardsNodeBase::setIsCardShowState(bool flag) {
  show_ = flag;
  updateCardState();
}

void HandCardsNodeBase::setIsCardStandState(bool flag) {
  stand_ = flag;
  updateCardState();
}

void HandCardsNodeBase::setCardStandAndShowState(bool stand, bool show) {
  stand_ = stand;
  show_ = show;
  updateCardState();
}

void HandCardsNodeBase::setCardBackground(const std::optional<CardBackgroundData>& record) {
  for (const auto& view : cardNodes_) view->setCardBackground(record);
}

// Fills from the end of the row and empties the slots left over at the start. A count of 3k + 2
// includes a drawn tile and reaches slot 14; other counts stop at slot 13. With 11 tiles, slot 14
// takes tile 11, slot 4 takes tile 1 and slots 3 to 1 are emptied; with 10 tiles, slot 13 takes
// tile 10 and slot 4 again takes tile 1.
void HandCardsNodeBase::setHandCardDataArr(const CardDataArr& tiles) {
  const int n = static_cast<int>(tiles.size());
  const bool withDrawn = n % 3 == 2;
  const int used = withDrawn ? kSlotCount : kSlotCount - 1;
  // The loop starts at slot 13 in this case and would leave the old drawn tile showing.
  if (!withDrawn && drawCardNode_) drawCardNode_->setCardData(nullptr);
  for (int slot = used; slot >= 1; --slot) {
    const int index = n - (used - slot);  // counted from 1
    const CardDataPtr tile = index >= 1 ? tiles[index - 1] : nullptr;
    const CardNodePtr& view = cardNodes_[slot - 1];
    // Tested before setCardData, while the view still tells whether the slot was empty; refreshing
    // a drawn tile already shown does not replay its motion.
    if (isDrawSlot(view) && !view->getCardData() && tile) view->runDrawAction();
    view->setCardData(tile);
    view->setLackType(lack_);
  }
}

void HandCardsNodeBase::clear() {
  for (const auto& view : cardNodes_) view->setCardData(nullptr);
}

// Later tests override earlier ones. In the own seat isMingCard with isSurred gives fallen,
// face-up, grey tiles; outside it only needShow counts, and isEnd shows the tiles fallen and
// ungreyed in any seat.
void HandCardsNodeBase::resetData(const ResetParams& params) {
  bool show = false, stand = true, gray = false;
  if (params.isMingCard) show = true, stand = false;
  if (params.isSurred) stand = false, gray = true;
  if (params.isWined) stand = false;
  if (!selfInSeat_) show = params.needShow, gray = false, stand = false;
  if (params.isEnd) show = true, stand = false, gray = false;
  // Set before the tiles, because setHandCardDataArr passes it on to each view it fills.
  lack_ = params.lack;
  setGray(gray);
  setHandCardDataArr(params.handCardDataArr);
  setCardStandAndShowState(stand, show);
}

void HandCardsNodeBase::playDealAction(const CardDataArr& tiles, int order) {
  if (dealing_) {
    // A second deal starts over; the first one's end no longer counts.
    printInfo("HandCardsNodeBase:playDealAction while dealing, direction %d", direction_);
    stopActionByTag(kDealEndTag);
  }
  dealing_ = true;
  if (selfInSeat_) setCardStandAndShowState(true, direction_ == kBottomIndex);
  else setCardStandAndShowState(false, false);
  // Slot positions are relative to the row, so the table point is converted into the row's space
  // before the tiles are put there.
  const pf::Vec2 centre = convertToNodeSpace(pf::Vec2(displayTable.cx, displayTable.cy));
  for (int i = 0; i < static_cast<int>(cardNodes_.size()); ++i) {
    const CardNodePtr& view = cardNodes_[i];
    const SlotRecord& record = records_[i];
    // A flight left over from an earlier deal would otherwise go on moving and scaling the tile
    // alongside the new one.
    view->stopAllActions();
    view->setLackType(0);
    // Dealt tiles go in from the first slot, so a short deal leaves its empty slots at the end,
    // unlike setHandCardDataArr.
    view->setCardData(i < static_cast<int>(tiles.size()) ? tiles[i] : nullptr);
    view->setScale(0);
    view->setPosition(centre);
    // Integer division makes the groups: index 9 in seat order 2 waits 2 * 0.4 + 2 * 0.1 = 1.0.
    const float delay = static_cast<float>(i / 4) * kDealGroupGap + static_cast<float>(order) * kDealSeatGap;
    view->runAction(pf::Sequence::create(
        {pf::DelayTime::create(delay),
         pf::Spawn::create({pf::MoveTo::create(kDealFlight, pf::Vec2(record.x, record.y)),
                            pf::ScaleTo::create(kDealFlight, record.scale.value_or(1))})}));
  }
  auto end = pf::Sequence::create({pf::DelayTime::create(kDealEnd), pf::DelayTime::create(kDealSeatGap),
                                   pf::CallFunc::create([this] { playDealActionFinished(); })});
  end->setTag(kDealEndTag);
  runAction(end);
}

void HandCardsNodeBase::playDealActionFinished() {
  // Cleared before the target is told, so a new deal started from the callback is not taken for
  // one that interrupts this deal.
  dealing_ = false;
  if (auto target = target_.as<HandCardsNodeCallback>()) target->handCardsNodeDidFinishedDealAction(*this);
}

// Jumps to the picture the deal would have ended with. Stopping all the row's actions also drops
// the timed end, so the target is told once, from here; a win effect still waiting on the row is
// dropped with it.
void HandCardsNodeBase::stopPlayDealAction() {
  if (!dealing_) return;
  stopAllActions();
  for (std::size_t i = 0; i < cardNodes_.size(); ++i) {
    cardNodes_[i]->stopAllActions();
    cardNodes_[i]->setPosition(records_[i].x, records_[i].y);
    cardNodes_[i]->setScale(records_[i].scale.value_or(1));
  }
  playDealActionFinished();
}

void HandCardsNodeBase::playHideDealCards() { setCardStandAndShowState(false, false); }

void HandCardsNodeBase::setFallState() { setCardStandAndShowState(false, true); }

// The drawn tile is preferred. Otherwise the last match is returned, as the loop does not stop at
// the first: with the id in slots 5 and 6, slot 6 wins. No match gives null.
CardNodePtr HandCardsNodeBase::getAutoOutCard(int id) const {
  auto holds = [id](const CardNodePtr& view) { return view->getCardData() && view->getCardData()->getId() == id; };
  if (drawCardNode_ && holds(drawCardNode_)) return drawCardNode_;
  CardNodePtr found;
  for (const auto& view : cardNodes_)
    if (!isDrawSlot(view) && holds(view)) found = view;
  return found;
}

void HandCardsNodeBase::runDrawAction() {
  if (drawCardNode_) drawCardNode_->runDrawAction();
}

void HandCardsNodeBase::setMask(bool flag) {
  mask_ = flag;
  // The drawn slot is given false explicitly, so a mask it carried before goes away too.
  for (const auto& view : cardNodes_) view->setVisibleMask(flag && !isDrawSlot(view));
}

void HandCardsNodeBase::setGray(bool flag) {
  gray_ = flag;
  for (const auto& view : cardNodes_) view->setNumGray(flag);
}

void HandCardsNodeBase::handleShowHuPaiAnim(const BusPayload& event) {
  const pf::Table& data = event.data;
  if (!data.is_object() || data.value("targetDir", -1) != direction_) return;
  if (data.value("isSiChuanGame", false)) return;  // the discard area shows it there
  if (!drawCardNode_ || !drawCardNode_->getCardData()) return;
  runAction(pf::Sequence::create({pf::DelayTime::create(kHuPaiAnimDelay), pf::CallFunc::create([this] {
                                    // Checked again because the slot's view can be replaced during
                                    // the delay. As a child of the tile view, the effect moves and
                                    // scales with it.
                                    if (!drawCardNode_) return;
                                    auto anim = SeatHuPaiAnim::create();
                                    if (!anim) return;
                                    const pf::Size& size = drawCardNode_->getContentSize();
                                    anim->setPosition(size.width / 2, size.height / 2);
                                    drawCardNode_->addChild(anim, 100);
                                  })}));
}

void HandCardsNodeBase::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  regMsg(this, [this](const std::string&, const BusPayload& msg) { handleShowHuPaiAnim(msg); }, kShowHuPaiAnim);
}

// The handler captures the row, so its registration is dropped as the row starts to leave.
void HandCardsNodeBase::onExitTransitionStart() {
  unregAllMsg(this);
  NodeBase::onExitTransitionStart();
}

}  // namespace mj
