#include "services/models/rankmatch/RankmatchManager.h"

#include "services/utils/Log.h"

namespace mj {

void RankmatchManager::requestGetInfoCnofig() {
  print_manager("RankmatchManager:requestGetInfoCnofig");
}

}  // namespace mj
