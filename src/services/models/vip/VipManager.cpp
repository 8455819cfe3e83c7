/*
 * Joins the level, right and crown tables into one record per level row and tracks where the
 * player stands among them. Profile answers and point pushes both end in changeVipInfo, which
 * writes the points into the shared record of the level, makes it current and notes the starting
 * values for the animations. Changes of level also ask for the day gift, whose answers drive the
 * red dot. Those answers are stored before their messages go out, so a listener may read the
 * manager back.
 */
#include "services/models/vip/VipManager.h"

#include <algorithm>
#include <string>

#include "services/ManagerRegistry.h"
#include "services/configs/UmengConfig.h"
#include "services/configs/fromExcel/VipTables.h"
#include "services/models/item/AwardData.h"
#include "services/models/login/LoginManager.h"
#include "services/models/relief/ReliefManager.h"
#include "services/models/user/UserManager.h"
#include "services/network/NetCode.h"
#include "services/network/publish/user/UserPublishes.h"
#include "services/network/request/profile/ProfileRequests.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKData.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

// None when no uid is stored: the gift requests then fail without sending, and a point push asks
// for neither relief nor profile.
std::optional<std::int64_t> storedUid() { return pf::TableReader::fieldAs<std::int64_t>(VKData(), kUid); }

VipDataPtr recordOf(const pf::Table& row) {
  auto record = std::make_shared<VipData>();
  record->setLevel(pf::TableReader::fieldOr(row, "level", 0));
  record->setMaxIntegral(pf::TableReader::fieldOr(row, "point", 0LL));
  record->setIcon(pf::TableReader::fieldOr(row, "icon", std::string()));
  record->setFloor(pf::TableReader::fieldOr(row, "floor", std::string()));
  record->setLeftDesc(pf::TableReader::fieldOr(row, "leftDesc", std::string()));
  record->setRightDesc(pf::TableReader::fieldOr(row, "rightDesc", std::string()));
  record->setNicknameColor(pf::TableReader::fieldOr(row, "nicknameColor", std::string()));
  record->setShopGoldAddPer(pf::TableReader::fieldOr(row, "shopGoldAddPer", 0));
  return record;
}

}  // namespace

// ---- records ----

void VipManager::buildRecords() const {
  // Set to an empty list before the tables are looked at, so missing data counts as built and is
  // not tried again until reloadConfig. Replacing the list ends references handed out by
  // getAllVipData, while current_ shares ownership of its record and stays valid.
  records_.emplace();
  const DataTable& levels = PlayerVipLevelConfig().get();
  const DataTable& rights = PlayerVipRightConfig().get();
  if (levels.rows().empty() || rights.rows().empty()) return;
  for (const pf::Table& level : levels.rows()) {
    pf::Table row = level;
    if (const pf::Table* right = rights.find(pf::TableReader::fieldOr(level, "level", 0LL))) {
      // The right row overwrites equal names of the level row, and the crown's icon and floor
      // overwrite both, with an empty text where the crown lacks one.
      row.update(*right);
      const pf::Table* crown = PlayerVipCrownType().get().find(pf::TableReader::fieldOr(*right, "vipCrownTypeId", 0LL));
      if (crown) {
        row["icon"] = crown->value("icon", std::string());
        row["floor"] = crown->value("floor", std::string());
      }
    }
    records_->push_back(recordOf(row));
  }
}

void VipManager::reloadConfig() {
  PlayerVipLevelConfig().reload();
  PlayerVipCrownType().reload();
  PlayerVipRightConfig().reload();
  buildRecords();
}

const std::vector<VipDataPtr>& VipManager::getAllVipData() const {
  if (!records_) buildRecords();
  return *records_;
}

// Hands out the stored record itself, so points set on it show in getAllVipData too.
VipDataPtr VipManager::getVipDataByLevel(std::optional<int> level) const {
  if (!level) return nullptr;
  for (const VipDataPtr& record : getAllVipData()) {
    if (record->getLevel() == *level) return record;
  }
  return nullptr;
}

// The comparison is strict: with extra gold of 0, 5 and 10 percent, a percent of 5 gives the
// record with 10.
VipDataPtr VipManager::getAddGoldBeginLevelVipData(int percent) const {
  for (const VipDataPtr& record : getAllVipData()) {
    if (record->getShopGoldAddPer() > percent) return record;
  }
  return std::make_shared<VipData>();
}

// ---- level and points ----

VipDataPtr VipManager::changeVipInfo(std::optional<int> level, std::optional<long long> points,
                                     std::optional<int> addLevel, std::optional<long long> addPoints) {
  // Kept as received, none included; the steps below use shown, which turns none and negative
  // levels into 0.
  currentLevel_ = level;
  const int shown = level.value_or(0) > 0 ? *level : 0;
  VipDataPtr record = getVipDataByLevel(std::max(shown, 1));
  if (!record) return nullptr;
  if (points) record->setIntegral(*points);
  current_ = record;
  // The first standing has nothing to be compared with, so it becomes the old standing and no rise
  // is marked. Without this branch a player who logs in at level 3 would count as risen from 0 to
  // 3.
  if (!oldLevel_ && dayGift_.is_null()) {
    askDayGift();
    oldLevel_ = shown;
    oldMaxIntegral_ = record->getMaxIntegral();
    oldIntegral_ = record->getIntegral();
    return record;
  }
  const int old = oldLevel_.value_or(0);
  // A drop is not animated: the old level follows at once, and a rise still waiting to be shown is
  // withdrawn.
  if (shown < old) {
    askDayGift();
    oldLevel_ = shown;
    canLevelUp_ = false;
    oldMaxIntegral_ = record->getMaxIntegral();
    oldIntegral_ = record->getIntegral();
  } else if (shown > old) {
    // The old level stays until the level-up effect has shown the rise.
    canLevelUp_ = true;
    askDayGift();
  }
  const long long gained = addPoints.value_or(0);
  // On a level rise the bar starts from the points before the gain, against the new level's
  // threshold: 320 points with 50 gained give 270.
  if (addLevel.value_or(0) > 0) {
    sendMsg(kDidResponseVipAddLevel, pf::Table{{"addlevel", *addLevel}});
    oldMaxIntegral_ = record->getMaxIntegral();
    oldIntegral_ = record->getIntegral() - gained;
  }
  if (gained > 0) {
    upAddIntegral_ = gained;
    if (addLevel.value_or(0) <= 0) {
      // A gain within a level fills the bar towards the next one, so at level 2 the maximum is
      // level 3's threshold. Where no next record exists, the level's own threshold serves.
      const VipDataPtr next = getVipDataByLevel(shown + 1);
      oldMaxIntegral_ = (next ? next : record)->getMaxIntegral();
      oldIntegral_ = record->getIntegral() - gained;
    }
  }
  return record;
}

// Clearing the old level and the day gift together is what makes the next changeVipInfo treat its
// values as a first standing.
void VipManager::clearOldLocalData() {
  print_manager("VipManager:clearOldLocalData");
  oldLevel_.reset();
  dayGift_ = nullptr;
  current_.reset();
  currentLevel_ = 0;
  hasDayGift_ = false;
  canLevelUp_ = false;
  oldIntegral_ = oldMaxIntegral_ = upAddIntegral_ = 0;
}

void VipManager::onPointPush(const pf::Table& pushed) {
  if (pushed.is_object() && !pushed.empty()) {
    const auto addLevel = pf::TableReader::fieldAs<int>(pushed, "addVipLevel");
    changeVipInfo(pf::TableReader::fieldAs<int>(pushed, "vipLevel"), pf::TableReader::fieldAs<long long>(pushed, "vipPoint"),
                  addLevel, pf::TableReader::fieldAs<long long>(pushed, "addVipPoint"));
    const auto uid = storedUid();
    // Relief amounts grow with the VIP level.
    if (addLevel.value_or(0) > 0 && uid) gMgr().getReliefManager()->requestReliefInfo(*uid);
    if (uid) gMgr().getUserManager()->requestUserInfo(*uid);
  }
  // Both go out even for an empty push, and after changeVipInfo, so listeners find the new
  // standing.
  sendMsg(kOnPublishVipLevelUp);
  sendMsg(kOnPublishVipPointChange);
}

// ---- day gift ----

bool VipManager::isOpenDayAward() {
  return gMgr().getOnlineParamManager()->getBoolValueWithVersionCode(kConfigVipOpenDayAward);
}

void VipManager::askDayGift() { requestVipDayGiftInfo(storedUid()); }

SendResult VipManager::requestVipDayGiftInfo(std::optional<std::int64_t> uid) {
  if (!uid) return {false, "参数错误"};
  return sendToGameServer<RequestVipDayGiftInfo>(*this, pf::Table{{"uid", *uid}}, &VipManager::onDayGiftInfo);
}

SendResult VipManager::requestGetVipDayGift(std::optional<std::int64_t> uid) {
  if (!uid) return {false, "参数错误"};
  return sendToGameServer<RequestGetVipDayGift>(*this, pf::Table{{"uid", *uid}}, &VipManager::onGetDayGift);
}

void VipManager::onDayGiftInfo(RequestBase& answer, const pf::Table& sent) {
  const int code = answer.getCode();
  const pf::Table& data = answer.getResponseTable();
  if (code == NetCode::OK) {
    if (data.is_object() && !data.empty()) {
      dayGift_ = pf::TableReader::field(data, "items");
      hasDayGift_ = isOpenDayAward() && data.value("hasAward", false) == true;
      unreadNum_ = 1;
      setRedDot(hasDayGift_);
    }
    // The uid comes from the sent package, so the mark belongs to the account that asked, even if
    // another is stored by now.
    const auto uid = pf::TableReader::fieldAs<std::int64_t>(sent, "uid");
    setTodayValue(std::string(kTodayDidVipGetGiftInfo) + (uid ? std::to_string(*uid) : std::string()), true);
  }
  sendMsg(kDidResponseVipDayGiftInfo, pf::Table{{"code", code}, {"data", data}});
}

void VipManager::onGetDayGift(RequestBase& answer, const pf::Table&) {
  const int code = answer.getCode();
  // The pointer form of any_cast gives null instead of throwing when the model is empty or of
  // another type; the message then carries an empty table.
  const auto* built = std::any_cast<AwardDataPtr>(&answer.getResponseModel());
  const AwardDataPtr award = built ? *built : nullptr;
  if (code == NetCode::OK) {
    hasDayGift_ = false;
    setRedDot(false);
  }
  sendMsg(kDidResponseGetVipDayGift, pf::Table{{"code", code}, {"data", award ? award->toTable() : pf::Table()}});
}

void VipManager::didChangeDay() {
  if (isOpenDayAward()) askDayGift();
}

// ---- red dot and hooks ----

bool VipManager::getIsHasUnread() { return gMgr().getLoginManager()->getIsLogin() && unread_; }

// The message carries no value and goes out even when nothing changed; getIsHasUnread gives the
// state, and it also demands a login.
void VipManager::setRedDot(bool on) {
  unread_ = on;
  sendMsg(kDidVipIsHasUnread);
}

void VipManager::initPublishListener() {
  // Without this a second call would add a second listener, and one push would be handled twice.
  clearPublishListener();
  publisherArr_.push_back(
      std::make_shared<PublishVipPointChange>([this](PublishBase& push) { onPointPush(push.getResponseTable()); }));
}

// ---- seams ----

void VipManager::setVipDataList(const std::map<int, VipData>& levels) {
  // Filling records_ here keeps the tables from being read until reloadConfig. The map key
  // overrides the level inside the record, and the map's ascending order is the level order
  // getAddGoldBeginLevelVipData relies on.
  records_.emplace();
  for (const auto& [level, record] : levels) {
    auto copy = std::make_shared<VipData>(record);
    copy->setLevel(level);
    records_->push_back(copy);
  }
}

void VipManager::setCurrentVip(int level, long long points) {
  currentLevel_ = level;
  current_ = getVipDataByLevel(std::max(level, 1));
  if (current_) current_->setIntegral(points);
}

void VipManager::setOldVip(std::optional<int> level, long long points, long long threshold) {
  oldLevel_ = level;
  oldIntegral_ = points;
  oldMaxIntegral_ = threshold;
}

}  // namespace mj
