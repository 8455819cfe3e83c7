/*
 * Binds the popular game to its own seat, hand and deal classes. The variant record serves callers
 * that have no seat yet, while the overrides serve a live seat, so both must name the same deal
 * manager.
 */
#include "table/seat/mjDaZhong/DaZhongSeatData.h"

#include "rules/mahjongLogic/MjGameType.h"
#include "table/seat/mjDaZhong/DaZhongDealCardManager.h"
#include "table/seat/mjDaZhong/DaZhongSeatPlayerCardsData.h"
#include "services/utils/Log.h"

namespace mj {

SeatVariant DaZhongSeatData::getVariant() {
  return {kGuoBiaoDaZhongGame, "DaZhongSeatData",
          [](const pf::Table& seatTable) -> std::shared_ptr<SeatData> { return create<DaZhongSeatData>(seatTable); },
          createPlayerCardsWithPlayers, getClassCardIds,
          [] { return std::make_shared<DaZhongDealCardManager>(); }, nullptr};
}

std::shared_ptr<DealCardManager> DaZhongSeatData::getDealCardManager() const {
  return std::make_shared<DaZhongDealCardManager>();
}

std::shared_ptr<SeatPlayerCardsData> DaZhongSeatData::newPlayerCardsData(const pf::Table& table) const {
  const auto checked = DaZhongSeatPlayerCardsData::read(table);
  std::shared_ptr<SeatPlayerCardsData> cards = checked.valueOr(nullptr);
  // A refused hand table is logged with the reader's reason, and the caller gets null.
  if (!cards) printInfo("DaZhongSeatData: a hand table is refused: %s", checked.error().c_str());
  return cards;
}

}  // namespace mj
