/*
 * Loads the manager's saved table, registers for order, alert and server push events, and keeps
 * the package lists in step with the config tables. At init, the stored start time is compared
 * with the current one to decide whether the red points need rebuilding. A day change clears the
 * daily counts and requests the package conditions again. Readers of the trigger table go through
 * ensureConfig, which builds the lists on first use, while the open switches ask the online
 * parameters. Immediate and delayed saves both write the one table in content_.
 */
#include "services/models/package/PackageManager.h"

#include <filesystem>

#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/configs/fromExcel/PackageOfferTables.h"
#include "services/configs/fromExcel/PackageTables.h"
#include "services/network/ProtoConfig.h"
#include "services/network/PublishBase.h"
#include "services/models/pay/PayManager.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/TodayManager.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"

namespace mj {

namespace {

constexpr const char* kCurrentTime = "currentTime";
constexpr const char* kDidAutoShowBinFenPackage = "kDidAutoShowBinFenPackage";

// A missing parameter manager counts as switched on, so the kinds stay open until a parameter can
// be read.
bool versionSwitch(const char* key) {
  OnlineParamManager* params = gParamsManager();
  return params ? params->getBoolValueWithVersionCode(key) : true;
}

}  // namespace

// Scheduled callbacks registered under this object would otherwise run after it is destroyed.
PackageManager::~PackageManager() { pf::Director::getInstance().getScheduler().unscheduleAllForTarget(this); }

void PackageManager::init() {
  ManagerBase::init();
  openPackageFile();
  const std::int64_t now = VKTime::GetCurrentTime();
  // Must be read before the key is overwritten below; after that the stored time would equal now
  // and the same-day test could not detect a new day.
  const auto started = pf::TableReader::fieldAs<std::int64_t>(*content_, kCurrentTime);
  // A new file, or one last started on another day, rebuilds the red points once in this run.
  needReloadPackageData_ = !started || !VKTime::isSameDay(*started, now);
  firstReloadPackageData_ = true;
  dirtyData_ = true;
  (*content_)[kCurrentTime] = now;
}

// Resets the content to an empty object before trying the disk, so every early exit still leaves
// an object that keys can be written to.
void PackageManager::openPackageFile() {
  const std::string path = gAppMiddleMgr().device_getUserDataSavePath() + kPackageDataFileName;
  file_ = GameState::create(StateFileConfig::kDataXXTEAKey(), path, StateFileConfig::kDataSecretKey());
  file_->setValuesCheck([](const pf::Table& values) { return values.is_object(); });
  *content_ = pf::Table::object();
  // With an error code the existence test does not throw; a failed test reads as "no file" and the
  // manager starts empty.
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  // A damaged file is kept aside by the state file and the manager starts empty.
  if (std::optional<pf::Table> loaded = file_->load(); loaded && loaded->is_object()) *content_ = std::move(*loaded);
}

void PackageManager::savePackageFile() {
  if (file_) file_->save(*content_);
}

// Hands over the shared pointer, where savePackageFile passes the table itself. openPackageFile
// assigns into that same table instead of replacing the pointer, so a holder sees the reloaded
// content.
void PackageManager::delaySavePackageFile() {
  if (file_) file_->delaySave(content_, kStateFileSaveDelay);
}

void PackageManager::initEventListener() {
  ManagerBase::initEventListener();
  regMsg(this, [this](const std::string&, const BusPayload& event) { handleDidUpdateOrderResult(event); }, "kDidUpdateOrderResult");
  regMsg(this, [this](const std::string&, const BusPayload& event) { handlePackageAlertClosed(event); }, EVENT_PACKAGE_ALERT_CLOSED);
}

void PackageManager::initPublishListener() {
  clearPublishListener();  // the registry runs this twice for this manager
  auto listen = [this](const char* name, void (PackageManager::*handler)(const pf::Table&)) {
    // The callback captures a raw this, so these listeners must not outlive the manager.
    publisherArr_.push_back(std::make_shared<PublishBase>(
        [this, handler](PublishBase& push) { (this->*handler)(push.getResponseTable()); }, name));
  };
  listen(ON_PACKAGE_ZHUAN_YUN_ACHIEVE, &PackageManager::onPublishZhuanYunPackageAchieve);
  listen(ON_PACKAGE_XING_YUN_UPDATE_AWARD_TIMES, &PackageManager::onPublishXingYunPackageUpdateAwardTimes);
  listen(ON_PACKAGE_JUBAOPEN_ACHIEVE, &PackageManager::onPublishJuBaoPenAchieve);
}

void PackageManager::initConfig() {
  // Set before the builds, so an ensureConfig call made while they run returns at once instead of
  // entering initConfig again.
  configLoaded_ = true;
  buildPackageDataArr();
  buildSpecialPackageDataDict();
}

void PackageManager::ensureConfig() {
  if (!configLoaded_) initConfig();
}

// Rereads the tables first and rebuilds the derived lists afterwards; the other order would leave
// the lists holding old rows.
void PackageManager::reloadConfig() {
  for (DataTableHolder* table :
       {&PackageConfig(), &SpecialPackageConfig(), &SpecialPackageTwoConfig(), &FiveDaysPackageAlertConfig(),
        &RechargePackageAlertConfig(), &BrokePackageAlertConfig(), &DownRoomPackageAlertConfig(), &BeanPackageConfig(),
        &BeanPackageAlertConfig(), &PackageHuiGuiSignConfig(), &TriggerPackageConfig(), &PackageHuiGuiChargeConfig(),
        &PackageJuBaoPenConfig(), &PackageStorageGuideConifg(), &RedPackageRecycleClientConfig()}) {
    table->reload();
  }
  // Called directly because ensureConfig does nothing once the config has been loaded.
  initConfig();
}

// The config name is ignored: an update to one config reloads the whole set.
void PackageManager::didUpdateConfig(const std::string&) { reloadConfig(); }

void PackageManager::didChangeDay() {
  updateStorageInfo();
  if (storageInfo_.is_array()) {
    // Looping over a copy keeps the entries and indexes valid even if a call changes storageInfo_.
    const pf::Table entries = storageInfo_;
    // The save flag is true for the last entry only: with three entries, i = 0 and 1 pass false
    // and i = 2 passes true.
    for (std::size_t i = 0; i < entries.size(); ++i) updateStorageChangeDay(entries[i], i + 1 == entries.size());
    if (!entries.empty()) sendMsg(EVENT_UPDATE_STORAGE_INFO);
  }
  needReloadPackageData_ = true;
  xingYun_.todayBuyTimes.reset();
  for (int kind : {PackageIdConfig::kKuangHuan, PackageIdConfig::kXianLiang, PackageIdConfig::kXingYunFuDai,
                   PackageIdConfig::kHongFuBaoXiang}) {
    setTriggerCount(kind, std::nullopt);
  }
  requestGetPackageConditions();
  VKData()[kDidAutoShowBinFenPackage] = false;
  saveVKDataLater();
}

// Erases just the red points from the file content; the stored start time stays, so the next init
// still compares against it.
void PackageManager::clearLocalData() {
  print_manager("PackageManager:clearLocalData");
  xingYun_.todayBuyTimes.reset();
  didRefusedBrokePackageTimes_.reset();
  didRefusedBrokeRechargeTimes_.reset();
  content_->erase("storageRedPointData");
  dirtyData_ = true;
  delaySavePackageFile();
}

// The text goes in as an argument, not as the format, so a percent sign in it is printed
// literally.
void PackageManager::toastPrint(const std::string& text) { printInfo("%s", text); }

// An empty list gives a null table, since front() on an empty vector is undefined.
pf::Table PackageManager::firstRow(const std::vector<pf::Table>& rows) { return rows.empty() ? pf::Table() : rows.front(); }

pf::Table PackageManager::getTriggerPackageConfig() {
  ensureConfig();
  return pf::Table(TriggerPackageConfig().get().rows());
}

// An unknown id or a row without the field gives false; only the value 1 counts, so 2 would give
// false as well.
bool PackageManager::isStoragePackage(int pid) {
  ensureConfig();
  const pf::Table* row = TriggerPackageConfig().get().find(pid);
  return row && pf::TableReader::fieldOr(*row, "isIntoBox", 0) == 1;
}

// None for an id without a row, which callers can tell apart from a rate of 0.
std::optional<int> PackageManager::getPackageTriggeRate(int pid) {
  ensureConfig();
  const pf::Table* row = TriggerPackageConfig().get().find(pid);
  return row ? pf::TableReader::wholeField(*row, "triggeRate") : std::nullopt;
}

// These switches keep no copy here, so each call asks the parameter manager again.
bool PackageManager::isOpenKuangHuan() { return versionSwitch(kConfigPackageOpenKuangHuan); }
bool PackageManager::isOpenXianLiang() { return versionSwitch(kConfigPackageOpenXianLiang); }
bool PackageManager::isOpenJuBaoPen() { return versionSwitch(kConfigPackageOpenJuBaoPen); }
bool PackageManager::isOpenXingYunFuDai() { return versionSwitch(kConfigPackageOpenXingYunFuDai); }
bool PackageManager::isOpenHuiGui() { return versionSwitch(kConfigPackageOpenHuiGui); }
bool PackageManager::isOpenZhuanYun() { return versionSwitch(kConfigPackageOpenZhuanYun); }
bool PackageManager::isOpenXingYun() { return versionSwitch(kConfigPackageOpenXingYun); }
bool PackageManager::isOpenWuTian() { return versionSwitch(kConfigPackageOpenWuTian); }
bool PackageManager::isOpenPoChan() { return versionSwitch(kConfigPackageOpenPoChan); }
bool PackageManager::isOpenJiangChang() { return versionSwitch(kConfigPackageOpenJiangChang); }
bool PackageManager::isOpenHongFuBaoXiang() { return versionSwitch(kConfigPackageOpenHongFuBaoXiang); }

// The chest gives false here even when isOpenHongFuBaoXiang() is true; call that method for its
// real switch.
bool PackageManager::isOpenById(int pid) {
  using namespace PackageIdConfig;
  switch (pid) {
    case kKuangHuan: return isOpenKuangHuan();
    case kXianLiang: return isOpenXianLiang();
    case kJuBaoPen: return isOpenJuBaoPen();
    case kXingYunFuDai: return isOpenXingYunFuDai();
    case kHuiGui: return isOpenHuiGui();
    case kZhuanYun: return isOpenZhuanYun();
    case kXingYunLiBao: return isOpenXingYun();
    case kWuTianLiBao: return isOpenWuTian();
    case kPoChan: return isOpenPoChan();
    case kJiangChang: return isOpenJiangChang();
    // The chest, the quick-charge and the sign-in kinds never enter the box unforced.
    default: return false;
  }
}

// The stored flag answers first, and the pay manager is asked only when it is absent or false.
bool PackageManager::getIsDidPay() {
  if (pf::TableReader::fieldOr(VKData(), kDidPayRmb, false)) return true;
  return gMgr().getPayManager()->isBoughtGoods();
}

bool PackageManager::getIsDidTodayPay() { return gMgr().getPayManager()->getTodayDidPay(); }

int PackageManager::getPayCount(int gid) { return gMgr().getPayManager()->getPayCount(gid); }

bool PackageManager::getIsTodayDidShowSeatRecharge() const {
  return pf::TableReader::valueOr(gMgr().getTodayManager()->getValueForKey(kIsTodayDidShowSeatRecharge, false), false);
}

// Kept by the today manager and not in the package file, so clearLocalData leaves it alone.
void PackageManager::setIsTodayDidShowSeatRecharge(bool shown) { gMgr().getTodayManager()->setValueForKey(kIsTodayDidShowSeatRecharge, shown); }

}  // namespace mj
