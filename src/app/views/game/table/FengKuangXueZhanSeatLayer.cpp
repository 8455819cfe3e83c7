#include "app/views/game/table/FengKuangXueZhanSeatLayer.h"

#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatPlayerCardsData.h"
#include "app/models/seat/mahjongLogic/MjGameType.h"
#include "app/utils/MsgManager.h"
#include "app/views/game/settle/FengKuangXueZhanSettleLayer.h"
#include "app/views/game/table/FKXZSeatManagerPlayerLayer.h"
#include "app/views/game/table/FengKuangXueZhanTingGroupNode.h"

namespace mj {

namespace {
constexpr int kAllLackTipType = 1;
}  // namespace

FengKuangXueZhanSeatLayer::FengKuangXueZhanSeatLayer(pf::Node& rootLayer, std::shared_ptr<GameManagerBase> gameManager,
                                                     std::string settleCellName)
    : GameSeatLayerBase(rootLayer, std::move(gameManager), std::move(settleCellName)),
      batcher_(*this, [this] { return std::dynamic_pointer_cast<SiChuanSeatManagerPlayerLayer>(getManagerPlayerLayer()); }) {}

std::optional<int> FengKuangXueZhanSeatLayer::getGameType() const { return kSiChuanFengKuangGame; }

void FengKuangXueZhanSeatLayer::resetSeatData(const std::shared_ptr<SeatData>& seatData, bool isDealing) {
  GameSeatLayerBase::resetSeatData(seatData, isDealing);
  if (!seatData) return hideLackingLayer();
  if (isDealing) return;
  if (!needsLackPicker(*seatData)) return hideLackingLayer();
  const auto hand = seatData->getPlayerCardsDataWithUid(getSelfUid());
  showLackingLayer(pf::Table{{"bestLack", hand->getBestLackCardType().value_or(0)}});
}

bool FengKuangXueZhanSeatLayer::needsLackPicker(const SeatData& seatData) const {
  if (getIsPause() || seatData.getStatus() != kSeatLack) return false;
  const auto hand = seatData.getPlayerCardsDataWithUid(getSelfUid());
  return hand && hand->getLack().value_or(0) <= 0;
}

void FengKuangXueZhanSeatLayer::handleRealTimeSettle(const SiChuanRealTimeSettleDataPtr& record) {
  batcher_.handleRealTimeSettle(record);
}

bool FengKuangXueZhanSeatLayer::hasWinOrGang(const RealTimeSettleBatcher::Batch* records) {
  return RealTimeSettleBatcher::hasWinOrGang(records);
}

void FengKuangXueZhanSeatLayer::handleOnLack(int /*uid*/, int /*suit*/) {
  const auto seatData = getSeatData();
  if (!seatData) return;
  if (seatData->getStatus() == kSeatPlaying) {
    if (const auto action = seatData->getLastActionData()) resetActionTick(*seatData, *action);
  }
  if (seatData->getIsAllLack()) sendMsg(EVENT_SHOW_TUTORIAL_TIPS, pf::Table{{"typeId", kAllLackTipType}});
}

std::shared_ptr<SeatManagerPlayerLayer> FengKuangXueZhanSeatLayer::newManagerPlayerLayer() {
  return SeatManagerPlayerLayer::createFor<FKXZSeatManagerPlayerLayer>(
      {.playerCount = getPlayerCount(), .isSingle = getIsSingle(), .bottomLayer = getBottomLayer(),
       .middleLayer = getMiddleLayer(), .topLayer = getTopLayer()});
}

std::shared_ptr<SeatTingGroupNode> FengKuangXueZhanSeatLayer::newTingGroupNode() {
  return SeatTingGroupNode::create<FengKuangXueZhanTingGroupNode>();
}

std::shared_ptr<AlertLayerBase> FengKuangXueZhanSeatLayer::newSettleLayer(const SeatLocalSettleDataPtr& settleData) {
  return SettleLayer::create<FengKuangXueZhanSettleLayer>(pf::Table{{"settleCellName", getSettleCellName()}},
                                                          settleData);
}

}  // namespace mj
