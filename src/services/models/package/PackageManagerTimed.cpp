#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "services/configs/PackageIdConfig.h"
#include "services/models/package/PackageManager.h"
#include "services/utils/Log.h"

// The offers whose rules are not built yet: their requests are only logged and their countdowns
// run only for a delay a test set.
namespace mj {

void PackageManager::requestHuiGuiInfo() { print_manager("PackageManager:requestHuiGuiInfo"); }
void PackageManager::requestKuangHuanPackageInfo() { print_manager("PackageManager:requestKuangHuanPackageInfo"); }
void PackageManager::requestXianLiangPackageInfo() { print_manager("PackageManager:requestXianLiangPackageInfo"); }
void PackageManager::requestXingYunPackageInfo() { print_manager("PackageManager:requestXingYunPackageInfo"); }
void PackageManager::requestJuBaoPenGetInfo() { print_manager("PackageManager:requestJuBaoPenGetInfo"); }
void PackageManager::requestFuDaiPackageOpen(int id) { print_manager("PackageManager:requestFuDaiPackageOpen %d", id); }
void PackageManager::requestFuDaiPackageOpenAgain(int id) {
  print_manager("PackageManager:requestFuDaiPackageOpenAgain %d", id);
}
void PackageManager::requestHongFuBaoXiangPackageOpen(int id) {
  print_manager("PackageManager:requestHongFuBaoXiangPackageOpen %d", id);
}
void PackageManager::requestHongFuBaoXiangPackageOpenAgain(int id) {
  print_manager("PackageManager:requestHongFuBaoXiangPackageOpenAgain %d", id);
}
void PackageManager::requestXingYunPackageAward(int goodsId) {
  print_manager("PackageManager:requestXingYunPackageAward %d", goodsId);
}

// The carnival and limited end timers are kept as their end time until those offers are built.
void PackageManager::tickKuangHuanEndTimer(std::int64_t endTimestamp) { armedEndTimes_[PackageIdConfig::kKuangHuan] = endTimestamp; }
void PackageManager::tickXianLiangEndTimer(std::int64_t endTimestamp) { armedEndTimes_[PackageIdConfig::kXianLiang] = endTimestamp; }

std::optional<std::int64_t> PackageManager::getArmedEndTime(int kind) const {
  const auto found = armedEndTimes_.find(kind);
  return found == armedEndTimes_.end() ? std::nullopt : std::optional<std::int64_t>(found->second);
}

void PackageManager::removeStorageGuideId(int pid) {
  if (storageGuide_ && storageGuide_->kind == std::to_string(pid)) storageGuide_.reset();
}

pf::Table PackageManager::rowWithGid(const pf::Table& row, int gid) {
  const bool matches = row.is_object() && row.value("gid", pf::Table()) == pf::Table(gid);
  return matches ? row : pf::Table();
}

void PackageManager::setDueDelay(int kind, std::optional<float> seconds) {
  if (seconds) dueDelays_[kind] = *seconds;
  else dueDelays_.erase(kind);
}

bool PackageManager::startTick(int kind) {
  const auto due = dueDelays_.find(kind);
  if (due == dueDelays_.end()) return false;
  stopTick(kind);
  ticks_[kind] = pf::Director::getInstance().getScheduler().scheduleOnce([this, kind] {
    ticks_.erase(kind);
    print_manager("PackageManager:packageTimeUp %d", kind);
  }, due->second, this);
  return true;
}

void PackageManager::stopTick(int kind) {
  const auto running = ticks_.find(kind);
  if (running == ticks_.end()) return;
  pf::Director::getInstance().getScheduler().unschedule(running->second);
  ticks_.erase(running);
}

void PackageManager::startTickKuangHuanPackageTime() { startTick(PackageIdConfig::kKuangHuan); }
void PackageManager::startTickXianLiangPackageTime() { startTick(PackageIdConfig::kXianLiang); }
void PackageManager::startTickHongFuBaoXiangPackageTime() {
  if (!startTick(PackageIdConfig::kHongFuBaoXiang)) startTick(PackageIdConfig::kXingYunFuDai);
}
void PackageManager::stopTickKuangHuanPackageTime() { stopTick(PackageIdConfig::kKuangHuan); }
void PackageManager::stopTickXianLiangPackageTime() { stopTick(PackageIdConfig::kXianLiang); }
void PackageManager::stopTickFuDaiPackageTime() { stopTick(PackageIdConfig::kXingYunFuDai); }
void PackageManager::stopTickHongFuBaoXiangPackageTime() { stopTick(PackageIdConfig::kHongFuBaoXiang); }

}  // namespace mj
