/*
 * Swaps in the blood-battle overlay, panel and settlement screen through the factory overrides,
 * while the void-suit picker and the settlement batching stay inherited.
 */
#include "ui/views/game/mjSiChuan/XueZhanDaoDiSeatLayer.h"

#include "rules/mahjongLogic/MjGameType.h"
#include "ui/views/game/mjSiChuan/XueZhanDaoDiSettleLayer.h"
#include "ui/views/game/mjSiChuan/XZDDSeatManagerPlayerLayer.h"
#include "ui/views/game/mjSiChuan/XueZhanDaoDiTingGroupNode.h"

namespace mj {

std::optional<int> XueZhanDaoDiSeatLayer::getGameType() const { return kSiChuanXueZhanGame; }

std::shared_ptr<SeatManagerPlayerLayer> XueZhanDaoDiSeatLayer::newManagerPlayerLayer() {
  // makeOverlay passes the same player count and layers as at the blood-flowing table; only the
  // overlay type differs.
  return makeOverlay<XZDDSeatManagerPlayerLayer>();
}

std::shared_ptr<SeatTingGroupNode> XueZhanDaoDiSeatLayer::newTingGroupNode() {
  return SeatTingGroupNode::create<XueZhanDaoDiTingGroupNode>();
}

std::shared_ptr<AlertLayerBase> XueZhanDaoDiSeatLayer::newSettleLayer(const SeatLocalSettleDataPtr& settleData) {
  return SettleLayer::create<XueZhanDaoDiSettleLayer>(pf::Table{{"settleCellName", getSettleCellName()}}, settleData);
}

void XueZhanDaoDiSeatLayer::handleSeatEnd() {
  XueLiuChengHeSeatLayer::handleSeatEnd();
  // The common round end runs first; the cast gives null for a missing or different overlay, and
  // the head effects are then left alone.
  if (auto overlay = std::dynamic_pointer_cast<XZDDSeatManagerPlayerLayer>(getManagerPlayerLayer())) {
    overlay->hideHeadFileEffect();
  }
}

}  // namespace mj
