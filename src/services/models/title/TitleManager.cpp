/*
 * Builds the title records from configuration on first use and derives their red points from the
 * achievement records. An achievement unread event starts the count: first each title's claimable
 * achievements, then the sum over all titles, which is announced with kUnreadEvent. A title push
 * takes a separate path: it sets the current title, queues the reported ids and is announced with
 * kPushEvent.
 */
#include "services/models/title/TitleManager.h"

#include "services/ManagerRegistry.h"
#include "services/configs/fromExcel/TitleConfig.h"
#include "services/models/achievement/AchievementManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/user/UserData.h"
#include "services/network/publish/user/UserPublishes.h"
#include "services/utils/MsgManager.h"
#include "platform/base/TableReader.h"

namespace mj {

void TitleManager::init() {
  ManagerBase::init();
  isHasUnread_ = false;
}

void TitleManager::initEventListener() {
  ManagerBase::initEventListener();
  // Title points depend on achievement states, so each achievement unread event recounts them.
  regMsg(this, [this](const std::string&, const BusPayload&) { reloadAchievementUnread(); },
         AchievementManager::kUnreadEvent);
}

void TitleManager::initPublishListener() {
  // Clearing first keeps a repeated call from adding a second handler for the same push.
  clearPublishListener();
  publisherArr_.push_back(std::make_shared<PublishTitle>([this](PublishBase& push) { onPush(push.getResponseTable()); }));
}

void TitleManager::reloadConfig() {
  TitleConfig().reload();
  // The fresh records carry no red points, so the totals below go back to zero with them until the
  // next recount.
  titles_.reset();
  getTitleDataArr();
  isHasUnread_ = false;
  unreadNum_ = 0;
}

std::vector<TitleDataPtr>& TitleManager::getTitleDataArr() {
  if (!titles_) {
    // Created before the loop, so a table without usable rows still counts as built and is not
    // read again.
    titles_.emplace();
    for (const pf::Table& row : TitleConfig().get().rows()) {
      if (auto title = TitleData::create(row)) titles_->push_back(std::move(title));
    }
  }
  return *titles_;
}

TitleDataPtr TitleManager::getTitleDataById(int id) {
  for (const auto& title : getTitleDataArr()) {
    if (title->getId() == id) return title;
  }
  return nullptr;
}

int TitleManager::getDefaultTid() {
  const auto& titles = getTitleDataArr();
  return titles.empty() ? 0 : titles.front()->getId();
}

bool TitleManager::isExistAchievementId(int achievementId) {
  for (const auto& title : getTitleDataArr()) {
    for (int id : title->getAchievements()) {
      if (id == achievementId) return true;
    }
  }
  return false;
}

std::vector<AchievementDataPtr> TitleManager::getTitleAchievementDataList(int titleId) {
  std::vector<AchievementDataPtr> records;
  const auto title = getTitleDataById(titleId);
  if (!title) return records;
  auto achievements = gMgr().getAchievementManager();
  for (int id : title->getAchievements()) {
    // Ids without an achievement record are left out, so the result can be shorter than the
    // title's own list.
    if (auto record = achievements->getAchievementDataWithId(id)) records.push_back(std::move(record));
  }
  return records;
}

void TitleManager::updateTabRedPoint() {
  for (const auto& title : getTitleDataArr()) {
    int count = 0;
    for (const auto& record : getTitleAchievementDataList(title->getId())) {
      if (record->isHasRewardRedPoint()) ++count;
    }
    // Three achievements with two claimable give a count of 2 and a shown point; none claimable
    // clears both.
    title->setRedPointNum(count);
    title->setIsHasTabRedPoint(count > 0);
  }
}

// Relies on the counts that updateTabRedPoint stored in the titles, so that must run first. Titles
// with 2, 0 and 1 claimable achievements give a total of 3.
void TitleManager::updateIsHasUnread() {
  bool flag = false;
  int count = 0;
  for (const auto& title : getTitleDataArr()) {
    if (!title->getIsHasTabRedPoint()) continue;
    flag = true;
    count += title->getRedPointNum();
  }
  isHasUnread_ = flag;
  unreadNum_ = count;
  sendMsg(kUnreadEvent);
}

void TitleManager::reloadAchievementUnread() {
  updateTabRedPoint();
  updateIsHasUnread();
}

// Without a login the answer is no, but the stored flag stays as it was.
bool TitleManager::getIsHasUnread() const { return gMgr().getLoginManager()->getIsLogin() && isHasUnread_; }

std::string TitleManager::getTitleNameById(int id) {
  const auto title = getTitleDataById(id);
  return title ? title->getName() : kNoTitleName;
}

std::string TitleManager::getTitleIconUrlById(int id) {
  const auto title = getTitleDataById(id);
  return title ? title->getIconUrl() : "";
}

// Keeps the queue ascending and free of duplicates: with 3 and 7 queued, 5 goes between them and a
// second 7 changes nothing.
void TitleManager::addNewTitle(int id) {
  if (!newTitles_) newTitles_.emplace();
  std::vector<int>& queue = *newTitles_;
  for (auto it = queue.begin(); it != queue.end(); ++it) {
    if (*it == id) return;
    if (*it > id) {
      queue.insert(it, id);
      return;
    }
  }
  queue.push_back(id);
}

void TitleManager::onPush(const pf::Table& data) {
  if (data.is_object() && !data.empty()) {
    const pf::Table& list = pf::TableReader::field(data, "title");
    if (list.is_array() && !list.empty()) {
      // Only the first id sets the current title, and an id missing from the table sets it to
      // null.
      if (list[0].is_number()) currTitle_ = getTitleDataById(list[0].get<int>());
      for (const pf::Table& id : list) {
        if (id.is_number()) addNewTitle(id.get<int>());
      }
    }
  }
  // Sent for an empty push as well, with null as its data.
  sendMsg(kPushEvent, pf::Table{{"data", data.is_object() && !data.empty() ? data : pf::Table()}});
}

}  // namespace mj
