#include <algorithm>

#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/configs/fromExcel/PackageTables.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/package/PackageManager.h"
#include "services/network/ProtoConfig.h"
#include "services/network/RequestBase.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/RandomFunctions.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"

namespace mj {

namespace {

using pf::TableReader;
using namespace PackageIdConfig;

constexpr int kMaxRefusals = 99999;

int storedCount(const char* key) { return TableReader::fieldOr(VKData(), key, 0); }

void storeCount(const char* key, int value) {
  VKData()[key] = value;
  saveVKDataLater();
}

std::int64_t ownUid() { return TableReader::fieldOr(VKData(), kUid, std::int64_t{0}); }

}  // namespace

bool PackageManager::passesRate(int pid, const char* failureLog) {
  const std::optional<int> rate = getPackageTriggeRate(pid);
  if (!rate || *rate < 0) return true;
  if (RandomWithPro(*rate)) return true;
  printInfo("%s", failureLog);
  return false;
}

bool PackageManager::isNeedShowBrokePackage() {
  if (!isOpenPoChan() || isExistStorageInfo(kPoChan) || getIsDidPay()) return false;
  if (getDidShowNormalBrokeChargeTimes() < 3 || getDidRefusedBrokePackageTimes() > kMaxRefusals) return false;
  return passesRate(kPoChan, "破产礼包：礼包出现机率不满足");
}

bool PackageManager::isNeedShowDownRoomPackage() {
  if (!isOpenJiangChang() || isExistStorageInfo(kJiangChang) || getIsDidPay()) return false;
  if (getDidRefusedNormalDownRoomChargeTimes() < 2 || getDidRefusedDownRoomPackageTimes() > kMaxRefusals) return false;
  return passesRate(kJiangChang, "降场礼包：礼包出现机率不满足");
}

bool PackageManager::isNeedShowFiveDaysPackage() {
  if (!isOpenWuTian() || isExistStorageInfo(kWuTianLiBao) || getIsDidPay()) return false;
  if (gMgr().getLoginManager()->getDaysOfRegisterAfter() <= 5) return false;
  if (getIsTodayDidShowFiveDaysPackage() || !getIsTodayDidShowSeatRecharge()) return false;
  if (getDidRefusedFiveDaysPackageTimes() > kMaxRefusals) return false;
  return passesRate(kWuTianLiBao, "五天礼包：礼包出现机率不满足");
}

pf::Table PackageManager::getBrokePackageAlertConfig() {
  ensureConfig();
  return firstRow(BrokePackageAlertConfig().get().rows());
}

pf::Table PackageManager::getDownRoomPackageAlertConfig() {
  ensureConfig();
  return pf::Table(DownRoomPackageAlertConfig().get().rows());
}

pf::Table PackageManager::getFiveDaysPackageAlertConfig() {
  ensureConfig();
  return firstRow(FiveDaysPackageAlertConfig().get().rows());
}

pf::Table PackageManager::getShowDownRoomPackageConfig(std::optional<int> normalGoodsId) {
  if (!normalGoodsId) return nullptr;
  for (const pf::Table& row : getDownRoomPackageAlertConfig()) {
    if (TableReader::fieldOr(row, "normalId", 0) != *normalGoodsId) continue;
    if (goodsOnSale(TableReader::field(row, "gid"))) return row;
  }
  return nullptr;
}

pf::Table PackageManager::getStorageDownRoomPackageConfig(std::optional<int> goodsId) {
  if (!goodsId) return nullptr;
  for (const pf::Table& row : getDownRoomPackageAlertConfig()) {
    if (TableReader::fieldOr(row, "gid", 0) == *goodsId) return row;
  }
  return nullptr;
}

int PackageManager::getDidShowNormalBrokeChargeTimes() const { return storedCount(kShowNormalBrokeChargeTimes); }
void PackageManager::setDidShowNormalBrokeChargeTimes(int times) { storeCount(kShowNormalBrokeChargeTimes, times); }
void PackageManager::didShowNormalBrokeCharge() { setDidShowNormalBrokeChargeTimes(getDidShowNormalBrokeChargeTimes() + 1); }
void PackageManager::didShowBrokePackage() { setDidShowNormalBrokeChargeTimes(0); }

int PackageManager::serverRefusals(int pid) const {
  return TableReader::fieldOr(getTriggerPackageBuyTimesById(pid), "refuseDayTimes", 0);
}

int PackageManager::getDidRefusedBrokePackageTimes() {
  if (!didRefusedBrokePackageTimes_) didRefusedBrokePackageTimes_ = serverRefusals(kPoChan);
  return *didRefusedBrokePackageTimes_;
}

void PackageManager::addDidRefusedBrokePackageTimes() { didRefusedBrokePackageTimes_ = getDidRefusedBrokePackageTimes() + 1; }

int PackageManager::getDidRefusedBrokeRechargeTimes() {
  if (!didRefusedBrokeRechargeTimes_) didRefusedBrokeRechargeTimes_ = serverRefusals(kPoChanKuaiChong);
  return *didRefusedBrokeRechargeTimes_;
}

void PackageManager::addDidRefusedBrokeRechargeTimes() {
  didRefusedBrokeRechargeTimes_ = getDidRefusedBrokeRechargeTimes() + 1;
}

void PackageManager::refused(int pid) {
  if (pid == kPoChan) addDidRefusedBrokePackageTimes();
  else addDidRefusedBrokeRechargeTimes();
  requestGetPackageConditions();
  isDidAtSeatRefusedBrokeRecharge_ = true;
  requestRefuseBuyPackage(pid);
}

void PackageManager::didRefusedBrokePackage() { refused(kPoChan); }

void PackageManager::didRefusedBrokeRecharge(const std::shared_ptr<const GoodsData>&) { refused(kPoChanKuaiChong); }

void PackageManager::didRefusedNormalDownRoomCharge(const std::shared_ptr<const GoodsData>& goods) {
  // Only a quick-charge that a down-room package could replace counts.
  if (getShowDownRoomPackageConfig(goods ? std::optional<int>(goods->getId()) : std::nullopt).is_null()) return;
  setDidRefusedNormalDownRoomChargeTimes(getDidRefusedNormalDownRoomChargeTimes() + 1);
}

void PackageManager::didShowDownRoomPackage() { setDidRefusedNormalDownRoomChargeTimes(0); }
void PackageManager::didRefusedDownRoomPackage() { setDidRefusedDownRoomPackageTimes(getDidRefusedDownRoomPackageTimes() + 1); }
void PackageManager::didShowFiveDaysPackage() { setIsTodayDidShowFiveDaysPackage(true); }
void PackageManager::didRefusedFiveDaysPackage() { setDidRefusedFiveDaysPackageTimes(getDidRefusedFiveDaysPackageTimes() + 1); }

int PackageManager::getDidRefusedNormalDownRoomChargeTimes() const { return storedCount(kRefusedNormalDownRoomChargeTimes); }
void PackageManager::setDidRefusedNormalDownRoomChargeTimes(int times) { storeCount(kRefusedNormalDownRoomChargeTimes, times); }
int PackageManager::getDidRefusedDownRoomPackageTimes() const { return storedCount(kRefusedDownRoomPackageTimes); }
void PackageManager::setDidRefusedDownRoomPackageTimes(int times) { storeCount(kRefusedDownRoomPackageTimes, times); }
int PackageManager::getDidRefusedFiveDaysPackageTimes() const { return storedCount(kRefusedFiveDaysPackageTimes); }
void PackageManager::setDidRefusedFiveDaysPackageTimes(int times) { storeCount(kRefusedFiveDaysPackageTimes, times); }

bool PackageManager::getIsTodayDidShowFiveDaysPackage() const {
  return TableReader::valueOr(gMgr().getTodayManager()->getValueForKey(kIsTodayDidShowFiveDaysPackage, false), false);
}

void PackageManager::setIsTodayDidShowFiveDaysPackage(bool shown) { gMgr().getTodayManager()->setValueForKey(kIsTodayDidShowFiveDaysPackage, shown); }

bool PackageManager::isRefusedBrokeRecharge() {
  return getDidRefusedBrokePackageTimes() > 0 || getDidRefusedBrokeRechargeTimes() > 0;
}

void PackageManager::requestRefuseBuyPackage(int pid) {
  print_manager("PackageManager:requestRefuseBuyPackage %d", pid);
  packageRequest({{"uid", ownUid()}, {"pid", pid}},
                 [](RequestBase& done) {
                   sendMsg(EVENT_RESPONSE_PACKAGE_REFUSE,
                           BusPayload(pf::Table{{"code", done.getCode()}, {"data", done.getResponseTable()}}));
                 },
                 REQUEST_PACKAGE_REFUSE);
}

void PackageManager::tickPoChanEndTimer(std::int64_t endTimestamp) {
  pf::Scheduler& scheduler = pf::Director::getInstance().getScheduler();
  if (poChanEndTimer_) scheduler.unschedule(*poChanEndTimer_);
  const auto delay = static_cast<float>(std::max<std::int64_t>(endTimestamp - VKTime::GetCurrentTime(), 0));
  // The offer's end counts as its refusal.
  poChanEndTimer_ = scheduler.scheduleOnce([this] {
    poChanEndTimer_.reset();
    didRefusedBrokePackage();
  }, delay, this);
}

}  // namespace mj
