#pragma once
#include "table/seat/SeatVariant.h"
#include "platform/base/Table.h"

namespace mj {

// The seat table of a game that the client runs itself: a new single-play game, or the start table
// of an online weak game whose deal the client replaces. The luck line sets up the round: each
// seat's AI parameters and at most one pre-arranged hand, which the variant's deal manager deals.
// The banker is picked at random and gets 14 tiles with the 14th as its drawn tile, every other
// seat 13, and the table's last action becomes the game start (number 1) naming the banker.
class SeatLocalGame {
 public:
  // {uid, gameId, status, room {hall, room}, players, playerCards}, dealt. The game room carries
  // `room` (its hall and room ids) and `players` (player tables in seat order).
  static pf::Table createSingleGame(const SeatVariant& variant, int uid, const pf::Table& gameRoom);
  // The table form of each player record of the game room, in its order; a player table that
  // makes no record is left out with a log line.
  static pf::Table createPlayersWithGameRoomData(const pf::Table& gameRoom);
  // Gives every seat its AI parameters (the own seat the player's entry, the robots the others in
  // seat order) and deals.
  static void initAi(const SeatVariant& variant, pf::Table& seatTable);
  // Deals the hands through the variant's deal manager, the pre-arranged seat (when the round's
  // parameters name one) with its deal model, picks the banker and writes the game-start action.
  static void dealCards(const SeatVariant& variant, pf::Table& seatTable, const pf::Table& aiParams);
  // Whether the seat's uid is the player's own: the single-play id or the stored player id.
  static bool isOwnUid(int uid);
};

}  // namespace mj
