#include "app/models/customized/CustomizedManager.h"

#include "app/utils/Log.h"

namespace mj {

bool CustomizedManager::isQianyiOpen() {
  return false;
}

void CustomizedManager::requestQianyiInfo(int uid) {
  print_manager("CustomizedManager:requestQianyiInfo %d", uid);
}

void CustomizedManager::setDidGetQianyi(bool didGet) {
  print_manager("CustomizedManager:setDidGetQianyi %s", didGet ? "true" : "false");
}

bool CustomizedManager::isTeQuanOpen() {
  return false;
}

void CustomizedManager::requestCustomizedSignInfo(int uid) {
  print_manager("CustomizedManager:requestCustomizedSignInfo %d", uid);
}

}  // namespace mj
