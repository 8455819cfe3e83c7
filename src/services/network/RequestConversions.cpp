/*
 * Converts answers into type-erased models, where an empty std::any means there is nothing to
 * give.
 */
#include "services/network/RequestConversions.h"

#include "services/models/item/AwardData.h"
#include "services/models/user/UserData.h"

namespace mj {

std::any answerAward(const pf::Table& answer) {
  // A null award is not wrapped, as the std::any would then hold a value.
  if (auto award = AwardData::create(answer)) return award;
  return {};
}

std::any answerUserRecord(const pf::Table& answer) { return std::make_shared<UserData>(answer); }

std::any answerField(const pf::Table& answer, const char* field) {
  const pf::Table& value = pf::TableReader::field(answer, field);
  if (value.is_null()) return {};
  return value;
}

}  // namespace mj
