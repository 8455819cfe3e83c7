#include "services/models/rankarena/RankarenaManager.h"

#include "services/utils/Log.h"

namespace mj {

void RankarenaManager::requestRankArenaInfoConfig() {
  print_manager("RankarenaManager:requestRankArenaInfoConfig");
}

}  // namespace mj
