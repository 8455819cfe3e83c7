/*
 * Looks the tutorial table up in VKData() at each call and caches nothing, so a newly published
 * map is used at once.
 */
#include "services/utils/TutorialIds.h"

#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"

namespace mj {

const pf::Table& tutorialIds() {
  // Static because the function returns a reference, which must outlive the call; it answers for a
  // missing or wrongly typed table.
  static const pf::Table none = pf::Table::object();
  const pf::Table& data = VKData();
  const auto it = data.is_object() ? data.find(kTutorialIds) : data.end();
  return it != data.end() && it->is_object() ? *it : none;
}

pf::Table& writableTutorialIds() {
  pf::Table& data = VKData();
  if (!data.is_object()) data = pf::Table::object();
  if (!data.contains(kTutorialIds) || !data[kTutorialIds].is_object()) data[kTutorialIds] = pf::Table::object();
  return data[kTutorialIds];
}

}  // namespace mj
