#pragma once
#include "platform/base/Table.h"

namespace mj {

class SeatData;

// The round as the statistics manager reads it: {gameId, selfUid, room: the room record's table
// form (none of its keys without a record) with the round's roomId, hallId, modeType and
// isSingle, seats}, the seats four entries by direction, each none for an empty direction or
// {uid, robot, level, dealId, gold} (level and deal id from the seat's AI parameters, none without).
class SeatStatisticsView {
 public:
  static pf::Table of(const SeatData& round);
};

}  // namespace mj
