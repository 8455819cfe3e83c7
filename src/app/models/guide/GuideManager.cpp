/*
 * Keeps the tutorial's progress in the local data under two keys: a table from step id to done,
 * and a flag for the finished main line. The steps of a line come from the guide table. Each
 * change reads the whole progress table, alters it and writes it back.
 */
#include "app/models/guide/GuideManager.h"

#include <algorithm>

#include "app/ManagerRegistry.h"
#include "app/configs/UmengConfig.h"
#include "app/configs/fromExcel/GuideConfig.h"
#include "app/utils/LocalDataKeys.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/UserDefaultManager.h"

namespace mj {

namespace {

// Missing or malformed progress counts as an empty table, so callers can add steps to the result
// directly.
pf::Table progress() {
  pf::Table stored = getValue(kGuideProgress);
  return stored.is_object() ? stored : pf::Table::object();
}

}  // namespace

bool GuideManager::isOpen() { return gMgr().getOnlineParamManager()->getBoolValueWithVersionCode(kConfigGuideOpen); }

// The flag alone decides; the single steps are not looked at.
bool GuideManager::isMainlineGuideFinish() const {
  const pf::Table finished = getValue(kIsGuideFinish);
  return finished.is_boolean() && finished.get<bool>();
}

void GuideManager::setMainlineGuideFinish() {
  pf::Table steps = progress();
  for (int id : lineSteps(1)) steps[std::to_string(id)] = true;
  setValue(kGuideProgress, steps);
  setValue(kIsGuideFinish, true);
}

std::vector<int> GuideManager::lineSteps(int line) {
  std::vector<int> ids;
  for (const pf::Table& row : GuideConfig().get().rows()) {
    if (row.value("guideLine", 0) == line) ids.push_back(row.value("id", 0));
  }
  return ids;
}

// With five rows and a lowest id of 101 the limit is 106, so 105 passes and 106 does not. The
// count stands for the id range only while a line's ids are consecutive.
bool GuideManager::isValidCurGuideStep(int line, std::optional<int> stepId) const {
  if (!stepId) return false;
  const std::vector<int> ids = lineSteps(line);
  if (ids.empty()) return false;
  const int first = *std::min_element(ids.begin(), ids.end());
  return *stepId < first + static_cast<int>(ids.size());
}

// Step ids are turned into text because the keys of the stored table are strings.
bool GuideManager::isDoneGuideStep(int stepId) const {
  const pf::Table done = progress().value(std::to_string(stepId), pf::Table());
  return done.is_boolean() && done.get<bool>();
}

void GuideManager::saveGuideStepState(int line, int stepId, bool done) {
  pf::Table steps = progress();
  steps[std::to_string(stepId)] = done;
  setValue(kGuideProgress, steps);
  const std::vector<int> ids = lineSteps(1);
  if (done && line == 1 && !ids.empty() && stepId == ids.back()) setValue(kIsGuideFinish, true);
}

pf::Table GuideManager::getGuideStep(int stepId) {
  const pf::Table* row = GuideConfig().get().find(stepId);
  return row ? *row : pf::Table();
}

}  // namespace mj
