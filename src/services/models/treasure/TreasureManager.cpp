#include "services/models/treasure/TreasureManager.h"

#include "services/utils/Log.h"

namespace mj {

namespace {
constexpr const char* kBadParameters = "参数错误";
}  // namespace

TreasureManager::RequestResult TreasureManager::requestTreasureInfo(std::optional<int> uid) {
  if (!uid) return {false, kBadParameters};
  print_manager("TreasureManager:requestTreasureInfo");
  return {false, kNotSent};
}

TreasureManager::RequestResult TreasureManager::requestTreasureAward(std::optional<int> uid, std::optional<int> hall,
                                                                     std::optional<int> room) {
  if (!uid || !hall || !room) return {false, kBadParameters};
  print_manager("TreasureManager:requestTreasureAward");
  return {false, kNotSent};
}

}  // namespace mj
