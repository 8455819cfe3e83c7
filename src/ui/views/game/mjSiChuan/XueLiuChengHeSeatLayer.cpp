/*
 * Plugs the blood-flowing table into the common seat layer: factory overrides hand back its
 * overlay, winning-tiles panel and settlement screen, and the rest reacts to table events. Running
 * settlements go into the batcher made in initLayout, which asks this layer for the overlay
 * through a callback. A data reload decides whether the void-suit picker is open.
 */
#include "ui/views/game/mjSiChuan/XueLiuChengHeSeatLayer.h"

#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatPlayerCardsData.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "services/utils/MsgManager.h"
#include "ui/views/game/mjSiChuan/XueLiuChengHeSettleLayer.h"
#include "ui/views/game/mjSiChuan/XLCHSeatManagerPlayerLayer.h"
#include "ui/views/game/mjSiChuan/XueLiuChengHeTingGroupNode.h"

namespace mj {

std::optional<int> XueLiuChengHeSeatLayer::getGameType() const { return kSiChuanXueLiuGame; }

void XueLiuChengHeSeatLayer::initLayout() {
  GameSeatLayerBase::initLayout();
  // The batcher gets a lookup rather than the overlay itself, so the overlay is resolved whenever
  // the callback runs. Until this line has run, batcher_ is null and handleRealTimeSettle drops
  // its records.
  batcher_ = std::make_unique<RealTimeSettleBatcher>(*this, [this] { return getSiChuanManagerLayer(); });
}

std::shared_ptr<SiChuanSeatManagerPlayerLayer> XueLiuChengHeSeatLayer::getSiChuanManagerLayer() const {
  // Null when the current overlay is not a Sichuan one, so callers must check the result.
  return std::dynamic_pointer_cast<SiChuanSeatManagerPlayerLayer>(getManagerPlayerLayer());
}

std::shared_ptr<SeatManagerPlayerLayer> XueLiuChengHeSeatLayer::newManagerPlayerLayer() {
  return makeOverlay<XLCHSeatManagerPlayerLayer>();
}

std::shared_ptr<SeatTingGroupNode> XueLiuChengHeSeatLayer::newTingGroupNode() {
  return SeatTingGroupNode::create<XueLiuChengHeTingGroupNode>();
}

std::shared_ptr<AlertLayerBase> XueLiuChengHeSeatLayer::newSettleLayer(const SeatLocalSettleDataPtr& settleData) {
  return SettleLayer::create<XueLiuChengHeSettleLayer>(pf::Table{{"settleCellName", getSettleCellName()}}, settleData);
}

void XueLiuChengHeSeatLayer::resetSeatData(const std::shared_ptr<SeatData>& seatData, bool isDealing) {
  GameSeatLayerBase::resetSeatData(seatData, isDealing);
  if (!seatData) return hideLackingLayer();
  // After a deal the base opens the picker once the deal animation has ended.
  if (isDealing) return;
  if (getIsPause() || seatData->getStatus() != kSeatLack) return hideLackingLayer();
  const auto own = seatData->getPlayerCardsDataWithUid(getSelfUid());
  // An unset void suit reads as 0 and counts as not chosen; a choice of 2 closes the picker, and
  // so does having no own seat in the data.
  if (own && own->getLack().value_or(0) <= 0) {
    // Worked out on every reload, ties broken by chance; an open picker keeps the suggestion it
    // opened with.
    showLackingLayer(pf::Table{{"bestLack", own->getBestLackCardType().value_or(0)}});
  } else {
    hideLackingLayer();
  }
}

void XueLiuChengHeSeatLayer::handleRealTimeSettle(const SiChuanRealTimeSettleDataPtr& record) {
  if (batcher_ && record) batcher_->handleRealTimeSettle(record);
}

const std::optional<RealTimeSettleBatcher::Batch>& XueLiuChengHeSeatLayer::getTmpRealTimeSettleArr() const {
  // The getter returns a reference, so the empty result has to be a static that outlives the call.
  static const std::optional<RealTimeSettleBatcher::Batch> none;
  return batcher_ ? batcher_->getTmpRealTimeSettleArr() : none;
}

void XueLiuChengHeSeatLayer::handleOnLack(int /*uid*/, int /*lack*/) {
  const auto seatData = getSeatData();
  if (!seatData) return;
  // Without a last action there is nothing to restart the timer for; the tutorial tip below is
  // sent whatever the status.
  if (seatData->getStatus() == kSeatPlaying && seatData->getLastActionData()) {
    resetActionTick(*seatData, *seatData->getLastActionData());
  }
  if (seatData->getIsAllLack()) sendMsg(EVENT_SHOW_TUTORIAL_TIPS, BusPayload(pf::Table{{"typeId", 1}}));
}

}  // namespace mj
