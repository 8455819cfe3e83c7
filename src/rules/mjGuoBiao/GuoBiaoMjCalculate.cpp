#include "rules/mjGuoBiao/GuoBiaoMjCalculate.h"

#include <algorithm>

#include "rules/mahjongLogic/MjData.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"
#include "rules/mjGuoBiao/GuoBiaoPointClassConfig.h"
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"
#include "rules/mjGuoBiao/GuoBiaoSetAccount.h"

namespace mj {

std::shared_ptr<PointDataBase> GuoBiaoMjCalculate::getPointDataWithName(const std::string& className) const {
  if (className.empty()) return nullptr;
  auto factory = GuoBiaoPointClassConfig::getFactory(className);
  return factory ? factory() : nullptr;
}

// The class named for the id in the class table, through the factory kept per id.
std::shared_ptr<PointDataBase> GuoBiaoMjCalculate::getPointDataWithId(int id) const {
  auto factory = GuoBiaoPointClassConfig::getFactoryWithId(id);
  return factory ? factory() : nullptr;
}

// Every national-standard pattern class derives from the national-standard base.
std::shared_ptr<GuoBiaoPointDataBase> GuoBiaoMjCalculate::makePattern(int id) const {
  return std::static_pointer_cast<GuoBiaoPointDataBase>(getPointDataWithId(id));
}

// One pattern object per id serves every scoring: a pattern holds nothing but its row and never
// changes, so the result lists share them. Each keeps its exclusions as a set of ids.
const GuoBiaoMjCalculate::Table& GuoBiaoMjCalculate::getTable() const {
  static const Table table = [this] {
    Table made;
    for (int id = 1; id <= kPointIdCount; ++id) {
      auto pattern = makePattern(id);
      if (!pattern) continue;
      made.byId[static_cast<std::size_t>(id)] = pattern;
      IdSet mutex;
      for (int excluded : pattern->getMutex()) {
        if (excluded >= 0 && excluded <= kPointIdCount) mutex.set(static_cast<std::size_t>(excluded));
      }
      if (id == CHICKEN_HAND) {
        made.chicken = pattern;
      } else if (id == CARD_HOG) {
        made.hog = pattern;
      } else {
        made.candidates.push_back({pattern.get(), pattern->getNeeds(), static_cast<std::size_t>(id), mutex});
      }
    }
    return made;
  }();
  return table;
}

std::optional<PointDataList> GuoBiaoMjCalculate::calulate(const MjData* data) const {
  if (!data) return std::nullopt;
  return toList(score(GuoBiaoHandFacts::fromRecord(*data)));
}

void GuoBiaoMjCalculate::add(Score& score, const GuoBiaoPointDataBase& pattern, int times) {
  for (int i = 0; i < times; ++i) {
    score.ids.push_back(static_cast<std::uint8_t>(pattern.getId()));
    score.total += pattern.getPoint();
  }
}

GuoBiaoMjCalculate::Score GuoBiaoMjCalculate::score(const GuoBiaoHandFacts& facts) const {
  const Table& table = getTable();
  Score result;
  GuoBiaoSetAccount account(facts);
  // Patterns are tested in id order; a match strikes its exclusions from those still to come. A
  // pattern whose needs the reading lacks is passed over without a test.
  IdSet excluded;
  const std::uint64_t present = facts.present();
  for (const Candidate& candidate : table.candidates) {
    if ((candidate.needs & ~present) != 0 || excluded.test(candidate.id)) continue;
    int count = candidate.pattern->getMatchCount(facts, account);
    if (count <= 0) continue;
    excluded |= candidate.mutex;
    add(result, *candidate.pattern, count);
  }
  // Card hogs come after the other patterns, one per tile held four times outside a kong, unless
  // a matched pattern excludes them: the published rules do not count them with four equal chows.
  if (table.hog && !excluded.test(CARD_HOG)) {
    add(result, *table.hog, facts.fourCount() - static_cast<int>(facts.gangs().size()));
  }
  if (result.ids.empty() && table.chicken) add(result, *table.chicken, 1);
  return result;
}

PointDataList GuoBiaoMjCalculate::toList(const Score& score) const {
  const Table& table = getTable();
  PointDataList list;
  list.reserve(score.ids.size());
  for (std::uint8_t id : score.ids) list.push_back(table.byId[id]);
  return list;
}

int GuoBiaoMjCalculate::calulateAllPoint(const PointDataList* list) const {
  int total = 0;
  if (!list) return total;
  for (const auto& point : *list) total += point->getPoint();
  return total;
}

}  // namespace mj
