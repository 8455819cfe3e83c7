#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/models/base/ManagerBase.h"
#include "app/models/goods/GoodsData.h"
#include "platform/base/Table.h"

namespace mj {

// Gift packages. Not built yet: the login's requests for the package offers are only logged, and
// the storage box holds what it is given, there is no local data to clear; no package row is
// offered and nothing has been bought.
class PackageManager : public ManagerBase {
 public:
  virtual void requestHuiGuiInfo();
  virtual void requestKuangHuanPackageInfo();
  virtual void requestXianLiangPackageInfo();
  virtual void requestXingYunPackageInfo();
  virtual void requestGetPackageConditions();
  virtual void requestCommonGetInfo();
  virtual void setStorageInfo(const pf::Table& offers);
  virtual void clearLocalData();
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
  virtual void didRefusedNormalDownRoomCharge(const std::shared_ptr<const GoodsData>&) {}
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
  // The trigger-package rows ({id, title, ...}); none are configured yet.
  virtual pf::Table getTriggerPackageConfig() { return pf::Table::array(); }
  // The storage box's red-point count; kept as given until the packages are built.
  virtual int getTotalRedPoint() { return totalRedPoint_; }
  void setTotalRedPoint(int count) { totalRedPoint_ = count; }
  // The storage box ({pid, gids, endTimestamp, iconUrl, isForever, needKeep} per pack), as last
  // given to `setStorageInfo`, and the red-point flags by pack id ({pid: [goods, award]}), none
  // until the packages are built.
  virtual pf::Table getStorageInfo() { return storageInfo_; }
  virtual pf::Table getStorageRedPointData() { return pf::Table::object(); }
  // Drops that pack from the storage-guide queue.
  virtual void removeStorageGuideId(int pid) { (void)pid; }
  // The storage guide texts by package id, the default under 0.
  virtual pf::Table getStorageGuideConifg() { return pf::Table::object(); }
  // Whether the first-charge package is due; it is not configured yet.
  virtual bool checkRechargePackage() { return false; }
  void setIsDidAtSeatRefusedBrokeRecharge(bool refused) { refusedBrokeRecharge_ = refused; }
  bool getIsDidAtSeatRefusedBrokeRecharge() const { return refusedBrokeRecharge_; }
  // Whether the five-days package is due; it is switched off until the packages are built.
  virtual bool isNeedShowFiveDaysPackage() { return false; }
  void didShowFiveDaysPackage() { fiveDaysShownToday_ = true; }
  void didChangeDay() override { fiveDaysShownToday_ = false; }

 private:
  pf::Table huiGuiInfo_;
  pf::Table storageInfo_ = pf::Table::array();
  int totalRedPoint_ = 0;
  std::optional<StorageGuide> storageGuide_;
  bool refusedBrokeRecharge_ = false;
  bool fiveDaysShownToday_ = false;
};

}  // namespace mj
