/*
 * Keeps one shared record per achievement, built from the config table, and lays the player's
 * progress and claims over it. The dictionary and the list point at the same records, so a change
 * through either shows in both. Progress lists, claim answers and pushes update those records and
 * the unread flag, then reach listeners as bus events. The dictionary, list and tabs are built on
 * first use.
 */
#include "services/models/achievement/AchievementManager.h"

#include "services/ManagerRegistry.h"
#include "services/configs/fromExcel/AchievementConfigs.h"
#include "services/models/item/AwardData.h"
#include "services/models/login/LoginManager.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/network/NetCode.h"
#include "services/network/publish/user/UserPublishes.h"
#include "services/network/request/profile/ProfileRequests.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

std::optional<std::int64_t> storedUid() { return pf::TableReader::fieldAs<std::int64_t>(VKData(), kUid); }

int oldStyleTitle() {
  const auto& user = gMgr().getUserManager()->getUserData();
  return user ? user->getTitleId() : 0;
}

// The entries of a list of {id, progress, done}; nothing for a missing or empty list.
std::vector<AchievementDataPtr> entriesOf(const pf::Table& list) {
  std::vector<AchievementDataPtr> entries;
  if (!list.is_array()) return entries;
  for (const pf::Table& entry : list) {
    if (auto record = AchievementData::create(entry)) entries.push_back(std::move(record));
  }
  return entries;
}

// No records give a null table, not an empty array, so listeners must expect null `data`.
pf::Table tablesOf(const std::vector<AchievementDataPtr>& records) {
  if (records.empty()) return pf::Table();
  pf::Table out = pf::Table::array();
  for (const auto& record : records) out.push_back(record->toTable());
  return out;
}

}  // namespace

void AchievementManager::init() {
  ManagerBase::init();
  // The dictionary is kept, since it comes from the config; the next read rebuilds the list from
  // it and zeroes progress and claims.
  list_.reset();
  isHasUnread_ = false;
}

void AchievementManager::initPublishListener() {
  // Clearing first keeps a repeated call from handling each push twice.
  clearPublishListener();
  publisherArr_.push_back(
      std::make_shared<PublishAchievement>([this](PublishBase& push) { onPush(push.getResponseTable()); }));
}

void AchievementManager::reloadConfig() {
  // Order matters: the table is reloaded before the dictionary is rebuilt from it, and the list is
  // dropped because it still points at the old records. The new records carry no progress, hence
  // the request.
  AchievementConfig().reload();
  dict_.reset();
  getAchievementDataConfigDict();
  list_.reset();
  requestAchievementInfo(storedUid());
}

const AchievementManager::Dict& AchievementManager::getAchievementDataConfigDict() {
  if (!dict_) {
    dict_.emplace();
    for (const pf::Table& row : AchievementConfig().get().rows()) {
      // When an id repeats, the last row wins.
      if (auto record = AchievementData::create(row)) (*dict_)[record->getId()] = std::move(record);
    }
  }
  return *dict_;
}

AchievementDataPtr AchievementManager::getAchievementDataWithId(std::optional<int> id) {
  if (!id) return nullptr;
  const Dict& dict = getAchievementDataConfigDict();
  const auto it = dict.find(*id);
  return it == dict.end() ? nullptr : it->second;
}

const AchievementManager::List& AchievementManager::getAllAchievementData() {
  if (!list_) initAllAchievementData();
  return *list_;
}

// Resets progress and claims on every call, not just the first, so the server's entries have to be
// applied afterwards.
void AchievementManager::initAllAchievementData() {
  if (!list_) {
    list_.emplace();
    for (const auto& [id, record] : getAchievementDataConfigDict()) list_->push_back(record);
  }
  const int title = oldStyleTitle();
  for (const auto& record : *list_) {
    record->setIsDone(false);
    record->setProgress(0);
    if (record->getId() == title) record->setIsUsed(true);
  }
}

void AchievementManager::updateAchievementWithList(const pf::Table& list) { takeProgress(list); }

// Treats the list as a full snapshot. If its only entry is id 3 with progress 5, record 3 gets 5
// and all others end at 0 and unclaimed; a null list resets everything. Ids the config lacks are
// skipped.
void AchievementManager::takeProgress(const pf::Table& list) {
  initAllAchievementData();
  for (const auto& entry : entriesOf(list)) {
    if (auto record = getAchievementDataWithId(entry->getId())) {
      record->setIsDone(entry->getIsDone());
      record->setProgress(entry->getProgress());
    }
  }
  updateIsHasUnread();
}

void AchievementManager::updateIsHasUnread() {
  bool found = false;
  for (const auto& record : getAllAchievementData()) {
    // An unclaimed record with reward lines at 10 of 10 counts. One hit is enough, as `unreadNum_`
    // is 1 or 0 and not a total.
    if (!record->getIsDone() && record->getItemDataArr() && record->isReward()) {
      found = true;
      break;
    }
  }
  unreadNum_ = found ? 1 : 0;
  setIsHasUnread(found);
}

// Reads false without a login, whatever the stored flag says.
bool AchievementManager::getIsHasUnread() const { return gMgr().getLoginManager()->getIsLogin() && isHasUnread_; }

// The event goes out even when the flag keeps its value.
void AchievementManager::setIsHasUnread(bool flag) {
  isHasUnread_ = flag;
  sendMsg(kUnreadEvent);
}

void AchievementManager::addNewAchievement(const AchievementDataPtr& record) {
  if (!record) return;
  if (!newAchievements_) newAchievements_.emplace();
  List& queue = *newAchievements_;
  for (auto it = queue.begin(); it != queue.end(); ++it) {
    if ((*it)->getId() == record->getId()) return;
    // The queue ascends by id, so no duplicate can follow a larger id: adding 7 to 2, 5, 9 puts it
    // before 9. The insert may invalidate `it`, so the loop must end here.
    if ((*it)->getId() > record->getId()) {
      queue.insert(it, record);
      return;
    }
  }
  queue.push_back(record);
}

// A missing id leaves the marks alone; an id that matches no record clears them all.
void AchievementManager::updateUserTitleId(std::optional<int> titleId) {
  if (!titleId) return;
  for (const auto& record : getAllAchievementData()) record->setIsUsed(record->getId() == *titleId);
}

std::optional<AchievementManager::List> AchievementManager::getAchievementDataArrWithTypeList(const pf::Table& typeList) {
  // No value means an empty question or no achievements at all; an empty list means that no record
  // has a wanted type.
  if (!typeList.is_array() || typeList.empty() || getAllAchievementData().empty()) return std::nullopt;
  List found;
  for (const auto& record : getAllAchievementData()) {
    for (const pf::Table& type : typeList) {
      if (type.is_number() && type.get<int>() == record->getType()) {
        found.push_back(record);
        // Keeps a type listed twice from adding the record twice.
        break;
      }
    }
  }
  return found;
}

const std::vector<AchievementTabDataPtr>& AchievementManager::getTabDataArr() {
  // This cache is separate from the achievement records, and reloadConfig does not drop it.
  if (!tabs_) {
    tabs_.emplace();
    for (const pf::Table& row : AchievementTabConfig().get().rows()) {
      tabs_->push_back(ModelBase::create<AchievementTabData>(row));
    }
  }
  return *tabs_;
}

AchievementTabDataPtr AchievementManager::getTabDataWithId(int tid) {
  for (const auto& tab : getTabDataArr()) {
    if (tab->getTId() == tid) return tab;
  }
  return nullptr;
}

void AchievementManager::updateAchievementInfo(const pf::Table& achievements) {
  takeProgress(achievements);
  // The same event and shape as onInfo sends, so listeners need not tell the two apart.
  sendMsg(kInfoEvent, pf::Table{{"code", NetCode::OK}, {"data", tablesOf(entriesOf(achievements))}});
}

SendResult AchievementManager::requestAchievementInfo(std::optional<std::int64_t> uid) {
  if (!uid) return {false, kBadParameter};
  return sendToGameServer<RequestAchievementInfo>(*this, pf::Table{{"uid", *uid}}, &AchievementManager::onInfo);
}

void AchievementManager::onInfo(RequestBase& answer, const pf::Table&) {
  const int code = answer.getCode();
  // The answer's entries, as the request built them.
  const auto* built = std::any_cast<std::vector<AchievementDataPtr>>(&answer.getResponseModel());
  // The pointer form of any_cast gives null for another type, which leaves `list` null instead of
  // throwing.
  const pf::Table list = built ? tablesOf(*built) : pf::Table();
  // A failed answer leaves the records as they were, but listeners still get its code.
  if (code == NetCode::OK) takeProgress(list);
  sendMsg(kInfoEvent, pf::Table{{"code", code}, {"data", list}});
}

SendResult AchievementManager::requestAchievementAward(std::optional<std::int64_t> uid, std::optional<int> id) {
  if (!uid || !id) return {false, kBadParameter};
  const int claimed = *id;
  // The callback carries the id so that onAward can find the claimed record, and holds a plain
  // `this`, so the manager must outlive the request.
  auto request = std::make_shared<RequestAchievementAward>(pf::Table{{"uid", *uid}, {"id", claimed}},
                                                           [this, claimed](RequestBase& answer) { onAward(answer, claimed); });
  return gSocketClient().sendGameServer(request);
}

void AchievementManager::onAward(RequestBase& answer, int id) {
  const int code = answer.getCode();
  const auto* built = std::any_cast<AwardDataPtr>(&answer.getResponseModel());
  const AwardDataPtr award = built ? *built : nullptr;
  if (code == NetCode::OK) {
    // Marked before the recount, or the reward just claimed would still count as unread.
    if (auto record = getAchievementDataWithId(id)) record->setIsDone(true);
    updateIsHasUnread();
  }
  sendMsg(kAwardEvent, BusPayload(pf::Table{{"code", code}, {"id", id}, {"data", award ? award->toTable() : pf::Table()}}, award));
}

void AchievementManager::onPush(const pf::Table& data) {
  AchievementDataPtr record;
  const bool hasData = data.is_object() && !data.empty();
  if (hasData) {
    record = getAchievementDataWithId(pf::TableReader::fieldAs<int>(data, "id"));
    if (record) {
      // Progress is raised to the goal so that isReward holds at once, without waiting for a new
      // progress list.
      record->setProgress(record->getMaxProgress());
      addNewAchievement(record);
    }
    // Set even when the id is unknown or the record has no reward; the next updateIsHasUnread
    // recomputes it.
    setIsHasUnread(true);
  }
  sendMsg(kPushEvent, BusPayload(pf::Table{{"data", record ? record->toTable() : pf::Table()}}, record));
}

}  // namespace mj
