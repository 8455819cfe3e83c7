#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Table.h"
#include "platform/engine/Scheduler.h"
#include "services/models/base/ManagerBase.h"
#include "services/models/goods/GoodsData.h"
#include "services/models/package/BeanPackageData.h"
#include "services/models/package/PackageData.h"
#include "services/models/package/SpecialPackageData.h"

namespace mj {

class GameState;
class RequestBase;

// The one model of gift packages: the package file with its red points, the storage box of offered
// packages, the player's pay profile and the server's per-kind counters, the refusal counters of the
// table offers and the fixed package lists. The timed and granted offers (carnival, limited, lucky
// bag, treasure chest, luck change, lucky wheel, bowl, returning player) are not built here yet: their
// operations stay neutral.
class PackageManager : public ManagerBase {
 public:
  static constexpr int Goods = 1;  // red-point slot: something to buy
  static constexpr int Award = 2;  // red-point slot: something to collect

  ~PackageManager() override;

  // ---- lifecycle ----
  void init() override;
  void initEventListener() override;
  void initPublishListener() override;
  void initConfig() override;
  void reloadConfig() override;
  void didChangeDay() override;
  void didUpdateConfig(const std::string& configName) override;
  virtual void clearLocalData();
  // The package file's content (kept in memory, written by save or delaySave).
  const pf::Table& getPackageFileContent() const { return *content_; }
  bool getNeedReloadPackageData() const { return needReloadPackageData_; }
  void toastPrint(const std::string& text);

  // ---- storage box ----
  virtual void setStorageInfo(const pf::Table& offers);
  void addStorageInfo(std::optional<int> pid, std::optional<std::int64_t> endTimestamp, std::optional<int> gid,
                      bool force = false, bool needKeep = false);
  void removeStorageInfo(std::optional<int> pid);
  void updateStorageInfo();
  // The box without its expired entries; none (null) before it was first set.
  virtual pf::Table getStorageInfo();
  bool isExistStorageInfo(int pid) const;
  virtual pf::Table getTriggerPackageConfig();
  bool isStoragePackage(int pid);
  std::optional<int> getPackageTriggeRate(int pid);
  void updateStorageChangeDay(const pf::Table& entry, bool save);

  // ---- red points ----
  // Kind id (as text) to [goods, award]; none (null) while the kind table is not loaded.
  virtual pf::Table getStorageRedPointData(const pf::Table* list = nullptr);
  void updateStorageRedPointData(bool on, int pid, int slot, bool save = false);
  std::pair<bool, bool> addStorageRedPointDataByPid(int pid, bool queryOnly = false);
  virtual int getTotalRedPoint();
  void setDirtyData(bool dirty) { dirtyData_ = dirty; }

  // ---- switches and paid flags ----
  bool isOpenKuangHuan();
  bool isOpenXianLiang();
  bool isOpenJuBaoPen();
  bool isOpenXingYunFuDai();
  bool isOpenHuiGui();
  bool isOpenZhuanYun();
  bool isOpenXingYun();
  bool isOpenWuTian();
  bool isOpenPoChan();
  bool isOpenJiangChang();
  bool isOpenHongFuBaoXiang();
  virtual bool isOpenById(int pid);
  virtual bool getIsDidPay();
  bool getIsDidTodayPay();
  virtual int getPayCount(int gid);
  bool getIsTodayDidShowSeatRecharge() const;
  virtual void setIsTodayDidShowSeatRecharge(bool shown);

  // ---- pay profile, conditions and common requests ----
  virtual void requestGetPackageConditions();
  void responseGetPackageConditions(RequestBase& request);
  pf::Table getPackageConditions() const { return packageConditions_; }
  void setPackageConditions(pf::Table conditions) { packageConditions_ = std::move(conditions); }
  long long getTotalPay() const { return totalPay_; }
  long long getCountPayTimes() const { return countPayTimes_; }
  long long getCountPayDays() const { return countPayDays_; }
  double getLastPay() const { return lastPay_; }
  long long getActivedDays() const { return activedDays_; }
  std::int64_t getDateFirstPay() const { return dateFirstPay_; }
  std::int64_t getDateLastPay() const { return dateLastPay_; }
  std::int64_t getDateLastLogout() const { return dateLastLogout_; }
  bool isPayed() const { return totalPay_ > 0; }
  bool todayIsPayed() const;
  bool activeDaysIsPayed(long long lower, std::optional<long long> upper = std::nullopt) const;
  // The real value, or in developer builds with the package test settings on the stored one (null
  // when never set or empty).
  pf::Table getTestPackageSwitchValue(const std::string& key, const pf::Table& real) const;
  pf::Table getTriggerPackageBuyTimesById(int pid) const;
  int getPackageTriggeTimes(int pid) const;
  virtual void requestCommonGetInfo();
  void responseCommonGetInfo(RequestBase& request);
  void requestPackageInfo(const pf::Table& entry);
  virtual void requestCommonTrigger(int kind, int goodsId, std::optional<int> level = std::nullopt);
  void responseCommonTrigger(RequestBase& request);

  // ---- broke, down-room and five-day offers ----
  virtual bool isNeedShowBrokePackage();
  virtual bool isNeedShowDownRoomPackage();
  virtual bool isNeedShowFiveDaysPackage();
  virtual pf::Table getBrokePackageAlertConfig();
  pf::Table getDownRoomPackageAlertConfig();
  // The down-room row offered instead of that ordinary goods (none when its package is off sale).
  virtual pf::Table getDownRoomPackageAlertConfig(int normalGoodsId) { return getShowDownRoomPackageConfig(normalGoodsId); }
  virtual pf::Table getFiveDaysPackageAlertConfig();
  pf::Table getShowDownRoomPackageConfig(std::optional<int> normalGoodsId);
  pf::Table getStorageDownRoomPackageConfig(std::optional<int> goodsId);
  void didShowNormalBrokeCharge();
  void didShowBrokePackage();
  virtual void didRefusedBrokePackage();
  // The goods is the refused quick-charge's; the count does not depend on it.
  virtual void didRefusedBrokeRecharge(const std::shared_ptr<const GoodsData>& goods = nullptr);
  virtual void didRefusedNormalDownRoomCharge(const std::shared_ptr<const GoodsData>& goods);
  void didShowDownRoomPackage();
  virtual void didRefusedDownRoomPackage();
  void didShowFiveDaysPackage();
  void didRefusedFiveDaysPackage();
  int getDidShowNormalBrokeChargeTimes() const;
  void setDidShowNormalBrokeChargeTimes(int times);
  int getDidRefusedBrokePackageTimes();
  void addDidRefusedBrokePackageTimes();
  int getDidRefusedBrokeRechargeTimes();
  void addDidRefusedBrokeRechargeTimes();
  int getDidRefusedNormalDownRoomChargeTimes() const;
  void setDidRefusedNormalDownRoomChargeTimes(int times);
  int getDidRefusedDownRoomPackageTimes() const;
  void setDidRefusedDownRoomPackageTimes(int times);
  int getDidRefusedFiveDaysPackageTimes() const;
  void setDidRefusedFiveDaysPackageTimes(int times);
  bool getIsTodayDidShowFiveDaysPackage() const;
  void setIsTodayDidShowFiveDaysPackage(bool shown);
  void setIsDidAtSeatRefusedBrokeRecharge(bool refused) { isDidAtSeatRefusedBrokeRecharge_ = refused; }
  bool getIsDidAtSeatRefusedBrokeRecharge() const { return isDidAtSeatRefusedBrokeRecharge_.value_or(false); }
  bool isRefusedBrokeRecharge();
  virtual void requestRefuseBuyPackage(int pid);
  void tickPoChanEndTimer(std::int64_t endTimestamp);
  bool isPoChanEndTimerPending() const { return poChanEndTimer_.has_value(); }

  // ---- catalogue, special, bean, recharge and private packages ----
  bool needFilterGoods(const PackageData& package);
  const std::vector<PackageDataPtr>& getPackageDataArr();
  void setPackageDataArr(std::vector<PackageDataPtr> list) { packageDataArr_ = std::move(list); }
  PackageDataPtr getPackageDataWithId(int id);
  int getPackageTimes(int gid);
  PackageDataPtr getCurrentPackage();
  // The current package's fields as a table; none (null) when none is offered.
  virtual pf::Table getCurrentPackageData();
  const std::map<int, SpecialPackageDataPtr>& getSpecialPackageDataDict();
  void setSpecialPackageDataDict(std::map<int, SpecialPackageDataPtr> dict) { specialPackageDataDict_ = std::move(dict); }
  SpecialPackageDataPtr getSpecialPackage(std::optional<int> id);
  virtual pf::Table getSpecialPackageDataWithId(int id);
  virtual bool getIsShowTwoYuanPackage() const { return false; }
  virtual bool getIsShowOtherFc() const { return false; }
  pf::Table getBeanPackageConfig();
  virtual pf::Table getBeanPackageAlertConfig();
  // None before the first build with rows; the records' fields as tables.
  const std::optional<std::vector<BeanPackageDataPtr>>& getBeanPackageList();
  virtual pf::Table getBeanPackageDataArr();
  pf::Table getRechargePackageAlertConfig();
  pf::Table getRechargePackageAlertInfo();
  // {goodsData (the goods' table form), config, isOnlyLeft, tipInfo}; the goods record is in
  // getRechargePackageGoods. None (null) when no row qualifies.
  virtual pf::Table getRechargePackageData();
  std::shared_ptr<GoodsData> getRechargePackageGoods();
  pf::Table getRechargePackageCondition();
  virtual pf::Table getPrivatePackageConfig();
  double getPayAverageByParams(double a, double b, double c);

  // ---- offers not built yet: neutral ----
  virtual void requestHuiGuiInfo();
  virtual void requestKuangHuanPackageInfo();
  virtual void requestXianLiangPackageInfo();
  virtual void requestXingYunPackageInfo();
  virtual void setFuDaiPackageAlertInfo(const pf::Table& info) { (void)info; }
  virtual void setZhuanYunPackageAlertInfo(const pf::Table& info) { (void)info; }
  virtual pf::Table getZhuanYunPackageAlertInfo() const { return nullptr; }
  virtual void requestFuDaiPackageOpen(int id);
  virtual void requestFuDaiPackageOpenAgain(int id);
  virtual void requestHongFuBaoXiangPackageOpen(int id);
  virtual void requestHongFuBaoXiangPackageOpenAgain(int id);
  virtual void requestXingYunPackageAward(int goodsId);
  void requestJuBaoPenGetInfo();
  // The countdowns of the carnival, limited, treasure chest and lucky bag: an offer is due only when
  // a delay has been set for its kind. Starting a due offer begins its wait anew; the chest, when not
  // due, starts the lucky bag. A finished wait is only logged.
  virtual void startTickKuangHuanPackageTime();
  virtual void startTickXianLiangPackageTime();
  virtual void startTickHongFuBaoXiangPackageTime();
  virtual void stopTickKuangHuanPackageTime();
  virtual void stopTickXianLiangPackageTime();
  virtual void stopTickFuDaiPackageTime();
  virtual void stopTickHongFuBaoXiangPackageTime();
  void tickKuangHuanEndTimer(std::int64_t endTimestamp);
  void tickXianLiangEndTimer(std::int64_t endTimestamp);
  void setDueDelay(int kind, std::optional<float> seconds);
  bool isTicking(int kind) const { return ticks_.count(kind) != 0; }
  pf::Table getKuangHuanPackageAlertInfo() const { return kuangHuanAlertInfo_; }
  void setKuangHuanPackageAlertInfo(pf::Table info) { kuangHuanAlertInfo_ = std::move(info); }
  pf::Table getXianLiangPackageAlertInfo() const { return xianLiangAlertInfo_; }
  void setXianLiangPackageAlertInfo(pf::Table info) { xianLiangAlertInfo_ = std::move(info); }
  pf::Table getKuangHuanPackageAlertInfoByGid(int gid) const { return rowWithGid(kuangHuanAlertInfo_, gid); }
  pf::Table getXianLiangPackageAlertInfoByGid(int gid) const { return rowWithGid(xianLiangAlertInfo_, gid); }
  // End timers armed by the box answer and the common trigger, by kind (1 and 2; 10 is the broke one).
  std::optional<std::int64_t> getArmedEndTime(int kind) const;
  pf::Table getHuiGuiInfo() const { return huiGuiInfo_; }
  void setHuiGuiInfo(pf::Table info) { huiGuiInfo_ = std::move(info); }
  pf::Table getJuBaoPenInfo() const { return juBaoPenInfo_; }
  void setJuBaoPenInfo(pf::Table info) { juBaoPenInfo_ = std::move(info); }
  // A pending storage-box guide: the package kind (as text) and its box entry. Answering forgets it.
  struct StorageGuide {
    std::string kind;
    pf::Table entry;
  };
  std::optional<StorageGuide> getStorageGuideId() { return std::exchange(storageGuide_, std::nullopt); }
  void setStorageGuide(std::optional<StorageGuide> guide) { storageGuide_ = std::move(guide); }
  virtual void removeStorageGuideId(int pid);
  virtual pf::Table getStorageGuideConifg() { return pf::Table::object(); }
  virtual bool checkRechargePackage() { return false; }
  // The lucky-wheel package at the online table; each figure is none before the server's answer.
  virtual pf::Table getXingYunPackageAlertInfo() { return xingYun_.offer; }
  std::optional<int> getXingYunPackageAwardTimes() const { return xingYun_.awardTimes; }
  std::optional<int> getXingYunPackageBuyDayLimit() const { return xingYun_.buyDayLimit; }
  std::optional<int> getXingYunPackageTodayBuyTimes() const { return xingYun_.todayBuyTimes; }
  struct XingYunPackageState {
    pf::Table offer;
    std::optional<int> awardTimes;
    std::optional<int> buyDayLimit;
    std::optional<int> todayBuyTimes;
  };
  void setXingYunPackageState(XingYunPackageState state) { xingYun_ = std::move(state); }

 private:
  // file and tables
  void openPackageFile();
  void savePackageFile();
  void delaySavePackageFile();
  bool isConfigLoaded() const { return configLoaded_; }
  void ensureConfig();
  void buildPackageDataArr();
  void buildSpecialPackageDataDict();
  static pf::Table firstRow(const std::vector<pf::Table>& rows);
  // storage box
  // Applies the server's list to the box; the list keeps only what the box took from it.
  void applyStorageList(pf::Table& list);
  void pruneStorage();
  void completeEntry(pf::Table& entry);
  void dropExpiredEntry(std::size_t index);
  bool goodsOnSale(const pf::Table& gid);
  void rebuildRedPoints(bool& ran);
  // profile
  pf::Table testConfigTable() const;
  bool passesRate(int pid, const char* failureLog);
  int serverRefusals(int pid) const;
  void refused(int pid);
  // Sends a request whose answer reaches this manager only while it lives: a manager replaced
  // while its request is out never hears the answer.
  std::shared_ptr<RequestBase> packageRequest(pf::Table fields, std::function<void(RequestBase&)> handler,
                                              const char* name);
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // fixed packages
  std::string beanInfo(const pf::Table& row, int& buyCount);
  std::string payTypeIcons(const char* format);
  static std::string beanCountKey(int gid);
  // timed stand-ins
  bool startTick(int kind);
  void stopTick(int kind);
  static pf::Table rowWithGid(const pf::Table& row, int gid);

  // pay profile
  long long totalPay_ = 0;
  long long countPayTimes_ = 1;
  std::int64_t dateFirstPay_ = 0;
  std::int64_t dateLastPay_ = 0;
  long long activedDays_ = 0;
  long long countPayDays_ = 0;
  double lastPay_ = 0;
  std::int64_t dateLastLogout_ = 0;
  pf::Table packageBuyTimes_ = pf::Table::array();
  pf::Table packageConditions_;
  // refusal counts, none until taken from the server's counters
  std::optional<int> didRefusedBrokePackageTimes_;
  std::optional<int> didRefusedBrokeRechargeTimes_;
  std::optional<bool> isDidAtSeatRefusedBrokeRecharge_;
  std::optional<pf::Scheduler::TimerId> poChanEndTimer_;
  // storage box and red points
  pf::Table storageInfo_;
  bool dirtyData_ = true;
  std::optional<int> totalRedPoint_;
  bool needReloadPackageData_ = false;
  bool firstReloadPackageData_ = true;
  std::shared_ptr<pf::Table> content_ = std::make_shared<pf::Table>(pf::Table::object());
  std::shared_ptr<GameState> file_;
  // tables
  bool configLoaded_ = false;
  std::vector<PackageDataPtr> packageDataArr_;
  std::map<int, SpecialPackageDataPtr> specialPackageDataDict_;
  std::optional<std::vector<BeanPackageDataPtr>> beanPackageDataArr_;
  // offers not built yet
  std::map<int, float> dueDelays_;
  std::map<int, pf::Scheduler::TimerId> ticks_;
  std::map<int, std::int64_t> armedEndTimes_;
  pf::Table kuangHuanAlertInfo_;
  pf::Table xianLiangAlertInfo_;
  pf::Table huiGuiInfo_;
  pf::Table juBaoPenInfo_;
  std::optional<StorageGuide> storageGuide_;
  XingYunPackageState xingYun_;
};

}  // namespace mj
