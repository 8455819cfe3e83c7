/*
 * Logs the request for the rank arena settings and sends nothing.
 */
#include "app/models/rankarena/RankarenaManager.h"

#include "app/utils/Log.h"

namespace mj {

void RankarenaManager::requestRankArenaInfoConfig() {
  print_manager("RankarenaManager:requestRankArenaInfoConfig");
}

}  // namespace mj
