/*
 * Binds the shared Sichuan round to the blood-flowing hand state and deal manager, leaving the
 * play itself to SiChuanSeatData.
 */
#include "table/seat/mjSiChuan/XueLiuChengHeSeatData.h"

#include "rules/mahjongLogic/MjGameType.h"
#include "table/seat/mjSiChuan/XueLiuChengHeDealCardManager.h"
#include "table/seat/mjSiChuan/XueLiuChengHeSeatPlayerCardsData.h"

namespace mj {

// The deal factory in this record takes no configuration path; getDealCardManager below is the way
// to pass one.
SeatVariant XueLiuChengHeSeatData::getVariant() {
  return {kSiChuanXueLiuGame, "XueLiuChengHeSeatData",
          [](const pf::Table& seatTable) -> std::shared_ptr<SeatData> { return create<XueLiuChengHeSeatData>(seatTable); },
          createPlayerCardsWithPlayers, getClassCardIds,
          [] { return std::make_shared<XueLiuChengHeDealCardManager>(); },
          [](int uid, const pf::Table& gameRoom) { return createSingleGame(kSiChuanXueLiuGame, uid, gameRoom); }};
}

// A refused table gives null, after makeCards has passed the reason to printRefusedHand.
std::shared_ptr<SeatPlayerCardsData> XueLiuChengHeSeatData::newPlayerCardsData(const pf::Table& table) const {
  return makeCards<XueLiuChengHeSeatPlayerCardsData>(table);
}

std::shared_ptr<DealCardManager> XueLiuChengHeSeatData::getDealCardManager(const std::string& configFilePath) const {
  return std::make_shared<XueLiuChengHeDealCardManager>(configFilePath);
}

}  // namespace mj
