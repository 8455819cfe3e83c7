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
#include "services/configs/PackageIdConfig.h"
#include "services/models/base/ManagerBase.h"
#include "services/models/goods/GoodsData.h"
#include "services/models/package/BeanPackageData.h"
#include "services/models/package/PackageData.h"
#include "services/models/package/SpecialPackageData.h"

namespace mj {

class GameState;
class OrderData;
class RequestBase;

// The one model of gift packages: the package file with its red points, the storage box of offered
// packages, the player's pay profile and the server's per-kind counters, the refusal counters of the
// table offers, the fixed package lists, the timed offers that the client fires itself (carnival,
// limited, lucky bag, treasure chest) and the offers the server grants (luck change, lucky wheel,
// treasure bowl, returning player), and the bookkeeping of paid package orders.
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

  // ---- timed offers: carnival (1), limited (2), lucky bag (4), treasure chest (15) ----
  // The check runs the kind's conditions in order and gives the offer to fire, or none with one log
  // line naming the failed step.
  virtual pf::Table checkTrigger(int kind);
  // Arming runs the check and, with an offer, restarts the kind's one-shot fire timer; the chest
  // with no offer arms the lucky bag instead.
  void startTick(int kind);
  void stopTick(int kind);
  bool isFireTimerPending(int kind) const;
  bool isEndTimerPending(int kind) const;
  // The end timer clears the kind's current offer at that server time (at once when it is past).
  void tickEndTimer(int kind, std::int64_t endTimestamp);
  int getTriggerCount(int kind);
  void addTriggerCount(int kind);
  void setTriggerCount(int kind, std::optional<int> count);
  int getLaunchTriggerCount(int kind) const;
  pf::Table getAlertInfo(int kind) const;
  void setAlertInfo(int kind, pf::Table info);
  pf::Table getWaitAlertInfo(int kind) const;
  // The kind's tier or level rows; a chosen row keeps the goods id and price written into it.
  pf::Table& offerRows(int kind);
  pf::Table getTriggerCondition(int kind);

  virtual void startTickKuangHuanPackageTime() { startTick(PackageIdConfig::kKuangHuan); }
  virtual void startTickXianLiangPackageTime() { startTick(PackageIdConfig::kXianLiang); }
  virtual void startTickFuDaiPackageTime() { startTick(PackageIdConfig::kXingYunFuDai); }
  virtual void startTickHongFuBaoXiangPackageTime() { startTick(PackageIdConfig::kHongFuBaoXiang); }
  virtual void stopTickKuangHuanPackageTime() { stopTick(PackageIdConfig::kKuangHuan); }
  virtual void stopTickXianLiangPackageTime() { stopTick(PackageIdConfig::kXianLiang); }
  virtual void stopTickFuDaiPackageTime() { stopTick(PackageIdConfig::kXingYunFuDai); }
  virtual void stopTickHongFuBaoXiangPackageTime() { stopTick(PackageIdConfig::kHongFuBaoXiang); }
  pf::Table checkTriggerKuangHuanPackage() { return checkTrigger(PackageIdConfig::kKuangHuan); }
  pf::Table checkTriggerXianLiangPackage() { return checkTrigger(PackageIdConfig::kXianLiang); }
  pf::Table checkTriggerFuDaiPackage() { return checkTrigger(PackageIdConfig::kXingYunFuDai); }
  pf::Table checkTriggerHongFuBaoXiangPackage() { return checkTrigger(PackageIdConfig::kHongFuBaoXiang); }
  void tickKuangHuanEndTimer(std::int64_t endTimestamp) { tickEndTimer(PackageIdConfig::kKuangHuan, endTimestamp); }
  void tickXianLiangEndTimer(std::int64_t endTimestamp) { tickEndTimer(PackageIdConfig::kXianLiang, endTimestamp); }
  pf::Table getKuangHuanPackageAlertInfo() const { return getAlertInfo(PackageIdConfig::kKuangHuan); }
  void setKuangHuanPackageAlertInfo(pf::Table info) { setAlertInfo(PackageIdConfig::kKuangHuan, std::move(info)); }
  pf::Table getXianLiangPackageAlertInfo() const { return getAlertInfo(PackageIdConfig::kXianLiang); }
  void setXianLiangPackageAlertInfo(pf::Table info) { setAlertInfo(PackageIdConfig::kXianLiang, std::move(info)); }
  pf::Table getFuDaiPackageAlertInfo() const { return getAlertInfo(PackageIdConfig::kXingYunFuDai); }
  virtual void setFuDaiPackageAlertInfo(const pf::Table& info) { setAlertInfo(PackageIdConfig::kXingYunFuDai, info); }
  pf::Table getHongFuBaoXiangPackageAlertInfo() const { return getAlertInfo(PackageIdConfig::kHongFuBaoXiang); }
  void setHongFuBaoXiangPackageAlertInfo(pf::Table info) { setAlertInfo(PackageIdConfig::kHongFuBaoXiang, std::move(info)); }
  void setXianLiangPackageTriggerCount(std::optional<int> count) { setTriggerCount(PackageIdConfig::kXianLiang, count); }

  // ---- carnival and limited ----
  pf::Table getKuangHuanPackageAlertInfoByGid(std::optional<int> gid) { return rowWithGid(PackageIdConfig::kKuangHuan, gid); }
  pf::Table getXianLiangPackageAlertInfoByGid(std::optional<int> gid) { return rowWithGid(PackageIdConfig::kXianLiang, gid); }
  virtual void requestKuangHuanPackageInfo();
  virtual void requestXianLiangPackageInfo();
  void requestKuangHuanPackageTrigger(int gid, double price);
  void requestXianLiangPackageTrigger(int gid, double price);
  void responseKuangHuanPackageInfo(int code, const pf::Table& answer);
  void responseXianLiangPackageInfo(int code, const pf::Table& answer);

  // ---- lucky bag and treasure chest ----
  std::optional<int> getFuDaiPackageAwardGidById(int level);
  std::optional<int> getHongFuBaoXiangPackageAwardGidById(int level);
  pf::Table getFuDaiPackageAwardListById(int level);
  pf::Table getHongFuBaoXiangPackageAwardListById(int level);
  void updateFuDaiLevelInfo(int level, int status);
  void updateHongFuBaoXiangLevelInfo(int level, int status);
  virtual void requestFuDaiPackageOpen(int level);
  virtual void requestFuDaiPackageOpenAgain(int level);
  virtual void requestHongFuBaoXiangPackageOpen(int level);
  virtual void requestHongFuBaoXiangPackageOpenAgain(int level);

  // ---- luck change ----
  // The offer for a lost amount: {alertInfo, goodsData (table form), addGold}; its goods record is in
  // getZhuanYunPackageGoods. None outside every range or with the goods off sale.
  pf::Table getZhuanYunPackageAlertInfoByGold(long long gold);
  virtual pf::Table getZhuanYunPackageAlertInfo() const { return zhuanYunPackageAlertInfo_; }
  virtual void setZhuanYunPackageAlertInfo(const pf::Table& info) { zhuanYunPackageAlertInfo_ = info; }
  void onPublishZhuanYunPackageAchieve(const pf::Table& push);

  // ---- lucky package (the wheel) ----
  // The combined record {alertInfo, goodsData, rollerCellInfos, playCount, payCount}, refreshed;
  // none while the switch is off or the goods is off sale.
  virtual pf::Table getXingYunPackageAlertInfo();
  pf::Table getXingYunPackageAlertInfoByGid(int gid);
  pf::Table getXingYunPackageAlertCellsByGid(int gid);
  void updateXingYunPackageAlertInfo();
  std::optional<int> getXingYunPackageAwardTimes() const { return xingYun_.awardTimes; }
  std::optional<int> getXingYunPackageBuyDayLimit() const { return xingYun_.buyDayLimit; }
  std::optional<int> getXingYunPackageEachAwardTimes() const { return xingYun_.eachAwardTimes; }
  int getXingYunPackageTodayBuyTimes() const;
  int addXingYunPackageTodayBuyTimes();
  virtual void requestXingYunPackageInfo();
  virtual void requestXingYunPackageAward(int goodsId);
  virtual void requestXingYunPackagePopAward();
  void onPublishXingYunPackageUpdateAwardTimes(const pf::Table& push);
  struct XingYunPackageState {
    pf::Table offer;
    std::optional<int> awardTimes;
    std::optional<int> buyDayLimit;
    std::optional<int> todayBuyTimes;
    std::optional<int> eachAwardTimes;
  };
  // For screens that draw the wheel's button: the record and the counts as given.
  void setXingYunPackageState(XingYunPackageState state) { xingYun_ = std::move(state); }

  // ---- treasure bowl and returning player ----
  pf::Table getJuBaoPenConfig();
  pf::Table getJuBaoPenInfo() const { return juBaoPenInfo_; }
  void setJuBaoPenInfo(pf::Table info) { juBaoPenInfo_ = std::move(info); }
  void requestJuBaoPenGetInfo();
  virtual void requestJuBaoPenGetAward();
  void responseJuBaoPenGetInfo(int code, const pf::Table& answer);
  void responseJuBaoPenGetSignAward(int code, const pf::Table& answer);
  void onPublishJuBaoPenAchieve(const pf::Table& push);
  pf::Table getHuiGuiSignConfig();
  pf::Table getHuiGuiChargeConfig();
  pf::Table getHuiGuiInfo() const { return huiGuiInfo_; }
  // Holds the state and works out `didBuy` and `didSign`; none clears it.
  void setHuiGuiInfo(pf::Table info);
  virtual void requestHuiGuiInfo();
  virtual void requestHuiGuiGetSignAward(std::optional<int> dayId = std::nullopt);
  void responseHuiGuiInfo(int code, const pf::Table& answer);
  void responseHuiGuiGetSignAward(int code, const pf::Table& answer);

  // ---- package orders, storage guide, recharge check, colourful pack ----
  void handleDidUpdateOrderResult(const BusPayload& event);
  void dealPackageDataByOrderData(const OrderData& order);
  void handlePackageAlertClosed(const BusPayload& event);
  pf::Table& getPackageStorageGuideData();
  // A pending storage-box guide whose kind is in the box: the package kind (as text) and its box
  // entry. Answering forgets it.
  struct StorageGuide {
    std::string kind;
    pf::Table entry;
  };
  std::optional<StorageGuide> getStorageGuideId();
  virtual void removeStorageGuideId(int pid);
  virtual pf::Table getStorageGuideConifg();
  virtual bool checkRechargePackage();
  pf::Table getBinFenPackageAlertConfig();
  pf::Table getBinFenPackageAlertData(double money);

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
  // timed offers
  struct TimedOffer {
    pf::Table current;  // fired and running; the kind does not fire again meanwhile
    pf::Table waiting;  // the server's choice for the next fire
    std::optional<int> dayCount;
    int launchCount = 0;
    std::optional<pf::Scheduler::TimerId> fireTimer;
    std::optional<pf::Scheduler::TimerId> endTimer;
  };
  TimedOffer& timed(int kind) { return timed_[kind]; }
  const char* failedOwnCondition(int kind, const pf::Table& condition);
  pf::Table firstChoice(int kind);
  void fire(int kind, const pf::Table& offer);
  pf::Table rowWithGid(int kind, std::optional<int> gid);
  // The rows whose goods is on sale, with the level goods or the goods price written in.
  std::vector<std::size_t> availableRows(int kind);
  double rowPrice(int kind, std::size_t row);
  std::optional<std::size_t> nearestRow(int kind, const std::vector<std::size_t>& rows, double target);
  pf::Table takeRow(int kind, std::size_t row);
  void levelReport(int kind, int level, int status);
  void tierReport(int kind, const pf::Table& answer);
  void sendAnswerEvent(const char* event, const RequestBase& request);
  std::optional<int> levelGoods(int kind, int level);
  pf::Table prizeRows(int kind, int level);
  void sendLevelRequest(const char* name, const char* event, int level);
  void triggerAnswer(int kind, RequestBase& request);
  // granted offers
  void pointsOf(int pid, bool goods, bool award);
  void guideQueued(int pid);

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
  // offers
  std::map<int, TimedOffer> timed_;
  std::map<int, pf::Table> offerRows_;
  std::map<int, std::map<int, int>> levelGoods_;
  pf::Table zhuanYunPackageAlertInfo_;
  pf::Table huiGuiInfo_;
  pf::Table juBaoPenInfo_;
  XingYunPackageState xingYun_;
};

}  // namespace mj
