#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/base/Table.h"

namespace mj {

class GameState;

// What the two general stores (local data and per-day values) share: opening their state file in the
// user-data directory, and the write rule for one key.
class LocalStore {
 public:
  struct Opened {
    std::shared_ptr<pf::Table> data;
    std::shared_ptr<GameState> state;
  };
  // Loads the store's file, or its backup when the file is damaged or holds no map; when neither
  // loads (or the map is empty), the first-run contents take its place and are saved 0.1 s later,
  // the damaged file being kept aside by that save.
  static Opened open(const std::string& fileName, const std::function<pf::Table()>& firstRun,
                     bool& isFirstRun);
  // A value that is not a map or list and equals the stored one (absent counts as null).
  static bool isUnchanged(const pf::Table& data, const std::string& key, const pf::Table& value);
  // Stores the value; null removes the key.
  static void put(pf::Table& data, const std::string& key, const pf::Table& value);
};

}  // namespace mj
