/*
 * Binds the shared Sichuan round to the blood battle hand state and deal manager; the rest of the
 * round runs in SiChuanSeatData.
 */
#include "table/seat/mjSiChuan/XueZhanDaoDiSeatData.h"

#include "rules/mahjongLogic/MjGameType.h"
#include "table/seat/mjSiChuan/XueZhanDaoDiDealCardManager.h"
#include "table/seat/mjSiChuan/XueZhanDaoDiSeatPlayerCardsData.h"

namespace mj {

// The game type appears twice, as the record's key and in the single-game factory, and both must
// stay the same.
SeatVariant XueZhanDaoDiSeatData::getVariant() {
  return {kSiChuanXueZhanGame, "XueZhanDaoDiSeatData",
          [](const pf::Table& seatTable) -> std::shared_ptr<SeatData> { return create<XueZhanDaoDiSeatData>(seatTable); },
          createPlayerCardsWithPlayers, getClassCardIds,
          [] { return std::make_shared<XueZhanDaoDiDealCardManager>(); },
          [](int uid, const pf::Table& gameRoom) { return createSingleGame(kSiChuanXueZhanGame, uid, gameRoom); }};
}

// The hand type chosen here must be the blood battle one, since win asks the hand, not the round,
// whether the seat may win again.
std::shared_ptr<SeatPlayerCardsData> XueZhanDaoDiSeatData::newPlayerCardsData(const pf::Table& table) const {
  return makeCards<XueZhanDaoDiSeatPlayerCardsData>(table);
}

std::shared_ptr<DealCardManager> XueZhanDaoDiSeatData::getDealCardManager(const std::string& configFilePath) const {
  return std::make_shared<XueZhanDaoDiDealCardManager>(configFilePath);
}

}  // namespace mj
