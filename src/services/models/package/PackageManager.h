#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "services/models/base/ManagerBase.h"
#include "services/models/goods/GoodsData.h"
#include "platform/base/Table.h"
#include "platform/engine/Scheduler.h"

namespace mj {

// Gift packages. Not built yet: the login's requests for the package offers are only logged; the
// storage box holds what it was given, no package row is offered and nothing has been bought.
class PackageManager : public ManagerBase {
 public:
  ~PackageManager() override;
  virtual void requestHuiGuiInfo();
  virtual void requestKuangHuanPackageInfo();
  virtual void requestXianLiangPackageInfo();
  virtual void requestXingYunPackageInfo();
  virtual void requestGetPackageConditions();
  virtual void requestCommonGetInfo();
  virtual void setStorageInfo(const pf::Table& offers);
  virtual void clearLocalData();
  // The package offer to show now, or none: none until the package catalogue is built.
  virtual pf::Table getCurrentPackageData() { return nullptr; }
  // Whether offers show in their special form, and the special package of an offer (none yet).
  virtual bool getIsShowOtherFc() const { return false; }
  virtual pf::Table getSpecialPackageDataWithId(int /*offerId*/) { return nullptr; }
  // Tells the server that an offer of that kind fired for the goods.
  virtual void requestCommonTrigger(int kind, int goodsId);
  // The day's mark that a table recharge offer was shown.
  virtual void setIsTodayDidShowSeatRecharge(bool shown);
  // The rows of the bankruptcy and five-days packages ({gid, ...}); none (null) while not offered.
  virtual pf::Table getBrokePackageAlertConfig() { return nullptr; }
  virtual pf::Table getFiveDaysPackageAlertConfig() { return nullptr; }
  virtual pf::Table getBeanPackageAlertConfig() { return nullptr; }
  // The bean packages on offer ({gid, ...} each); none (null) while not offered.
  virtual pf::Table getBeanPackageDataArr() { return nullptr; }
  // How often the goods of that id were bought.
  virtual int getPayCount(int) { return 0; }
  // The player refused an offer; the trigger rules read these. Nothing is kept yet.
  virtual void didRefusedNormalDownRoomCharge(const std::shared_ptr<const GoodsData>&) { ++refusedDownRoomCharges_; }
  virtual void didRefusedBrokeRecharge(const std::shared_ptr<const GoodsData>&) {}
  virtual void didRefusedDownRoomPackage() {}
  virtual void didRefusedBrokePackage() {}
  // The pending lucky-bag and turn-of-luck offers; none drops them.
  virtual void setFuDaiPackageAlertInfo(const pf::Table& info) { (void)info; }
  virtual void setZhuanYunPackageAlertInfo(const pf::Table& info) { (void)info; }
  // The pending turn-of-luck offer; none (null) while none is held, which is always until the
  // packages are built.
  virtual pf::Table getZhuanYunPackageAlertInfo() const { return nullptr; }
  // The lucky bag, the treasure chest and the lucky wheel ask the server by offer level (the wheel
  // by goods id); only logged until the packages are built.
  virtual void requestFuDaiPackageOpen(int id);
  virtual void requestFuDaiPackageOpenAgain(int id);
  virtual void requestHongFuBaoXiangPackageOpen(int id);
  virtual void requestHongFuBaoXiangPackageOpenAgain(int id);
  virtual void requestXingYunPackageAward(int goodsId);

  // The countdowns of the offers the client triggers itself: carnival, limited, treasure chest and
  // lucky bag. The trigger rules are not built: an offer is due only when a delay has been set for
  // its kind, and none is. Starting a due offer begins its wait anew; starting one that is not due
  // does nothing, except that the chest then starts the lucky bag. A finished wait is only logged.
  virtual void startTickKuangHuanPackageTime();
  virtual void startTickXianLiangPackageTime();
  virtual void startTickHongFuBaoXiangPackageTime();
  virtual void stopTickKuangHuanPackageTime();
  virtual void stopTickXianLiangPackageTime();
  virtual void stopTickFuDaiPackageTime();
  virtual void stopTickHongFuBaoXiangPackageTime();
  void setDueDelay(int kind, std::optional<float> seconds);
  bool isTicking(int kind) const { return ticks_.count(kind) != 0; }
  // The player's package conditions once their answer arrived; none (null) before.
  pf::Table getPackageConditions() const { return packageConditions_; }
  void setPackageConditions(pf::Table conditions) { packageConditions_ = std::move(conditions); }
  // The carnival and limited offer rows remembered when their waits ended ({gid, ...}); none (null)
  // before.
  pf::Table getKuangHuanPackageAlertInfo() const { return kuangHuanAlertInfo_; }
  void setKuangHuanPackageAlertInfo(pf::Table info) { kuangHuanAlertInfo_ = std::move(info); }
  pf::Table getXianLiangPackageAlertInfo() const { return xianLiangAlertInfo_; }
  void setXianLiangPackageAlertInfo(pf::Table info) { xianLiangAlertInfo_ = std::move(info); }
  // The offer rows by goods id; the offer tables are not built, so only a remembered row is known.
  pf::Table getKuangHuanPackageAlertInfoByGid(int gid) const { return rowWithGid(kuangHuanAlertInfo_, gid); }
  pf::Table getXianLiangPackageAlertInfoByGid(int gid) const { return rowWithGid(xianLiangAlertInfo_, gid); }

  // What the home screen's start-up dialogs ask of the packages. The returning-player information
  // ({isTrigge, ...}); none (null) while none is held.
  pf::Table getHuiGuiInfo() const { return huiGuiInfo_; }
  void setHuiGuiInfo(pf::Table info) { huiGuiInfo_ = std::move(info); }
  // A pending storage-box guide: the package kind (as text) and its storage-box entry. Answering
  // forgets it.
  struct StorageGuide {
    std::string kind;
    pf::Table entry;
  };
  std::optional<StorageGuide> getStorageGuideId() { return std::exchange(storageGuide_, std::nullopt); }
  void setStorageGuide(std::optional<StorageGuide> guide) { storageGuide_ = std::move(guide); }
  // The private gift-package row ({gid, ...}); none (null) until one is offered.
  virtual pf::Table getPrivatePackageConfig() { return privatePackageConfig_; }
  void setPrivatePackageConfig(pf::Table row) { privatePackageConfig_ = std::move(row); }
  // The trigger-package rows ({id, title, ...}); none are configured yet.
  virtual pf::Table getTriggerPackageConfig() { return pf::Table::array(); }
  // The number of kinds whose goods or award counter is above 0.
  virtual int getTotalRedPoint();
  // The storage box ({pid, gids, endTimestamp, iconUrl, isForever, needKeep} per pack), first
  // without the packs whose end (server seconds) has passed; a pack without an end (or 0) stays. Empty
  // until the server's offers are stored.
  virtual pf::Table getStorageInfo();
  // The red-point counters by pack id ({pid: [goods, award]}).
  virtual pf::Table getStorageRedPointData() { return storageRedPointData_; }
  void setStorageRedPointData(pf::Table data) { storageRedPointData_ = std::move(data); }
  // Drops the pending storage guide of that pack.
  virtual void removeStorageGuideId(int pid);
  // The storage guide texts by package id, the default under 0.
  virtual pf::Table getStorageGuideConifg() { return pf::Table::object(); }
  // Whether the first-charge package is due; it is not configured yet.
  virtual bool checkRechargePackage() { return false; }
  void setIsDidAtSeatRefusedBrokeRecharge(bool refused) { refusedBrokeRecharge_ = refused; }
  bool getIsDidAtSeatRefusedBrokeRecharge() const { return refusedBrokeRecharge_; }
  // Whether the five-days package is due; it is switched off until the packages are built.
  virtual bool isNeedShowFiveDaysPackage() { return false; }
  void didShowFiveDaysPackage() { fiveDaysShownToday_ = true; }
  void didChangeDay() override {
    fiveDaysShownToday_ = false;
    seatRechargeShownToday_ = false;
  }

  // ---- table offers: the bankruptcy and down-room packages and their plain quick charges ----
  // Whether each package is due; neither is until the packages are built (tests set them).
  virtual bool isNeedShowBrokePackage() { return brokePackageDue_; }
  virtual bool isNeedShowDownRoomPackage() { return downRoomPackageDue_; }
  void setIsNeedShowBrokePackage(bool due) { brokePackageDue_ = due; }
  void setIsNeedShowDownRoomPackage(bool due) { downRoomPackageDue_ = due; }
  // A shown bankruptcy package restarts the count of plain broke charges shown since.
  void didShowBrokePackage() { normalBrokeCharges_ = 0; }
  void didShowNormalBrokeCharge() { ++normalBrokeCharges_; }
  int getNormalBrokeChargeCount() const { return normalBrokeCharges_; }
  // A shown down-room package restarts the count of plain down-room charges refused since.
  void didShowDownRoomPackage() { refusedDownRoomCharges_ = 0; }
  int getRefusedDownRoomChargeCount() const { return refusedDownRoomCharges_; }
  bool getIsTodayDidShowSeatRecharge() const { return seatRechargeShownToday_; }
  // The down-room package row ({gid, ...}) whose plain counterpart is that goods; none (null) while
  // the packages are not built.
  virtual pf::Table getDownRoomPackageAlertConfig(int normalGoodsId) {
    (void)normalGoodsId;
    return nullptr;
  }

  // The lucky-wheel package at the online table: its offer (none while switched off, which it is
  // until the packages are built), the wheel turns left, the daily purchase limit and today's
  // purchases; each figure is none before the server's first answer. Tests set them.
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
  bool startTick(int kind);
  static pf::Table rowWithGid(const pf::Table& row, int gid);
  void stopTick(int kind);

  std::map<int, float> dueDelays_;
  std::map<int, pf::Scheduler::TimerId> ticks_;
  pf::Table storageInfo_ = pf::Table::array();
  pf::Table storageRedPointData_ = pf::Table::object();
  pf::Table packageConditions_;
  pf::Table privatePackageConfig_;
  pf::Table kuangHuanAlertInfo_;
  pf::Table xianLiangAlertInfo_;
  bool brokePackageDue_ = false;
  bool downRoomPackageDue_ = false;
  int normalBrokeCharges_ = 0;
  int refusedDownRoomCharges_ = 0;
  bool seatRechargeShownToday_ = false;
  pf::Table huiGuiInfo_;
  std::optional<StorageGuide> storageGuide_;
  bool refusedBrokeRecharge_ = false;
  bool fiveDaysShownToday_ = false;
  XingYunPackageState xingYun_;
};

}  // namespace mj
