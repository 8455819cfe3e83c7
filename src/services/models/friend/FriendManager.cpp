/*
 * Keeps the friend and applicant lists in step with the game server and tells the rest of the
 * client about answers and pushes by messages. A request method checks its parameters and sends;
 * its handler later applies the answer and passes it on as a response event, failures included.
 * Pushes arrive through the handlers that initPublishListener registers. The unread totals are
 * stored figures that updateIsHasUnread recounts. An accepted application takes a longer way: its
 * uid waits in acceptedApplications_ until a friend list contains that player.
 */
#include "services/models/friend/FriendManager.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/models/item/AwardData.h"
#include "services/models/login/LoginManager.h"
#include "services/models/st/STManager.h"
#include "services/network/NetCode.h"
#include "services/network/PublishBase.h"
#include "services/network/publish/friend/FriendPublishes.h"
#include "services/network/request/friend/FriendRequests.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKData.h"
#include "platform/base/Json.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

using pf::TableReader;

std::optional<std::int64_t> uidIn(const pf::Table& data, const char* key) {
  return TableReader::fieldAs<std::int64_t>(data, key);
}

pf::Table answerEvent(RequestBase& answer, pf::Table data) {
  return pf::Table{{"data", std::move(data)}, {"code", answer.getCode()}};
}

// The first record of that uid; the last one when `last` is set.
std::vector<FriendDataPtr>::iterator findUid(std::vector<FriendDataPtr>& list, std::int64_t uid, bool last = false) {
  auto same = [uid](const FriendDataPtr& record) { return record && record->getUid() == uid; };
  if (!last) return std::find_if(list.begin(), list.end(), same);
  auto found = std::find_if(list.rbegin(), list.rend(), same);
  // base() points one past the match: for a match at index 1 of three records it stands at index
  // 2, and prev steps back to 1.
  return found == list.rend() ? list.end() : std::prev(found.base());
}

FriendDataPtr takeUid(std::vector<FriendDataPtr>& list, std::int64_t uid, bool last = false) {
  auto found = findUid(list, uid, last);
  if (found == list.end()) return nullptr;
  // The shared pointer is copied before erase, which drops the list's own hold on the record.
  FriendDataPtr record = *found;
  list.erase(found);
  return record;
}

}  // namespace

std::optional<std::int64_t> FriendManager::ownUid() {
  const auto uid = TableReader::fieldAs<std::int64_t>(VKData(), kUid);
  // A stored uid of 0 or less counts as none, so the requests that need the player's own uid are
  // refused instead of sent.
  return uid && *uid > 0 ? uid : std::nullopt;
}

std::vector<FriendDataPtr> FriendManager::recordsOf(const pf::Table& players) {
  std::vector<FriendDataPtr> records;
  if (!players.is_array()) return records;
  for (const pf::Table& player : players) {
    // Entries that are not tables give no record and are left out, so the lists filled from here
    // hold no null pointers.
    if (FriendDataPtr record = FriendData::create(player)) records.push_back(std::move(record));
  }
  return records;
}

void FriendManager::initPublishListener() {
  clearPublishListener();
  // The null shared_ptr passed as publish only carries a type: element_type names the push class
  // to create, and the pointer is never followed. The handlers hold this, so the listeners must
  // not fire after the manager is gone.
  auto listen = [this](auto publish, auto handler) {
    using Publish = typename decltype(publish)::element_type;
    publisherArr_.push_back(std::make_shared<Publish>([handler](PublishBase& push) { handler(push); }));
  };
  listen(std::shared_ptr<PublishFriendStatus>(), [this](PublishBase& p) { onPublishFriendStatus(p.getResponseTable()); });
  listen(std::shared_ptr<PublishFriendApplyAdd>(),
         [this](PublishBase& p) { onPublishFriendApplyAdd(p.getResponseModelAs<FriendDataPtr>()); });
  listen(std::shared_ptr<PublishFriendDealApplyAdd>(),
         [this](PublishBase& p) { onPublishFriendDealApplyAdd(p.getResponseTable()); });
  listen(std::shared_ptr<PublishFriendDelete>(), [this](PublishBase& p) { onPublishFriendDelete(p.getResponseTable()); });
  listen(std::shared_ptr<PublishFriendSendMessage>(),
         [this](PublishBase& p) { onPublishFriendSendMessage(p.getResponseTable()); });
}

// Clears the mark set by onFriendGetShareReward, so yesterday's reward does not count for the new
// day.
void FriendManager::didChangeDay() { setTodayValue(kIsTodayDidGetedShareReward, false); }

FriendDataPtr FriendManager::getFriendDataByUid(std::int64_t uid) const {
  auto& list = const_cast<std::vector<FriendDataPtr>&>(friends_);
  auto found = findUid(list, uid);
  return found == list.end() ? nullptr : *found;
}

FriendDataPtr FriendManager::delFriendDataByUid(std::int64_t uid) { return takeUid(friends_, uid); }

int FriendManager::getOnlineFriendCount() const {
  return static_cast<int>(std::count_if(friends_.begin(), friends_.end(), [](const auto& f) { return f->getOnline(); }));
}

FriendDataPtr FriendManager::getApplyerByUid(std::int64_t uid) const {
  auto& list = const_cast<std::vector<FriendDataPtr>&>(applicants_);
  auto found = findUid(list, uid);
  return found == list.end() ? nullptr : *found;
}

FriendDataPtr FriendManager::delApplyerByUid(std::int64_t uid) { return takeUid(applicants_, uid); }

std::optional<int> FriendManager::getUnreadFriendMessageNumByUid(std::int64_t uid) const {
  auto found = unreadByUid_.find(uid);
  return found == unreadByUid_.end() ? std::nullopt : std::optional<int>(found->second);
}

bool FriendManager::getIsHasUnread() { return gMgr().getLoginManager()->getIsLogin() && hasUnread_; }

// Recounts everything from the lists: 2 applicants and two friends, one with 3 unread messages and
// one without a count, give 2 + 3 + 0 = 5. Call it after changing the applicants, the friends or a
// count, because the getters return the stored figures.
void FriendManager::updateIsHasUnread() {
  unreadApplicants_ = static_cast<int>(applicants_.size());
  unreadMessages_ = 0;
  // Counts of players who are no longer friends stay kept but do not show.
  for (const FriendDataPtr& record : friends_) unreadMessages_ += getUnreadFriendMessageNumByUid(record->getUid()).value_or(0);
  unreadTotal_ = unreadApplicants_ + unreadMessages_;
  hasUnread_ = unreadTotal_ > 0;
  // Sent after all figures are stored, so a listener that reads them gets the new ones.
  sendMsg(kDidUpdateUnread);
}

// Fields are applied one by one: one missing from the push leaves the record's value as it was, so
// a push may carry just the uid and the status.
void FriendManager::changeFriendOnlineStatus(const pf::Table& fields) {
  const auto uid = uidIn(fields, "uid");
  FriendDataPtr record = uid ? getFriendDataByUid(*uid) : nullptr;
  if (!record) return;
  if (const auto online = TableReader::fieldAs<bool>(fields, "online")) record->setOnline(*online);
  if (const auto status = TableReader::fieldAs<int>(fields, "status")) {
    record->setStatus(*status);
    // Any status but kFreeing ends the invite countdown, so a friend who has become busy no longer
    // shows as invited.
    if (*status != kFreeing) record->stopTickInviteTime();
  }
  if (const auto nickname = TableReader::fieldAs<std::string>(fields, "nickname")) record->setNickname(*nickname);
  if (const auto icon = TableReader::fieldAs<std::string>(fields, "icon")) record->setIcon(*icon);
  if (const auto title = TableReader::fieldAs<int>(fields, "title")) record->setTitleId(*title);
  if (const auto worn = TableReader::fieldAs<int>(fields, "newtitle")) record->setNewtitle(*worn);
  if (const auto sex = TableReader::fieldAs<int>(fields, "sex")) record->setSex(*sex);
  if (const auto level = TableReader::fieldAs<int>(fields, "lv")) record->setLevel(*level);
  if (const auto arenaLv = TableReader::fieldAs<int>(fields, "arenaLv")) record->setArenaLv(*arenaLv);
  if (const auto gold = TableReader::fieldAs<long long>(fields, "gold")) record->setGold(*gold);
}

SendResult FriendManager::requestFriendList() {
  print_manager("FriendManager:requestFriendList");
  const auto uid = ownUid();
  if (!uid) return {false, kBadParameters};
  return sendToGameServer<RequestFriendList>(*this, pf::Table{{"uid", *uid}}, &FriendManager::onFriendList);
}

void FriendManager::onFriendList(RequestBase& answer, const pf::Table&) {
  std::vector<FriendDataPtr> accepted;
  if (answer.getCode() == NetCode::OK) {
    const pf::Table data = answer.getResponseTable();
    friendMaxLimit_ = TableReader::fieldOr(data, "maxLimit", 0);
    friends_ = recordsOf(TableReader::field(data, "players"));
    // The loop walks a copy, because a call made inside it that changes friends_ would invalidate
    // the iterators.
    const std::vector<FriendDataPtr> listed = friends_;
    for (const FriendDataPtr& record : listed) {
      requestFriendPullMessage(record->getUid());
      // erase returns 1 for a uid noted by onPublishFriendDealApplyAdd, so each acceptance is
      // announced once; a uid not in this list stays noted for a later one.
      if (acceptedApplications_.erase(record->getUid()) > 0) accepted.push_back(record);
    }
  }
  if (!accepted.empty()) {
    pf::Table players = pf::Table::array();
    for (const FriendDataPtr& record : accepted) players.push_back(record->toTable());
    sendMsg("hasDidThroughApplyPlayer", BusPayload(pf::Table{{"data", players}}, accepted));
  }
  sendMsg("responseFriendList", answerEvent(answer, answer.getResponseTable()));
}

SendResult FriendManager::requestFriendApplyList() {
  print_manager("FriendManager:requestFriendApplyList");
  const auto uid = ownUid();
  if (!uid) return {false, kBadParameters};
  return sendToGameServer<RequestFriendApplyList>(*this, pf::Table{{"uid", *uid}}, &FriendManager::onFriendApplyList);
}

void FriendManager::onFriendApplyList(RequestBase& answer, const pf::Table&) {
  if (answer.getCode() == NetCode::OK) {
    const pf::Table data = answer.getResponseTable();
    applyMaxLimit_ = TableReader::fieldOr(data, "maxLimit", 0);
    applicants_ = recordsOf(TableReader::field(data, "players"));
    updateIsHasUnread();
  }
  sendMsg("responseFriendApplyList", answerEvent(answer, answer.getResponseTable()));
}

SendResult FriendManager::requestFriendSearch(std::optional<std::int64_t> uid) {
  if (!uid) return {false, kBadParameters};
  return sendToGameServer<RequestFriendSearch>(*this, pf::Table{{"uid", *uid}}, &FriendManager::onFriendSearch);
}

void FriendManager::onFriendSearch(RequestBase& answer, const pf::Table&) {
  // any_cast on a pointer gives nullptr, not an exception, when the answer holds another type;
  // that case and an answer without a player both send null data.
  const auto* found = std::any_cast<FriendSearchAnswer>(&answer.getResponseModel());
  if (!found || !found->playerData) {
    sendMsg("responseFriendSearch", answerEvent(answer, pf::Table()));
    return;
  }
  pf::Table data{{"playerData", found->playerData->toTable()}, {"applying", found->applying}, {"friend", found->friendState}};
  sendMsg("responseFriendSearch", BusPayload(answerEvent(answer, std::move(data)), *found));
}

SendResult FriendManager::requestFriendDetailInfo(std::optional<std::int64_t> uid) {
  if (!uid) return {false, kBadParameters};
  return sendToGameServer<RequestFriendDetailInfo>(*this, pf::Table{{"uid", *uid}}, &FriendManager::onFriendDetailInfo);
}

void FriendManager::onFriendDetailInfo(RequestBase& answer, const pf::Table&) {
  const auto* model = std::any_cast<FriendDataPtr>(&answer.getResponseModel());
  FriendDataPtr record = model ? *model : nullptr;
  sendMsg("responseFriendDetailInfo", BusPayload(answerEvent(answer, record ? record->toTable() : pf::Table()), record));
}

SendResult FriendManager::requestFriendDelete(std::optional<std::int64_t> uid) {
  if (!uid) return {false, kBadParameters};
  return sendToGameServer<RequestFriendDelete>(*this, pf::Table{{"uid", *uid}}, &FriendManager::onFriendDelete);
}

void FriendManager::onFriendDelete(RequestBase& answer, const pf::Table& sent) {
  const std::int64_t uid = uidIn(sent, "uid").value_or(0);
  // The statistics need the intimacy, so the record is read before it is taken out below. Refused
  // deletions are reported too, as long as the uid is still a friend.
  if (FriendDataPtr record = getFriendDataByUid(uid)) {
    gMgr().getSTManager()->stFriendDeleteResult(record->getIntimacy(), answer.getCode());
  }
  if (answer.getCode() == NetCode::OK) {
    delFriendDataByUid(uid);
    updateIsHasUnread();
  }
  sendMsg("responseFriendDelete", answerEvent(answer, sent));
}

SendResult FriendManager::requestFriendApplyAdd(std::optional<std::int64_t> touid, const std::string& nickname, bool isRobot) {
  const auto uid = ownUid();
  if (!uid || !touid) return {false, kBadParameters};
  // Counted when the request is made; onFriendApplyAdd then reports only the codes of refusals.
  gMgr().getSTManager()->stFriendApply(isRobot);
  pf::Table data{{"fromuid", *uid}, {"touid", *touid}, {"nickname", nickname}};
  return sendToGameServer<RequestFriendApplyAdd>(*this, std::move(data), &FriendManager::onFriendApplyAdd);
}

void FriendManager::onFriendApplyAdd(RequestBase& answer, const pf::Table& sent) {
  if (answer.getCode() != NetCode::OK) gMgr().getSTManager()->stFriendApplyResult(answer.getCode());
  sendMsg("responseFriendApplyAdd", answerEvent(answer, sent));
}

SendResult FriendManager::requestFriendDealApplyAdd(std::optional<std::int64_t> uid, const std::string& nickname, bool accept) {
  const auto own = ownUid();
  if (!own || !uid) return {false, kBadParameters};
  // touid is the applicant. onFriendDealApplyAdd reads him and the decision back from this sent
  // data, so those two keys must keep their names.
  pf::Table data{{"fromuid", *own}, {"touid", *uid}, {"nickname", nickname}, {"result", accept}};
  return sendToGameServer<RequestFriendDealApplyAdd>(*this, std::move(data), &FriendManager::onFriendDealApplyAdd);
}

void FriendManager::onFriendDealApplyAdd(RequestBase& answer, const pf::Table& sent) {
  if (answer.getCode() == NetCode::OK) {
    // The applicant leaves the list whether accepted or declined. With applicants 5 and 7,
    // accepting 5 leaves 7 and adds 5's record to the friends; a null pointer here means he was
    // already gone.
    FriendDataPtr applicant = delApplyerByUid(uidIn(sent, "touid").value_or(0));
    // The new friend keeps the applicant's values until the next friend list.
    if (applicant && TableReader::fieldOr(sent, "result", false)) addFriendData(applicant);
    updateIsHasUnread();
  }
  sendMsg("responseFriendDealApplyAdd", answerEvent(answer, sent));
}

SendResult FriendManager::requestFriendGetShareReward() {
  const auto uid = ownUid();
  if (!uid) return {false, kBadParameters};
  OnlineParamManager* params = gParamsManager();
  // Without a parameter manager the value is the text "[]", which is decoded below to an empty
  // array and so refused. Text that does not decode becomes null and fails the same check.
  const pf::Table value = params ? params->getNormalValue(kConfigShareAward) : pf::Table("[]");
  pf::Table items = value;
  if (value.is_string()) {
    auto decoded = pf::readJson(value.get<std::string>());
    items = decoded ? decoded.value() : pf::Table();
  }
  if (!items.is_array() || items.empty()) return {false, kNoShareAward};
  pf::Table data{{"uid", *uid}, {"items", items}};
  return sendToGameServer<RequestFriendGetShareReward>(*this, std::move(data), &FriendManager::onFriendGetShareReward);
}

void FriendManager::onFriendGetShareReward(RequestBase& answer, const pf::Table& sent) {
  std::shared_ptr<AwardData> award;
  // Stays null on a failure, and award with it, so listeners must check before showing anything.
  pf::Table granted;
  if (answer.getCode() == NetCode::OK) {
    setTodayValue(kIsTodayDidGetedShareReward, true);
    // The award shown is what the server gave; an answer that names no items gave what was asked.
    const pf::Table& given = answer.getResponseTable();
    granted = TableReader::isFilled(given, "items") ? pf::Table{{"items", given["items"]}} : sent;
    award = AwardData::create(granted);
  } else if (answer.getCode() == NetCode::USR::ALREADY_GET_SHARED_AWARD) {
    // The server says the reward was already taken, so both local marks are brought into line, but
    // no award is passed on.
    setTodayValue(kIsTodayDidShared, true);
    setTodayValue(kIsTodayDidGetedShareReward, true);
  }
  sendMsg("responseFriendGetShareReward", BusPayload(answerEvent(answer, granted), award));
}

void FriendManager::onPublishFriendStatus(const pf::Table& data) {
  changeFriendOnlineStatus(data);
  sendMsg("onPublishFriendStatus", pf::Table{{"data", data}});
}

void FriendManager::onPublishFriendApplyAdd(const FriendDataPtr& applicant) {
  if (applicant) {
    // An applicant who applies again is moved, not doubled: with 5 and 7 waiting, a new push from
    // 5 gives 7, 5 with the fresh record.
    takeUid(applicants_, applicant->getUid(), true);
    applicants_.push_back(applicant);
    updateIsHasUnread();
  }
  sendMsg("onPublishFriendApplyAdd", BusPayload(pf::Table{{"data", applicant ? applicant->toTable() : pf::Table()}}, applicant));
}

void FriendManager::onPublishFriendDealApplyAdd(const pf::Table& data) {
  if (data.is_object()) {
    const bool accepted = TableReader::fieldOr(data, "result", false);
    gMgr().getSTManager()->stFriendApplyResult(accepted);
    // A declined application needs no new list, and an acceptance without fromuid gives no uid to
    // look for in one.
    if (const auto from = uidIn(data, "fromuid"); accepted && from) {
      // Noted before the request so that onFriendList can find it. The announcement waits for the
      // record that comes with the list; if the request is refused or fails, the uid stays for the
      // next list.
      acceptedApplications_.insert(*from);
      requestFriendList();
    }
  }
  sendMsg("onPublishFriendDealApplyAdd", pf::Table{{"data", data}});
}

void FriendManager::onPublishFriendDelete(const pf::Table& data) {
  // The chat records and the unread count of the removed friend stay.
  if (const auto uid = uidIn(data, "uid")) {
    delFriendDataByUid(*uid);
    // The count kept for this player no longer adds to the total, as the recount goes through
    // friends_ only.
    updateIsHasUnread();
  }
  sendMsg("onPublishFriendDelete", pf::Table{{"data", data}});
}

}  // namespace mj
