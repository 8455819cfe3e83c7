#pragma once
#include <memory>
#include <string>

#include "launch/LaunchManagerBase.h"
#include "platform/base/Table.h"

namespace mj {
class GameState;
}

namespace mj::launch {

// The launcher store: one table of values kept in memory and saved whole, 0.1 s after a change, in
// its own signed and enciphered state file in the user-data directory. The app writes the player's
// ids and the online-parameter time here through its link to the launcher.
class LaunchUserDefaultManager : public LaunchManagerBase {
 public:
  static constexpr float kSaveDelay = 0.1f;
  // The store's file when the settings name none: the name the packaged settings give.
  static constexpr const char* kDefaultFileName = "launch_user_default.dat";

  // Loads the file; a file that does not load (missing, foreign key or secret, damaged) or holds
  // an empty table is replaced by an empty store 0.1 s later.
  void init() override;
  // The stored value, else the default given, else the built-in default of the key.
  pf::Table getValueForKey(const std::string& key, const pf::Table& defaultValue = nullptr) const;
  // A value that is not a table and equals the stored one changes nothing; anything else is stored
  // and saved 0.1 s later (one save for every change within that time).
  void setValueForKey(const std::string& key, const pf::Table& value);

  // The built-in defaults (LaunchDefaultValueMap).
  static const pf::Table& defaultValueMap();
  // The store's file name in the user-data folder: the settings' one when it is a plain file name.
  static std::string fileName();
  GameState& getGameState() const { return *state_; }

 private:
  std::shared_ptr<pf::Table> data_ = std::make_shared<pf::Table>(pf::Table::object());
  std::shared_ptr<GameState> state_;
};

}  // namespace mj::launch
