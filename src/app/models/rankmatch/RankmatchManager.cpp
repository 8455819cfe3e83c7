/*
 * Logs the request for the ranked match settings and sends nothing.
 */
#include "app/models/rankmatch/RankmatchManager.h"

#include "app/utils/Log.h"

namespace mj {

void RankmatchManager::requestGetInfoCnofig() {
  print_manager("RankmatchManager:requestGetInfoCnofig");
}

}  // namespace mj
