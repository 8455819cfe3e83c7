/*
 * Holds the one live data table and the state file that saves it, replaced together when the local
 * data is loaded.
 */
#include "services/utils/VKData.h"

#include "services/utils/GameState.h"

namespace mj {
namespace {

struct Published {
  std::shared_ptr<pf::Table> data = std::make_shared<pf::Table>(pf::Table::object());
  std::shared_ptr<GameState> state;
};

// Built on first use, so it is ready even for calls made during static initialisation.
Published& published() {
  static Published p;
  return p;
}

}  // namespace

pf::Table& VKData() { return *published().data; }
std::shared_ptr<pf::Table> VKDataShared() { return published().data; }
GameState* VKDataState() { return published().state.get(); }

void saveVKDataLater() {
  if (GameState* state = VKDataState()) state->delaySave(VKDataShared(), kStateFileSaveDelay);
}

void publishVKData(std::shared_ptr<pf::Table> data, std::shared_ptr<GameState> state) {
  // A null table becomes an empty map because VKData() dereferences without a check. References
  // taken from VKData() earlier still point to the old table, so fetch them again after
  // publishing.
  published().data = data ? std::move(data) : std::make_shared<pf::Table>(pf::Table::object());
  published().state = std::move(state);
}

void resetVKData() { published() = Published{}; }

}  // namespace mj
