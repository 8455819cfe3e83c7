/*
 * Ties the FengKuangXueZhan game to its own classes: getVariant bundles the factories for seat,
 * cards, dealer and single game, and the overrides create the matching objects for a seat.
 */
#include "app/models/seat/mjSiChuan/FengKuangXueZhanSeatData.h"

#include "app/models/seat/mahjongLogic/MjGameType.h"
#include "app/models/seat/mjSiChuan/FengKuangXueZhanDealCardManager.h"
#include "app/models/seat/mjSiChuan/FengKuangXueZhanSeatPlayerCardsData.h"

namespace mj {

SeatVariant FengKuangXueZhanSeatData::getVariant() {
  // The entries are positional, so their order must follow what SeatVariant expects.
  return {kSiChuanFengKuangGame, "FengKuangXueZhanSeatData",
          [](const pf::Table& seatTable) -> std::shared_ptr<SeatData> { return create<FengKuangXueZhanSeatData>(seatTable); },
          createPlayerCardsWithPlayers, getClassCardIds,
          [] { return std::make_shared<FengKuangXueZhanDealCardManager>(); },
          [](int uid, const pf::Table& gameRoom) { return createSingleGame(kSiChuanFengKuangGame, uid, gameRoom); }};
}

std::shared_ptr<SeatPlayerCardsData> FengKuangXueZhanSeatData::newPlayerCardsData(const pf::Table& table) const {
  return makeCards<FengKuangXueZhanSeatPlayerCardsData>(table);
}

// Passes on a configuration path, whereas the variant's dealer factory uses the default
// constructor.
std::shared_ptr<DealCardManager> FengKuangXueZhanSeatData::getDealCardManager(const std::string& configFilePath) const {
  return std::make_shared<FengKuangXueZhanDealCardManager>(configFilePath);
}

}  // namespace mj
