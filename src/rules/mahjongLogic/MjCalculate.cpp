/*
 * Supplies the answers of a rule family without patterns, and turns a pattern list into its ids.
 */
#include "rules/mahjongLogic/MjCalculate.h"

#include "rules/mahjongLogic/PointDataBase.h"

namespace mj {

std::shared_ptr<PointDataBase> MjCalculate::getPointDataWithName(const std::string&) const { return nullptr; }

std::shared_ptr<PointDataBase> MjCalculate::getPointDataWithId(int) const { return nullptr; }

std::optional<PointDataList> MjCalculate::calulate(const MjData*) const { return std::nullopt; }

int MjCalculate::calulateAllPoint(const PointDataList*) const { return 0; }

// A null list counts as no patterns. The entries themselves must not be null, because each one is
// dereferenced.
std::vector<int> MjCalculate::getAllPointId(const PointDataList* list) {
  std::vector<int> ids;
  if (!list) return ids;
  ids.reserve(list->size());
  for (const auto& point : *list) ids.push_back(point->getId());
  return ids;
}

}  // namespace mj
