#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjCalculate.h"

#include <algorithm>

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointClassConfig.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointDataBase.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoSetAccount.h"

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

// One pattern object per id answers isMatch for every scoring: a pattern holds nothing but its
// row, so only the patterns that match need objects of their own.
const GuoBiaoPointDataBase::Candidates& GuoBiaoMjCalculate::getCandidates() const {
  static const std::vector<std::shared_ptr<GuoBiaoPointDataBase>> patterns = [this] {
    std::vector<std::shared_ptr<GuoBiaoPointDataBase>> made;
    for (int id = 1; id <= kPointIdCount; ++id) {
      if (id == CHICKEN_HAND || id == CARD_HOG) continue;
      if (auto pattern = makePattern(id)) made.push_back(std::move(pattern));
    }
    return made;
  }();
  static const GuoBiaoPointDataBase::Candidates candidates = [] {
    GuoBiaoPointDataBase::Candidates list;
    for (auto it = patterns.rbegin(); it != patterns.rend(); ++it) list.push_back(it->get());
    return list;
  }();
  return candidates;
}

std::optional<PointDataList> GuoBiaoMjCalculate::calulate(const MjData* data) const {
  if (!data) return std::nullopt;
  GuoBiaoPointDataBase::Candidates candidates = getCandidates();
  PointDataList result;
  result.reserve(8);
  GuoBiaoSetAccount account(*data);
  bool hogExcluded = false;
  while (!candidates.empty()) {
    const GuoBiaoPointDataBase* pattern = candidates.back();
    candidates.pop_back();
    int count = pattern->getMatchCount(*data, account);
    if (count <= 0) continue;
    pattern->removeMutexFromList(candidates);
    const auto& mutex = pattern->getMutex();
    hogExcluded = hogExcluded || std::find(mutex.begin(), mutex.end(), CARD_HOG) != mutex.end();
    for (int i = 0; i < count; ++i) result.push_back(makePattern(pattern->getId()));
  }
  // Card hogs come after the other patterns, one per tile held four times outside a kong, unless
  // a matched pattern excludes them.
  int hogs = hogExcluded ? 0 : data->getFourCount() - static_cast<int>(data->getAllGangCardData().size());
  for (int i = 0; i < hogs; ++i) {
    if (auto hog = makePattern(CARD_HOG)) result.push_back(std::move(hog));
  }
  if (result.empty()) {
    if (auto chicken = makePattern(CHICKEN_HAND)) result.push_back(std::move(chicken));
  }
  return result;
}

int GuoBiaoMjCalculate::calulateAllPoint(const PointDataList* list) const {
  int total = 0;
  if (!list) return total;
  for (const auto& point : *list) total += point->getPoint();
  return total;
}

}  // namespace mj
