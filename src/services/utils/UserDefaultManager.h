#pragma once
#include <memory>
#include <string>

#include "platform/base/Table.h"

namespace mj {

class GameState;

// Loads the local data (VKData) at start, fills it on the first run, and offers reading with
// defaults and writing with a save 0.1 s later. A missing, damaged or foreign file counts as a first
// run; a loaded file is applied whole or not at all.
class UserDefaultManager {
 public:
  void init();
  void initGameState();
  pf::Table initLocalData() const;
  // The stored value (false included), else the default given, else the built-in default.
  pf::Table getValueForKey(const std::string& key, const pf::Table& defaultValue = nullptr) const;
  // Stores the value (null removes the key) and saves 0.1 s later; an unchanged value that is not a
  // map or list does nothing.
  void setValueForKey(const std::string& key, const pf::Table& value);

 private:
  void applyStoredSettings(pf::Table& data) const;

  std::shared_ptr<pf::Table> data_;
  std::shared_ptr<GameState> state_;
};

// The manager of the registry (gMgr), none until it has been created there.
UserDefaultManager* gUserDefaultMgr();

// The global accessors of the persisted local data.
pf::Table getValue(const std::string& key, const pf::Table& defaultValue = nullptr);
void setValue(const std::string& key, const pf::Table& value);

}  // namespace mj
