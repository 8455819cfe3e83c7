#include "app/models/pay/PayManager.h"

#include "app/utils/Log.h"

namespace mj {

void PayManager::requestGetPayRecord() {
  print_manager("PayManager:requestGetPayRecord");
}

}  // namespace mj
