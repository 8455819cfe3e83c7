/*
 * Keeps the activity tabs and answers what the home screen asks about them. Built-in records come
 * from the config tables and server records from the list answer; both are merged and sorted anew
 * on each call for the whole list, and the unread state is worked out from that result. Count
 * pushes change the stored server records in place, so the next merge shows them. Answers and
 * pushes are then announced as events. Config is read on first use, through a flag that the table
 * getters check.
 */
#include "services/models/activity/ActivityManager.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/configs/fromExcel/ActivityClientConfigs.h"
#include "services/configs/fromExcel/NewbieGiftClientConfig.h"
#include "services/models/login/LoginManager.h"
#include "services/network/NetCode.h"
#include "services/network/PublishBase.h"
#include "services/network/publish/user/UserPublishes.h"
#include "services/network/request/activity/ActivityRequests.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKData.h"
#include "platform/base/TableReader.h"
#include "platform/net/AssetUpdater.h"

namespace mj {

namespace {

// Read from the local data at each call; none when no usable id is stored there.
std::optional<std::int64_t> storedUid() { return pf::TableReader::fieldAs<std::int64_t>(VKData(), kUid); }

// Tabs whose red point announces something to buy; getIsHasUnread() uses this to choose between
// the offer and the gold text.
bool isOffer(const ActivityData& tab) {
  const int id = tab.getTId();
  return id == kPackagePackage || id == kSpecialOfferGiftId || id == kXingYunPackage;
}

}  // namespace

ActivityManager::ActivityManager() = default;
ActivityManager::~ActivityManager() = default;

void ActivityManager::init() {
  ManagerBase::init();
  needUpdateActivityTpls_.clear();
  ams_.clear();
}

// ---- tables ----

void ActivityManager::initConfig() {
  // The records are built anew, so a pointer obtained before a reload no longer belongs to the map
  // and changes made through it are not seen. A row that is no table is skipped, and of two rows
  // with one id the later wins.
  localActivities_.clear();
  for (const pf::Table& row : LocalActivityConfig().get().rows()) {
    if (auto record = ActivityData::create(row)) localActivities_[record->getTId()] = record;
  }
  const auto& newbieRows = NewbieGiftClientConfig().get().rows();
  newbieGiftConfig_ = pf::Table::array();
  for (const pf::Table& row : newbieRows) newbieGiftConfig_.push_back(row);
  // The version is read from the first row alone; without rows or without a "ver" there, the
  // present version stays.
  if (!newbieRows.empty()) newbieConfigVer_ = pf::TableReader::fieldOr(newbieRows.front(), "ver", newbieConfigVer_);
  hasNewNewbieConfigVer_ = false;
  configRead_ = true;
}

// The tables must be reloaded before initConfig(), which copies their rows into the members.
void ActivityManager::reloadConfig() {
  LocalActivityConfig().reload();
  SpecialOfferGiftConfig().reload();
  initConfig();
}

void ActivityManager::ensureConfig() {
  if (!configRead_) initConfig();
}

const std::map<int, ActivityDataPtr>& ActivityManager::getLocalActivityDataDict() {
  ensureConfig();
  return localActivities_;
}

ActivityDataPtr ActivityManager::getLocalActivityDataWithId(int id) { return local(id); }

ActivityDataPtr ActivityManager::local(int id) {
  ensureConfig();
  const auto it = localActivities_.find(id);
  return it == localActivities_.end() ? nullptr : it->second;
}

const std::vector<pf::Table>& ActivityManager::getSpecialOfferGiftConfig() {
  ensureConfig();
  return SpecialOfferGiftConfig().get().rows();
}

const std::vector<pf::Table>& ActivityManager::getZhaoShangCardInfo() {
  ensureConfig();
  return ZhaoShangCardConfig().get().rows();
}

const std::vector<pf::Table>& ActivityManager::getZhaoShangCardReward() {
  ensureConfig();
  return ZhaoShangCardRewardConfig().get().rows();
}

// ---- lifecycle ----

void ActivityManager::initPublishListener() {
  // Old listeners go first: count pushes are added up, so with two listeners alive a push of 3
  // would add 6.
  clearPublishListener();
  publisherArr_.push_back(std::make_shared<PublishActivityAddCount>(
      [this](PublishBase& push) { onPublishActivityAddCount(push.getResponseTable()); }));
  publisherArr_.push_back(std::make_shared<PublishBase>(
      [this](PublishBase& push) { onPublishZhaoShangCardStatus(push.getResponseTable()); }, ON_ZHAO_SHANG_CARD_STATUS));
}

void ActivityManager::onPublishZhaoShangCardStatus(const pf::Table& push) {
  // A push without a readable status keeps the one already known.
  if (auto status = pf::TableReader::fieldAs<int>(push, "status")) zhaoShangCardStatus_ = status;
}

// Lets the once-only pop-up show again and asks for the newbie gift state of the new day.
void ActivityManager::didChangeDay() {
  didShowActivityAlert_ = false;
  requestNewbieGiftInfo(storedUid());
}

void ActivityManager::didDisconnectedSocket() {
  print_manager("ActivityManager:didDisconnectedSocket");
  openActivityId_.reset();
}

void ActivityManager::didDisconnectedHttp() {
  print_manager("ActivityManager:didDisconnectedHttp");
  openActivityId_.reset();
}

// ---- the list ----

std::vector<ActivityDataPtr> ActivityManager::getAllActivityData() {
  std::vector<ActivityDataPtr> all;
  // Only a size hint; the local map may still be empty here, as the config is read on first use.
  all.reserve(localActivities_.size() + activityListData_.size());
  // A tab rule gives none while its feature has nothing to show, so empty pointers are dropped and
  // the sort below can dereference each entry.
  auto add = [&all](ActivityDataPtr tab) {
    if (tab) all.push_back(std::move(tab));
  };
  add(getSpecialOfferGiftActivityData());
  add(getQAActivityData());
  add(getExchangeCodeActivityData());
  add(getSignActivityData());
  add(getNewbiePackageActivityData());
  // The first-charge tab takes the place of the ordinary package tab; the package rule is run only
  // when there is no first-charge tab.
  ActivityDataPtr firstCharge = getRechargePackageActivityData();
  if (firstCharge) add(std::move(firstCharge));
  else add(getPackageActivityData());
  add(getXingYunPackageActivityData());
  add(getZhaoShangCardActivityData());
  all.insert(all.end(), activityListData_.begin(), activityListData_.end());
  // Place first, then id: (place 3, id 9), (3, 4), (1, 12) become 12, 4, 9. Records equal in both
  // keep the order in which they were added.
  std::stable_sort(all.begin(), all.end(), [](const ActivityDataPtr& a, const ActivityDataPtr& b) {
    if (a->getCurrentSeq() != b->getCurrentSeq()) return a->getCurrentSeq() < b->getCurrentSeq();
    return a->getTId() < b->getTId();
  });
  return all;
}

// Builds and sorts the whole list for one lookup, so the built-in tab rules run too; keep a list
// at hand when looking up several ids.
ActivityDataPtr ActivityManager::getActivityDataWithId(int id) {
  for (const ActivityDataPtr& tab : getAllActivityData()) {
    if (tab->getTId() == id) return tab;
  }
  return nullptr;
}

bool ActivityManager::getIsHasUnread() {
  // Logged out, the answer is false and the remembered title and flag are left as they were.
  if (!gMgr().getLoginManager()->getIsLogin()) return false;
  bool any = false;
  bool gold = false;
  for (const ActivityDataPtr& tab : getAllActivityData()) {
    if (!tab->getHasRedPoint()) continue;
    any = true;
    // The lucky-pack tab is an offer, but its red point counts as gold unless hideLooked says that
    // it only advertises purchases.
    const bool freePlays = tab->getTId() == kXingYunPackage && !tab->getHideLooked();
    if (!isOffer(*tab) || freePlays) gold = true;
  }
  // One gold tab is enough for the gold text, however many offers are lit. With no red point the
  // former title stays, so it means something only after a true result.
  if (any) unreadTitle_ = gold ? kGoldText : kOfferText;
  isHasUnread_ = any;
  return any;
}

// The online value may arrive as text or as a number, so 2 and "2" both give "2"; a value of
// another type means mode "1".
std::string ActivityManager::getActivityPopupMode() {
  const pf::Table mode = gMgr().getOnlineParamManager()->getNormalValue(kConfigActivityPopupMode);
  if (mode.is_string()) return mode.get<std::string>();
  if (mode.is_number()) return std::to_string(mode.get<long long>());
  return "1";
}

bool ActivityManager::isPopupActivityAlert() {
  const std::string mode = getActivityPopupMode();
  // Asking does not use up the pop-up in this mode; it stays due until didShowActivityAlert() is
  // called.
  if (mode == "1") return !didShowActivityAlert_;
  if (mode == "2") {
    // Here the question itself marks the day: the first call returns true, later ones that day
    // false. Call it only when the pop-up will really be shown.
    if (getTodayValue(kIsTodayDidShowActivityAlert, false) == true) return false;
    setTodayValue(kIsTodayDidShowActivityAlert, true);
    return true;
  }
  return false;
}

// Ids are stored as text keys, because the keys of a table object are strings; an id without an
// entry counts as not viewed.
bool ActivityManager::isViewedActivityTpl(int aid) const {
  const pf::Table& viewed = pf::TableReader::field(VKData(), kViewedActivityTpls);
  return pf::TableReader::field(viewed, std::to_string(aid)) == true;
}

void ActivityManager::setViewedActivityTpl(int aid, bool viewed) {
  pf::Table& all = VKData()[kViewedActivityTpls];
  // The entry may be absent or of another type, and must be an object before a text key is set in
  // it.
  if (!all.is_object()) all = pf::Table::object();
  all[std::to_string(aid)] = viewed;
  saveVKDataLater();
}

SendResult ActivityManager::requestActivityList(std::optional<std::int64_t> uid) {
  if (!uid) return {false, kBadParameters};
  // While template packages are still queued, the list is not asked for again; the caller gets the
  // updating message.
  if (!needUpdateActivityTpls_.empty()) return {false, kUpdating};
  return sendToGameServer<RequestActivityList>(*this, pf::Table{{"uid", *uid}}, &ActivityManager::onActivityList);
}

void ActivityManager::onActivityList(RequestBase& answer, const pf::Table&) {
  responseActivityList(answer.getCode(), answer.getResponseTable());
}

void ActivityManager::responseActivityList(int code, const pf::Table& answer) {
  retired_.clear();
  const bool review = gMgr().getOnlineParamManager()->getBoolValueWithVersionCode(kConfigShenHeOpen);
  std::vector<ActivityDataPtr> records;
  // Rows are read whatever the code is, because the event below carries them even for a failed
  // answer. With the online switch on, activities that need payment are left out of both the list
  // and the event.
  for (const pf::Table& row : pf::TableReader::asList(pf::TableReader::field(answer, "activitys"))) {
    if (review && pf::TableReader::field(row, "isNeedPay") == true) continue;
    if (auto record = ActivityData::create(row)) records.push_back(record);
  }
  if (code == NetCode::OK) {
    // Only a successful answer replaces the list; after a failure the former activities remain.
    activityListData_ = records;
    if (!records.empty()) {
      bool bubble = false;
      for (const ActivityDataPtr& record : records) {
        // Needs both a count and the record's consent: count 3 with isNeedRedPoint false gives no
        // red point, yet the number is still set to 3.
        setRedPoint(*record, record->getCount() > 0 && record->getIsNeedRedPoint(), record->getCount());
        // An activity the player has already viewed raises no bubble; one unviewed record is
        // enough for the shared bubble text.
        if (record->getIsNeedBubble() && !isViewedActivityTpl(record->getTId())) {
          record->setHasBubble(true);
          bubble = true;
        }
        checkActivityTpl(*record);
      }
      unreadBubble_ = bubble ? kNewText : "";
      // Started once, after every record has been checked, and not per record.
      loopUpdateActivityTpls();
    }
    isHasUnread_ = false;
  }
  pf::Table data = pf::Table::array();
  for (const ActivityDataPtr& record : records) data.push_back(record->toTable());
  // Sent for failures too, so a listener has to look at the code before using the data.
  sendMsg(kListEvent, BusPayload(pf::Table{{"data", data}, {"code", code}}, records));
}

void ActivityManager::onPublishActivityAddCount(const pf::Table& push) {
  const pf::Table& list = pf::TableReader::field(push, "list");
  // Counts are increments and need a record to add to, so a push that arrives before the list is
  // dropped.
  if (!list.is_array() || list.empty() || activityListData_.empty()) return;
  for (const ActivityDataPtr& record : activityListData_) {
    for (const pf::Table& entry : list) {
      if (pf::TableReader::fieldOr(entry, "id", 0) != record->getTId()) continue;
      // Adds to the running count: with 2 stored, entries of 3 and -1 for the same id give 5 and
      // then 4. The red point follows the new total and goes out at 0 or below.
      const long long count = record->getCount() + pf::TableReader::fieldOr(entry, "count", 0LL);
      record->setCount(count);
      setRedPoint(*record, count > 0 && record->getIsNeedRedPoint(), count);
    }
  }
  sendMsg(kAddCountEvent, pf::Table{{"data", list}});
}

void ActivityManager::setRedPoint(ActivityData& tab, bool on, long long count) {
  tab.setHasRedPoint(on);
  tab.setRedPointNum(count);
}

void ActivityManager::requestZhaoShangCardStatus() {
  print_manager("ActivityManager:requestZhaoShangCardStatus");
  if (!gMgr().getOnlineParamManager()->getBoolValueWithVersionCode(kConfigActivityOpenZSYH)) return;
  const auto uid = storedUid();
  // Without a stored id the request still goes out with a null uid, unlike requestActivityList(),
  // which refuses.
  sendToGameServer<RequestZhaoShangCardStatus>(*this, pf::Table{{"uid", uid ? pf::Table(*uid) : pf::Table()}},
                                               &ActivityManager::onZhaoShangCardStatus);
}

void ActivityManager::onZhaoShangCardStatus(RequestBase& answer, const pf::Table&) {
  if (answer.getCode() != NetCode::OK) return;
  // A failed answer keeps the former status, but a successful one without a readable status clears
  // it, unlike the push.
  zhaoShangCardStatus_ = pf::TableReader::fieldAs<int>(answer.getResponseTable(), "status");
}

}  // namespace mj
