/*
 * Ties a pattern to its configuration row and supplies the answers that hold until a pattern class
 * overrides them. A check of a record runs from isMatch through getMatchCount to matches, which
 * fails by default.
 */
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

#include <iterator>

#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"
#include "rules/mjGuoBiao/GuoBiaoSetAccount.h"

namespace mj {

namespace {
// Returned by reference when a pattern has no row, so these must outlive each call.
const std::vector<int> kNoMutex;
const pf::Table kNoDemo;
}  // namespace

std::shared_ptr<GuoBiaoPointDataBase> GuoBiaoPointDataBase::create(int id) {
  const PointRow* row = getConfigWithId(id);
  if (!row) return nullptr;
  if (!row->point) reportRowWithoutPoint(*row);
  return std::make_shared<GuoBiaoPointDataBase>(id);
}

GuoBiaoPointDataBase::GuoBiaoPointDataBase(int id, std::uint64_t needs)
    : PointDataBase(getConfigWithId(id)), needs_(needs) {}

bool GuoBiaoPointDataBase::isMatch(const MjData& data) const {
  const GuoBiaoHandFacts facts = GuoBiaoHandFacts::fromRecord(data);
  // A new account has no sets joined, so the answer does not depend on patterns counted elsewhere.
  GuoBiaoSetAccount account(facts);
  return getMatchCount(facts, account) > 0;
}

bool GuoBiaoPointDataBase::matches(const GuoBiaoHandFacts&) const { return false; }

int GuoBiaoPointDataBase::getMatchCount(const GuoBiaoHandFacts& facts, GuoBiaoSetAccount&) const {
  return matches(facts) ? 1 : 0;
}

// A list given to setMutex replaces the row's list, even when it is empty.
const std::vector<int>& GuoBiaoPointDataBase::getMutex() const {
  if (mutex_) return *mutex_;
  return row_ ? row_->mutex : kNoMutex;
}

const pf::Table& GuoBiaoPointDataBase::getDemo() const {
  if (demo_) return *demo_;
  return row_ ? row_->demo : kNoDemo;
}

void GuoBiaoPointDataBase::removeMutexFromList(Candidates& candidates) const {
  for (int id : getMutex()) {
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
      if ((*it)->getId() == id) {
        // base() points one past the reverse position, hence the next: with ids 5, 7, 7 and id 7,
        // the last entry goes and 5, 7 stay. Erasing invalidates the iterator, so the scan must
        // stop here.
        candidates.erase(std::next(it).base());
        break;
      }
    }
  }
}

const PointRow* GuoBiaoPointDataBase::getConfigWithId(int id) { return findRow(getConfigDict(), id); }

// The national-standard family scores with the shared table.
const PointDataBase::ConfigDict& GuoBiaoPointDataBase::getConfigDict() {
  static const ConfigDict dict = buildConfigDict();
  return dict;
}

}  // namespace mj
