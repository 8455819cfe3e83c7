/*
 * Turns one row of the reminders table into a PushData, with 0 or empty text for missing fields.
 */
#include "services/models/push/PushData.h"

#include "platform/base/TableReader.h"

namespace mj {

std::shared_ptr<PushData> PushData::create(const pf::Table& row) {
  using pf::TableReader;
  return std::make_shared<PushData>(TableReader::fieldOr(row, "id", 0), TableReader::fieldOr(row, "title", ""),
                                    TableReader::fieldOr(row, "content", ""));
}

}  // namespace mj
