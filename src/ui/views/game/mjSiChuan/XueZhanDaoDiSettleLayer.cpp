#include "ui/views/game/mjSiChuan/XueZhanDaoDiSettleLayer.h"

#include "ui/uikit/KitAtlas.h"

namespace mj {

XueZhanDaoDiSettleLayer::XueZhanDaoDiSettleLayer(const pf::Table& params, SeatLocalSettleDataPtr settleData)
    : SettleLayer(params, std::move(settleData)) {
  // The words of the totals: won and lost with their units.
  KitAtlas::addPlist("texture/table_settle_words.plist");
}

}  // namespace mj
