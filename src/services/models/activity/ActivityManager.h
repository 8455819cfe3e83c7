/*
 * Declares the model behind the activity pages, which read tabs from it, send requests through it
 * and listen for its events. The tab list is not stored in merged form: it is put together from
 * the built-in records and the last server list whenever it is asked for, so callers get a
 * snapshot vector whose records are shared with the manager. Requests report at once through their
 * SendResult whether they were sent, and the answer comes later to a private handler. Template
 * packages have their own queue, which also holds back new list requests while it is not empty.
 */
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "services/models/activity/ActivityData.h"
#include "services/models/base/ManagerBase.h"
#include "services/network/SocketClient.h"
#include "platform/base/Table.h"

namespace pf {
// Held only through shared_ptr in this header, so a declaration is enough here.
class AssetUpdater;
}

namespace mj {

class RequestBase;
class PackageData;

// The activity centre's model: the built-in tabs (each present only while its feature has something
// to show) merged with the server's activities and sorted, with red points, counts, the home badge,
// the pop-up rule and the tab to reopen; the requests of its pages (questionnaire, redeem code,
// activity awards, newbie gift); and the download queue of the template packages that draw the
// server activities.
class ActivityManager : public ManagerBase {
 public:
  // The first two texts are returned in a SendResult when requestActivityList() refuses to send;
  // the next three are shown as unread title or bubble.
  static constexpr const char* kBadParameters = "参数错误";
  static constexpr const char* kUpdating = "活动更新中";
  static constexpr const char* kGoldText = "有金币";
  static constexpr const char* kOfferText = "有优惠";
  static constexpr const char* kNewText = "有新活动";
  // Carries the records and the answer's code, for failed answers as well.
  static constexpr const char* kListEvent = "responseActivityList";
  static constexpr const char* kAddCountEvent = "kDidOnActivityAddCount";
  static constexpr const char* kTplFinishedEvent = "onActivityUpdateFinished";
  // Listeners match the exact text, so the spelling of these event names must stay the same on
  // both sides.
  static constexpr const char* kTplFailedEvent = "ActivityTplUpdateFialed";

  ActivityManager();
  ~ActivityManager() override;

  void init() override;
  void initConfig() override;
  void reloadConfig() override;
  // The name of the changed config is ignored; any change reloads the tables and rebuilds the
  // built-in records.
  void didUpdateConfig(const std::string&) override { reloadConfig(); }
  void initPublishListener() override;
  void didChangeDay() override;
  void didDisconnectedSocket() override;
  void didDisconnectedHttp() override;

  // ---- the list ----
  virtual std::vector<ActivityDataPtr> getAllActivityData();
  // None when no tab with that id is present at the moment; a built-in tab whose feature is off is
  // not found here, though getLocalActivityDataWithId() still gives its record.
  ActivityDataPtr getActivityDataWithId(int id);
  ActivityDataPtr getLocalActivityDataWithId(int id);
  const std::map<int, ActivityDataPtr>& getLocalActivityDataDict();
  // The server's activities alone, in the order of the answer, without built-in tabs or sorting.
  const std::vector<ActivityDataPtr>& getActivityListData() const { return activityListData_; }
  // Not a plain getter: it rebuilds the list and sets the title, so call it before
  // getUnreadTitle().
  virtual bool getIsHasUnread();
  virtual std::string getUnreadTitle() { return unreadTitle_; }
  virtual std::string getUnreadBubble() { return unreadBubble_; }
  virtual bool isPopupActivityAlert();
  // Ends the pop-up in mode "1" until the day changes; mode "2" keeps its own daily mark.
  virtual void didShowActivityAlert() { didShowActivityAlert_ = true; }
  std::string getActivityPopupMode();
  std::optional<int> getOpenActivityId() const { return openActivityId_; }
  void setOpenActivityId(std::optional<int> tabId) { openActivityId_ = tabId; }
  // A second spelling of the same accessor pair; both work on one value.
  std::optional<int> getOpenActivityID() const { return openActivityId_; }
  void setOpenActivityID(std::optional<int> tabId) { openActivityId_ = tabId; }
  void setViewedSpecialOfferGift(bool viewed) { isViewedSpecialOfferGift_ = viewed; }
  void setViewedRechargePackage(bool viewed) { isViewedRechargePackage_ = viewed; }
  bool isViewedActivityTpl(int aid) const;
  void setViewedActivityTpl(int aid, bool viewed = true);
  const std::vector<pf::Table>& getSpecialOfferGiftConfig();
  std::vector<std::shared_ptr<PackageData>> getSpecialOfferGiftData();
  virtual SendResult requestActivityList(std::optional<std::int64_t> uid);
  // Works on an answer already unpacked into code and table; the request's handler passes through
  // here.
  void responseActivityList(int code, const pf::Table& answer);
  void onPublishActivityAddCount(const pf::Table& push);
  // The bank-card status pushed by the server.
  void onPublishZhaoShangCardStatus(const pf::Table& push);
  virtual void requestZhaoShangCardStatus();
  // Overwrites the status without a check, so none can be used to forget it.
  void setZhaoShangCardStatus(std::optional<int> status) { zhaoShangCardStatus_ = status; }
  std::optional<int> getZhaoShangCardStatus() const { return zhaoShangCardStatus_; }
  const std::vector<pf::Table>& getZhaoShangCardInfo();
  const std::vector<pf::Table>& getZhaoShangCardReward();

  // The tab rules: each refreshes its built-in record and gives it, or none when absent.
  ActivityDataPtr getSpecialOfferGiftActivityData();
  ActivityDataPtr getQAActivityData();
  ActivityDataPtr getExchangeCodeActivityData();
  ActivityDataPtr getSignActivityData();
  ActivityDataPtr getNewbiePackageActivityData();
  ActivityDataPtr getRechargePackageActivityData();
  ActivityDataPtr getPackageActivityData();
  ActivityDataPtr getXingYunPackageActivityData();
  ActivityDataPtr getZhaoShangCardActivityData();

  // ---- the pages' requests ----
  SendResult requestCommitAnswers(std::optional<std::int64_t> uid, const pf::Table& answers, int no);
  SendResult requestExchangeCode(std::optional<std::int64_t> uid, const std::string& code);
  virtual SendResult requestGetActivityAward(std::optional<std::int64_t> uid, int aid, const pf::Table& items);
  // Goes through the virtual method, so a subclass that overrides the request is reached by this
  // name too.
  SendResult doRequestGetActivityAward(std::optional<std::int64_t> uid, int aid, const pf::Table& items) {
    return requestGetActivityAward(uid, aid, items);
  }
  virtual SendResult requestNewbieGiftInfo(std::optional<std::int64_t> uid);
  SendResult requestGetNewbieGift(std::optional<std::int64_t> uid, int index);
  void responseNewbieGiftInfo(int code, const pf::Table& answer);
  std::optional<pf::Table> getExchangeCodeDesc();
  virtual void clearOldLocalData();
  bool isShowNewbiePackage();
  void setNewbiePackageIsShow(bool show);
  const pf::Table& getNewbieGiftConfig();
  std::vector<std::shared_ptr<class NewbieGiftData>> getNewbiePackageData();
  void updateStatusOfTheDay(int index, int status);
  int getNewbieCurrentDay() const;
  // This count and the next differ only in the status value they look for, 1 here and 2 below.
  int getNewbieGetedAwardDays() const { return countStatus(1); }
  int getNewbieOverdueDays() const { return countStatus(2); }
  bool isNewConfigVer() const { return hasNewNewbieConfigVer_; }
  int getNewbieConfigVer() const { return newbieConfigVer_; }
  const pf::Table& getNewbieGiftStatus() const { return newbieGiftStatus_; }
  void setNewbieGiftStatus(pf::Table status) { newbieGiftStatus_ = std::move(status); }
  // Holds until the next initConfig(), which fills the config from the table again.
  void setNewbieGiftConfig(pf::Table config) { newbieGiftConfig_ = std::move(config); }

  // ---- template packages ----
  static std::string activityTplName(int tplId);
  static std::string activityTplManifest(int tplId);
  std::string activityTplDir(int tplId) const;
  // The installed version of a package: its config/VersionConfig.json, none when unreadable.
  std::optional<int> getActivityTplVer(const std::string& tplName) const;
  void loopUpdateActivityTpls();
  void updateActivityTpl(int tplId, int aid, int ver, std::optional<int> oldVer);
  void releaseAssetsManager(int tplId, bool release);
  void resetUpdateActivityTpl(int tplId, int aid, int ver, std::optional<int> oldVer);
  std::optional<int> getUpdateingActivityTplById(std::optional<int> tplId) const;
  std::optional<int> getUpdateFialedTplId(std::optional<int> tplId) const;
  void addUpdateingActivityTplId(std::optional<int> tplId);
  void removeUpdateingActivityTplId(std::optional<int> tplId);
  void addUpdateFialedTplId(std::optional<int> tplId);
  void removeUpdateFialedTplId(std::optional<int> tplId);
  std::size_t getQueuedActivityTplCount() const { return needUpdateActivityTpls_.size(); }

 private:
  // One waiting package download: the template, the activity it belongs to and the wanted version.
  // oldVer is optional because the version of an installed package may be unreadable.
  struct TplEntry {
    int tplId = 0;
    int aid = 0;
    int ver = 0;
    std::optional<int> oldVer;
  };
  // Must run before localActivities_ is read; local() and the config getters call it themselves.
  void ensureConfig();
  void checkActivityTpl(const ActivityData& record);
  void activityTplUpdateFinished(const TplEntry& entry, int code, bool updated);
  void activityTplUpdateFialed(const TplEntry& entry, int code);
  void onActivityList(RequestBase& answer, const pf::Table& sent);
  void onCommitAnswers(RequestBase& answer, const pf::Table& sent);
  void onExchangeCode(RequestBase& answer, const pf::Table& sent);
  void onActivityAward(RequestBase& answer, const pf::Table& sent);
  void onNewbieGiftInfo(RequestBase& answer, const pf::Table& sent);
  void onGetNewbieGift(RequestBase& answer, const pf::Table& sent);
  void onZhaoShangCardStatus(RequestBase& answer, const pf::Table& sent);
  int countStatus(int status) const;
  int newbieDays();
  bool unboughtGift(int goodsId) const;
  int unboughtGiftCount() const;
  ActivityDataPtr local(int id);
  void setRedPoint(ActivityData& tab, bool on, long long count);

  // Set at the end of initConfig(); while false, the next config getter reads the tables.
  bool configRead_ = false;
  // Keyed by tab id. Holds every built-in record, including those whose tab is absent at present.
  std::map<int, ActivityDataPtr> localActivities_;
  // Replaced as a whole by a successful list answer; between answers, count pushes alter its
  // records in place.
  std::vector<ActivityDataPtr> activityListData_;
  // The last result of getIsHasUnread(), which works it out anew and does not read it.
  bool isHasUnread_ = false;
  std::string unreadTitle_;
  std::string unreadBubble_;
  // The tab to open next time; none after a lost connection.
  std::optional<int> openActivityId_;
  // Lives in memory only, so a restart allows the pop-up again in mode "1".
  bool didShowActivityAlert_ = false;
  bool isViewedSpecialOfferGift_ = false;
  bool isViewedRechargePackage_ = false;
  // None until an answer, a push or the setter gives a status.
  std::optional<int> zhaoShangCardStatus_;
  pf::Table newbieGiftStatus_;
  pf::Table newbieGiftConfig_ = pf::Table::array();
  // Starts at 1 and keeps its value when the config rows name no version.
  int newbieConfigVer_ = 1;
  bool hasNewNewbieConfigVer_ = false;
  // While this holds an entry, requestActivityList() refuses to send; init() empties it.
  std::vector<TplEntry> needUpdateActivityTpls_;
  // Sets, so adding an id twice leaves one entry and a single removal is enough.
  std::set<int> updateingActivityTplIds_;
  std::set<int> updateFialedTpls_;
  std::map<int, std::shared_ptr<pf::AssetUpdater>> ams_;
  // Released downloads, dropped at the next list answer (one may still be inside its own report).
  std::vector<std::shared_ptr<pf::AssetUpdater>> retired_;
  // Owned by the manager and released with it, so a late callback that holds a weak_ptr to it can
  // tell that the manager is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace mj
