/*
 * Turns the arena round's settlement push into its typed record through answerRecord.
 */
#include "table/network/publish/arena/ArenaPublishes.h"

#include "services/network/RequestConversions.h"

namespace mj {

std::any PublishArenaSeatSettle::responseData2Model(const pf::Table& data) {
  return answerRecord<SeatArenaSettleData>(data);
}

}  // namespace mj
