/*
 * Converts the table pushes that carry a typed model: the last action and the online settlement.
 */
#include "table/network/publish/seat/SeatPublishes.h"

#include <string>

#include "services/network/RequestConversions.h"
#include "services/utils/Log.h"

namespace mj {

std::any PublishLastAction::responseData2Model(const pf::Table& data) {
  const auto checked = SeatActionData::read(data);
  SeatActionDataPtr action = checked.valueOr(nullptr);
  // A null record passes without a log line; either way the model holds a null pointer.
  if (!action && !data.is_null()) print_socket("PublishLastAction drops a malformed action: %s", checked.error());
  return action;
}

std::any PublishSettle::responseData2Model(const pf::Table& data) { return answerRecord<SeatOnlineSettleData>(data); }

}  // namespace mj
