/*
 * Flattens a round into one plain table: seatEntry builds a seat's entry, and of gathers the seats
 * in direction order and lays the round's own room values over the room record's table.
 */
#include "table/seat/SeatStatisticsView.h"

#include "services/configs/GameModeConfig.h"
#include "services/configs/IdConfig.h"
#include "services/models/room/RoomData.h"
#include "table/seat/SeatData.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

pf::Table seatEntry(const SeatData& round, int direction) {
  const auto cards = round.getPlayerCardsDataWithDirection(direction);
  // An empty direction still takes its place in the list, so a seat's index keeps matching its
  // direction, counted from kBottomIndex.
  if (!cards) return pf::Table();
  // Without AI parameters an empty table stands in, so the two field reads below need no case of
  // their own.
  const pf::Table params = cards->getAiParams().value_or(pf::Table());
  return {{"uid", cards->getUid()},
          {"robot", cards->getRobot()},
          {"level", pf::TableReader::field(params, "level")},
          {"dealId", pf::TableReader::field(params, "dealId")},
          {"gold", round.getGoldWithUid(cards->getUid())}};
}

}  // namespace

pf::Table SeatStatisticsView::of(const SeatData& round) {
  const pf::Table& room = round.getRoom();
  const int mode = round.getModeType();
  pf::Table seats = pf::Table::array();
  for (int direction = kBottomIndex; direction <= kLeftIndex; ++direction) seats.push_back(seatEntry(round, direction));
  // The room record's stake and bounds go with it: the luck line moves by them.
  const RoomData* record = round.getRoomData();
  pf::Table roomView = record ? record->toTable() : pf::Table::object();
  // Runs after the record's table is taken, so the round's values replace the record's under the
  // same keys; an absent room or hall id becomes 0.
  roomView.update(pf::Table{{"roomId", pf::TableReader::fieldAs<long long>(room, "room").value_or(0)},
                            {"hallId", pf::TableReader::fieldAs<long long>(room, "hall").value_or(0)},
                            {"modeType", mode},
                            {"isSingle", mode == kGameSingleMode}});
  return {{"gameId", round.getGameId()}, {"selfUid", round.getSelfUid()}, {"room", roomView}, {"seats", seats}};
}

}  // namespace mj
