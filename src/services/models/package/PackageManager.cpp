#include "services/models/package/PackageManager.h"

#include "services/configs/PackageIdConfig.h"
#include "services/utils/Log.h"
#include "services/utils/VKTime.h"
#include "platform/engine/Director.h"

namespace mj {

void PackageManager::requestHuiGuiInfo() {
  print_manager("PackageManager:requestHuiGuiInfo");
}

void PackageManager::requestKuangHuanPackageInfo() {
  print_manager("PackageManager:requestKuangHuanPackageInfo");
}

void PackageManager::requestXianLiangPackageInfo() {
  print_manager("PackageManager:requestXianLiangPackageInfo");
}

void PackageManager::requestXingYunPackageInfo() {
  print_manager("PackageManager:requestXingYunPackageInfo");
}

void PackageManager::requestGetPackageConditions() {
  print_manager("PackageManager:requestGetPackageConditions");
}

void PackageManager::requestCommonGetInfo() {
  print_manager("PackageManager:requestCommonGetInfo");
}

PackageManager::~PackageManager() { pf::Director::getInstance().getScheduler().unscheduleAllForTarget(this); }

void PackageManager::setStorageInfo(const pf::Table& offers) {
  print_manager("PackageManager:setStorageInfo");
  storageInfo_ = offers.is_array() ? offers : pf::Table::array();
}

pf::Table PackageManager::getStorageInfo() {
  const std::int64_t now = VKTime::GetCurrentTime();
  pf::Table kept = pf::Table::array();
  for (const pf::Table& entry : storageInfo_) {
    const pf::Table end = entry.is_object() ? entry.value("endTimestamp", pf::Table()) : pf::Table();
    // An end of 0 is a pack kept for ever.
    if (!end.is_number() || end.get<std::int64_t>() <= 0 || end.get<std::int64_t>() > now) kept.push_back(entry);
  }
  storageInfo_ = kept;
  return storageInfo_;
}

int PackageManager::getTotalRedPoint() {
  int kinds = 0;
  if (!storageRedPointData_.is_object()) return 0;
  for (const pf::Table& counters : storageRedPointData_) {
    if (!counters.is_array()) continue;
    for (const pf::Table& counter : counters) {
      if (counter.is_number() && counter.get<double>() > 0) {
        ++kinds;
        break;
      }
    }
  }
  return kinds;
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

void PackageManager::clearLocalData() {
  print_manager("PackageManager:clearLocalData");
}

void PackageManager::requestCommonTrigger(int kind, int goodsId) {
  print_manager("PackageManager:requestCommonTrigger %d %d", kind, goodsId);
}

void PackageManager::setIsTodayDidShowSeatRecharge(bool shown) { seatRechargeShownToday_ = shown; }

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

}  // namespace mj
