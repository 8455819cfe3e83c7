#pragma once
#include <memory>

#include "platform/base/Table.h"

namespace mj {

class GameState;

// VKData: the persisted local data (settings, account data, counters), one live map that any code
// may read and change; VKDataState: the state file that saves it. After a direct change, call
// saveVKDataLater() (delaySave of VKDataState with VKData and 0.1 s). Both are published by the
// local-data manager when it loads; until then VKData is an empty map and nothing is saved.
pf::Table& VKData();
std::shared_ptr<pf::Table> VKDataShared();
GameState* VKDataState();
void saveVKDataLater();

inline constexpr float kStateFileSaveDelay = 0.1f;

void publishVKData(std::shared_ptr<pf::Table> data, std::shared_ptr<GameState> state);
void resetVKData();

}  // namespace mj
