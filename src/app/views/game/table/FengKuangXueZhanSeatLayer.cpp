/*
 * Picks the parts of the crazy blood battle table: game type, overlay, winning-tiles panel and
 * settlement screen. Each override returns its part as the base type, so callers need not know the
 * variant.
 */
#include "app/views/game/table/FengKuangXueZhanSeatLayer.h"

#include "app/models/seat/mahjongLogic/MjGameType.h"
#include "app/views/game/settle/FengKuangXueZhanSettleLayer.h"
#include "app/views/game/table/FKXZSeatManagerPlayerLayer.h"
#include "app/views/game/table/FengKuangXueZhanTingGroupNode.h"

namespace mj {

std::optional<int> FengKuangXueZhanSeatLayer::getGameType() const { return kSiChuanFengKuangGame; }

std::shared_ptr<SeatManagerPlayerLayer> FengKuangXueZhanSeatLayer::newManagerPlayerLayer() {
  return makeOverlay<FKXZSeatManagerPlayerLayer>();
}

std::shared_ptr<SeatTingGroupNode> FengKuangXueZhanSeatLayer::newTingGroupNode() {
  return SeatTingGroupNode::create<FengKuangXueZhanTingGroupNode>();
}

// The cell name travels in the parameter table, while the settlement goes beside it as an object.
std::shared_ptr<AlertLayerBase> FengKuangXueZhanSeatLayer::newSettleLayer(const SeatLocalSettleDataPtr& settleData) {
  return SettleLayer::create<FengKuangXueZhanSettleLayer>(pf::Table{{"settleCellName", getSettleCellName()}},
                                                          settleData);
}

}  // namespace mj
