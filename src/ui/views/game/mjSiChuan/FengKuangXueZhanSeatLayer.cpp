/*
 * Overrides the factory methods of the blood-flowing layer so that the same table flow receives
 * this game's overlay, winning-tiles panel and settlement screen. Whatever is not overridden here
 * keeps the inherited behaviour.
 */
#include "ui/views/game/mjSiChuan/FengKuangXueZhanSeatLayer.h"

#include "rules/mahjongLogic/MjGameType.h"
#include "ui/views/game/mjSiChuan/FengKuangXueZhanSettleLayer.h"
#include "ui/views/game/mjSiChuan/FKXZSeatManagerPlayerLayer.h"
#include "ui/views/game/mjSiChuan/FengKuangXueZhanTingGroupNode.h"

namespace mj {

std::optional<int> FengKuangXueZhanSeatLayer::getGameType() const { return kSiChuanFengKuangGame; }

std::shared_ptr<SeatManagerPlayerLayer> FengKuangXueZhanSeatLayer::newManagerPlayerLayer() {
  return makeOverlay<FKXZSeatManagerPlayerLayer>();
}

std::shared_ptr<SeatTingGroupNode> FengKuangXueZhanSeatLayer::newTingGroupNode() {
  return SeatTingGroupNode::create<FengKuangXueZhanTingGroupNode>();
}

std::shared_ptr<AlertLayerBase> FengKuangXueZhanSeatLayer::newSettleLayer(const SeatLocalSettleDataPtr& settleData) {
  // The cell name goes in as a layout parameter, while the type argument decides which settlement
  // screen is built.
  return SettleLayer::create<FengKuangXueZhanSettleLayer>(pf::Table{{"settleCellName", getSettleCellName()}},
                                                          settleData);
}

}  // namespace mj
