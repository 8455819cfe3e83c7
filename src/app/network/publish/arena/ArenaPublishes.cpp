/*
 * Turns the data of an arena settlement push into a SeatArenaSettleData record through
 * answerRecord.
 */
#include "app/network/publish/arena/ArenaPublishes.h"

#include "app/network/RequestConversions.h"

namespace mj {

std::any PublishArenaSeatSettle::responseData2Model(const pf::Table& data) {
  return answerRecord<SeatArenaSettleData>(data);
}

}  // namespace mj
