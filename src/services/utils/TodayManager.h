#pragma once
#include <memory>
#include <string>

#include "platform/base/Table.h"

namespace mj {

class GameState;

// Values that hold only for the current game day (UTC+8, server clock). Nothing happens at midnight:
// a value of an earlier day reads as the default, and the first write of a new day empties the store.
class TodayManager {
 public:
  void init();
  void initGameState();
  pf::Table initLocalData() const { return pf::Table::object(); }
  pf::Table getValueForKey(const std::string& key, const pf::Table& defaultValue = nullptr) const;
  void setValueForKey(const std::string& key, const pf::Table& value);
  // Moves the last write back by one day so that every value expires at once (developer tools).
  void testClear();

 private:
  bool isToday() const;

  std::shared_ptr<pf::Table> data_;
  std::shared_ptr<GameState> state_;
};

// The manager of the registry (gMgr), none until it has been created there.
TodayManager* gTodayMgr();

pf::Table getTodayValue(const std::string& key, const pf::Table& defaultValue = nullptr);
void setTodayValue(const std::string& key, const pf::Table& value);

}  // namespace mj
