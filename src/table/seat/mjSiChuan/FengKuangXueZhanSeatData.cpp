/*
 * Plugs the crazy blood battle into the seat framework by supplying its own hand state and deal
 * manager wherever the Sichuan round would create them.
 */
#include "table/seat/mjSiChuan/FengKuangXueZhanSeatData.h"

#include "rules/mahjongLogic/MjGameType.h"
#include "table/seat/mjSiChuan/FengKuangXueZhanDealCardManager.h"
#include "table/seat/mjSiChuan/FengKuangXueZhanSeatPlayerCardsData.h"

namespace mj {

SeatVariant FengKuangXueZhanSeatData::getVariant() {
  // The entries are positional and must stay in the order of SeatVariant's fields. The game type
  // appears twice, as the variant's key and in the single-game factory, and both must agree.
  return {kSiChuanFengKuangGame, "FengKuangXueZhanSeatData",
          [](const pf::Table& seatTable) -> std::shared_ptr<SeatData> { return create<FengKuangXueZhanSeatData>(seatTable); },
          createPlayerCardsWithPlayers, getClassCardIds,
          [] { return std::make_shared<FengKuangXueZhanDealCardManager>(); },
          [](int uid, const pf::Table& gameRoom) { return createSingleGame(kSiChuanFengKuangGame, uid, gameRoom); }};
}

std::shared_ptr<SeatPlayerCardsData> FengKuangXueZhanSeatData::newPlayerCardsData(const pf::Table& table) const {
  return makeCards<FengKuangXueZhanSeatPlayerCardsData>(table);
}

std::shared_ptr<DealCardManager> FengKuangXueZhanSeatData::getDealCardManager(const std::string& configFilePath) const {
  return std::make_shared<FengKuangXueZhanDealCardManager>(configFilePath);
}

}  // namespace mj
