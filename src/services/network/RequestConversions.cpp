#include "services/network/RequestConversions.h"

#include "services/models/item/AwardData.h"
#include "services/models/user/UserData.h"

namespace mj {

std::any answerAward(const pf::Table& answer) {
  if (auto award = AwardData::create(answer)) return award;
  return {};
}

std::any answerUserRecord(const pf::Table& answer) { return std::make_shared<UserData>(answer); }

std::any answerField(const pf::Table& answer, const char* field) {
  if (!answer.is_object()) return {};
  const auto found = answer.find(field);
  if (found == answer.end() || found->is_null()) return {};
  return *found;
}

}  // namespace mj
