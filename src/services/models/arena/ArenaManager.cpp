/*
 * Keeps the lobby's arena state and changes it mainly from answers to requests, server pushes and
 * the friend-status message on the bus. A handler first brings the stored state up to date and
 * then announces the event, so a listener that asks this manager sees the new values. Levels live
 * as shared records in one list; the current level points into that list, while the old level is a
 * separate copy, and the difference between the two is the change still to be shown. The level and
 * room tables are read at first use if initConfig has not filled them.
 */
#include "services/models/arena/ArenaManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "services/ManagerRegistry.h"
#include "services/TableEngineHost.h"
#include "services/configs/IdConfig.h"
#include "services/configs/fromExcel/ArenaConfig.h"
#include "services/configs/fromExcel/ArenaRoomListConfig.h"
#include "services/configs/fromExcel/GameParamsConfig.h"
#include "services/models/friend/FriendManager.h"
#include "services/models/st/STManager.h"
#include "services/network/NetCode.h"
#include "services/network/PublishBase.h"
#include "services/network/RequestBase.h"
#include "services/network/publish/arena/ArenaTeamPublishes.h"
#include "services/network/request/arena/ArenaRequests.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/Utils.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"

namespace mj {

namespace {

using pf::TableReader;

pf::Scheduler& scheduler() { return pf::Director::getInstance().getScheduler(); }

bool carries(const pf::Table& data) { return data.is_object() && !data.empty(); }

// Makes a new object, not a second pointer: updateArenaInfo changes the list's records in place,
// and the old level has to keep its former points.
ArenaLevelDataPtr copyOf(const ArenaLevelDataPtr& record) {
  return record ? std::make_shared<ArenaLevelData>(*record) : nullptr;
}

// The arena pushes name the player by uid; a text or a number may come.
std::optional<int> uidIn(const pf::Table& data, const char* key) { return TableReader::fieldAs<int>(data, key); }

}  // namespace

// The level-change timer captures this manager's raw pointer, so it must be cancelled before the
// object goes.
ArenaManager::~ArenaManager() { scheduler().unscheduleAllForTarget(this); }

void ArenaManager::init() {
  ManagerBase::init();
  defaultRoomId_ = TableReader::valueOr(getParamValue(kDefaultRoomId, 5031), 5031);
  // A missing or non-positive stored room falls back to the default, so defaultRoomId_ has to be
  // read first.
  const int stored = TableReader::fieldOr(VKData(), kSelectedRoomId, 0);
  selectedRoomId_ = stored > 0 ? stored : defaultRoomId_;
}

void ArenaManager::initEventListener() {
  ManagerBase::initEventListener();
  regMsg(this, [this](const std::string&, const BusPayload& msg) { handleFriendStatus(msg); }, "onPublishFriendStatus");
}

void ArenaManager::initPublishListener() {
  // Clears before adding, so that a repeated call does not leave two listeners for one push.
  clearPublishListener();
  // Turns a member function into a push callback that hands it just the response table.
  auto passOn = [this](void (ArenaManager::*handler)(const pf::Table&)) {
    return [this, handler](PublishBase& push) { (this->*handler)(push.getResponseTable()); };
  };
  auto& pushes = publisherArr_;
  pushes.push_back(std::make_shared<PublishArenaLevelChange>(passOn(&ArenaManager::onPublishArenaLevelChange)));
  pushes.push_back(std::make_shared<PublishArenaInviteTeam>(passOn(&ArenaManager::onPublishArenaInviteTeam)));
  pushes.push_back(std::make_shared<PublishArenaDealInviteTeam>(passOn(&ArenaManager::onPublishArenaDealInviteTeam)));
  pushes.push_back(std::make_shared<PublishArenaEnterTeam>(passOn(&ArenaManager::onPublishArenaEnterTeam)));
  pushes.push_back(std::make_shared<PublishArenaLeaveTeam>(passOn(&ArenaManager::onPublishArenaLeaveTeam)));
  pushes.push_back(std::make_shared<PublishArenaStartMatchGroup>(passOn(&ArenaManager::onPublishArenaStartMatchGroup)));
  pushes.push_back(
      std::make_shared<PublishArenaCancelMatchGroup>(passOn(&ArenaManager::onPublishArenaCancelMatchGroup)));
  pushes.push_back(std::make_shared<PublishArenaMatchGroupFail>(passOn(&ArenaManager::onPublishArenaMatchGroupFail)));
  pushes.push_back(
      std::make_shared<PublishArenaSendTeamMessage>(passOn(&ArenaManager::onPublishArenaSendTeamMessage)));
}

void ArenaManager::initConfig() {
  loadLevelList();
  roomList_ = ArenaRoomListConfig().get().rows();
}

void ArenaManager::loadLevelList() {
  std::vector<ArenaLevelDataPtr> levels;
  for (const pf::Table& row : ArenaConfig().get().rows()) levels.push_back(ArenaLevelData::create(row));
  levelList_ = std::move(levels);
}

// An updated level table takes effect; the room table and the offered rooms stay as they are.
void ArenaManager::reloadConfig() {
  // After a reload levelData_ goes on holding its record from the former list until
  // updateArenaInfo next picks one from the new list.
  ArenaConfig().reload();
  loadLevelList();
}

void ArenaManager::didUpdateConfig(const std::string&) { reloadConfig(); }

bool ArenaManager::isOpen() const { return TableReader::fieldOr(VKData(), kArenaOpenKey, false); }

std::optional<int> ArenaManager::ownUid() const {
  const auto uid = TableReader::fieldAs<int>(VKData(), kUid);
  return uid && *uid > 0 ? uid : std::nullopt;
}

// ---- level and points ----

void ArenaManager::clearArenaLevelData() {
  print_manager("ArenaManager:clearArenaLevelData");
  // With both records gone the next updateArenaInfo takes a fresh old copy, so the first level
  // after a clear is not reported as a change.
  levelData_.reset();
  oldLevelData_.reset();
}

const std::vector<ArenaLevelDataPtr>& ArenaManager::getArenaLevelDataList() {
  if (!levelList_) loadLevelList();
  return *levelList_;
}

ArenaLevelDataPtr ArenaManager::getArenaDataByLevel(int level) {
  const auto& levels = getArenaLevelDataList();
  for (const auto& record : levels) {
    if (record->getLevel() == level) return record;
  }
  return levels.empty() ? nullptr : levels.front();
}

ArenaLevelDataPtr ArenaManager::getArenaDataByPoint(long long points) {
  const auto& levels = getArenaLevelDataList();
  for (const auto& record : levels) {
    // Ranges are tried in table order, so where two overlap the earlier row wins.
    if (record->holds(points)) return record;
  }
  return levels.empty() ? nullptr : levels.front();
}

ArenaLevelDataPtr ArenaManager::getNextArenaLevelData() {
  const int current = levelData_ ? levelData_->getLevel() : 1;
  const auto& levels = getArenaLevelDataList();
  for (const auto& record : levels) {
    // At the top level nothing matches and the current record itself comes back: at level 6 of 6,
    // 7 is searched for and record 6 returned.
    if (record->getLevel() == current + 1) return record;
  }
  return getArenaDataByLevel(current);
}

void ArenaManager::updateArenaInfo(int level, long long points) {
  arenaLevel_ = level;
  arenaPoint_ = points;
  for (const auto& record : getArenaLevelDataList()) {
    // Every record gets the points, not just the current one, because isAchieve compares a
    // record's own point with its minPoint.
    record->setPoint(points);
    if (record->getLevel() == level) levelData_ = record;
  }
  // The old copy follows as long as the level stays the same, so it holds the latest points from
  // before a change. Going from 2 to 3, it stays at 2 and getChangeArenaLevel, called here, arms
  // the timer that will forget the change. The test for a missing copy comes first, so the very
  // first update arms none.
  if (!oldLevelData_ || getChangeArenaLevel() == 0) oldLevelData_ = copyOf(levelData_);
}

int ArenaManager::getChangeArenaLevel() {
  const int current = levelData_ ? levelData_->getLevel() : 1;
  const int old = oldLevelData_ ? oldLevelData_->getLevel() : 1;
  const int change = current - old;
  if (change != 0) forgetLevelChangeLater(levelData_);
  return change;
}

// The copy is taken when the timer fires, of the record current when the change was seen.
void ArenaManager::forgetLevelChangeLater(const ArenaLevelDataPtr& shown) {
  // Capturing the record seen, not levelData_, keeps a later change alive: if 2 became 3 and then
  // 4, the timer armed at 3 sets the old level to 3, and 4 still shows as a change of 1. The
  // shared pointer also keeps the record valid across a reload.
  scheduler().scheduleOnce([this, shown] { oldLevelData_ = copyOf(shown); }, kLevelChangeForgetDelay, this);
}

SendResult ArenaManager::requestArenaLevelInfo() {
  print_manager("ArenaManager:requestArenaLevelInfo");
  const auto uid = ownUid();
  if (!uid) return badParameters();
  return send<RequestArenaLevelInfo>({{"uid", *uid}}, &ArenaManager::responseArenaLevelInfo);
}

void ArenaManager::responseArenaLevelInfo(RequestBase& answer, const pf::Table&) {
  const pf::Table data = answer.getResponseTable();
  // A failed answer leaves level, points, rank and share as they were but is still announced, so
  // listeners get its code.
  if (answer.getCode() == NetCode::OK) {
    updateArenaInfo(TableReader::fieldOr(data, "arenaLv", 0), TableReader::fieldOr(data, "arenaPoint", 0LL));
    currentLevelRank_ = TableReader::field(data, "rank");
    currentLevelWinrate_ = TableReader::field(data, "defeat");
  }
  sendMsg("responseArenaLevelInfo", answerPayload(answer.getCode(), data));
}

void ArenaManager::onPublishArenaLevelChange(const pf::Table& data) {
  if (carries(data)) {
    updateArenaInfo(TableReader::fieldOr(data, "arenaLv", 0), TableReader::fieldOr(data, "arenaPoint", 0LL));
    currentLevelRank_ = TableReader::field(data, "rank");
    currentLevelWinrate_ = TableReader::field(data, "defeat");
  }
  sendMsg("onPublishArenaLevelChange", pf::Table{{"data", data}});
}

// ---- rooms ----

const std::vector<pf::Table>& ArenaManager::getArenaRoomListConfig() {
  if (!roomList_) roomList_ = ArenaRoomListConfig().get().rows();
  return *roomList_;
}

const std::vector<pf::Table>& ArenaManager::getNeedShowArenaRoomList() {
  if (!shownRoomList_) {
    std::vector<pf::Table> shown;
    for (const pf::Table& row : getArenaRoomListConfig()) {
      if (TableReader::fieldOr(row, "isShow", false)) shown.push_back(row);
    }
    shownRoomList_ = std::move(shown);
  }
  return *shownRoomList_;
}

std::optional<pf::Table> ArenaManager::getArenaRoomConfigById(int roomId) {
  for (const pf::Table& row : getArenaRoomListConfig()) {
    if (TableReader::fieldOr(row, "id", 0) == roomId) return row;
  }
  return std::nullopt;
}

int ArenaManager::getRoomIndexByRoomId(int roomId) {
  const auto& rooms = getArenaRoomListConfig();
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    // The loop counts from 0 and the result from 1: the row at i = 2 gives 3, which leaves 0 free
    // for not found.
    if (TableReader::fieldOr(rooms[i], "id", 0) == roomId) return static_cast<int>(i) + 1;
  }
  return 0;
}

int ArenaManager::getSelectedRoomIndex() { return selectedRoomId_ ? getRoomIndexByRoomId(*selectedRoomId_) : 0; }

std::optional<pf::Table> ArenaManager::getSelectedArenaRoomConfig() {
  return selectedRoomId_ ? getArenaRoomConfigById(*selectedRoomId_) : std::nullopt;
}

void ArenaManager::setSelectedRoomId(int roomId) {
  print_manager("ArenaManager:setSelectedRoomId %d", roomId);
  selectedRoomId_ = roomId;
  const int stored = TableReader::fieldOr(VKData(), kSelectedRoomId, 0);
  // Compared with the room that init would restore, not with the raw stored value. With nothing
  // stored and a default of 5031, choosing 5031 writes nothing; another room is stored, and going
  // back to 5031 after that is stored too.
  if ((stored > 0 ? stored : defaultRoomId_) == roomId) return;
  VKData()[kSelectedRoomId] = roomId;
  saveVKDataLater();
}

std::optional<int> ArenaManager::getZCWRoomId() const {
  struct Entered {
    int roomId;
    long long count;
  };
  std::vector<Entered> entries;
  const pf::Table& dict = TableReader::field(VKData(), kArenaRoomEnterInfoDict);
  if (dict.is_object()) {
    for (const auto& [key, record] : dict.items()) {
      entries.push_back({TableReader::fieldOr(record, "roomId", 0), TableReader::fieldOr(record, "count", 0LL)});
    }
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entered& a, const Entered& b) { return a.count > b.count; });
  // The leader needs a count above 30 and a lead of more than 10: 45 against 34 returns its room,
  // 45 against 35 returns none, and a single room passes with 31.
  if (entries.empty() || entries[0].count <= 30) return std::nullopt;
  if (entries.size() == 1 || entries[0].count - entries[1].count > 10) return entries[0].roomId;
  return std::nullopt;
}

// ---- team ----

void ArenaManager::setArenaTeamId(const std::optional<std::string>& teamId) {
  print_manager("ArenaManager:setArenaTeamId");
  arenaTeamId_ = teamId;
}

void ArenaManager::clearTeamData() {
  print_manager("ArenaManager:clearTeamData");
  arenaTeamId_.reset();
  teamData_.reset();
  sendingMessages_.clear();
  teamMessages_.clear();
}

int ArenaManager::getTeamStatus() const {
  // Read through the virtual getter, so a subclass that supplies its own team is followed;
  // changeTeamStatus works on teamData_ itself.
  const auto team = getArenaTeamData();
  return team ? team->getStatus() : kArenaInit;
}

void ArenaManager::changeTeamStatus(int status) {
  if (!teamData_) return;
  teamData_->setStatus(status);
  // With the match time at 0 secondsSinceMatch returns 0, so a caller that reports the duration
  // must do it before this call.
  if (status != kMatching) teamData_->setMatchTime(0);
}

ArenaMemberDataPtr ArenaManager::getMemberByUid(int uid) const {
  const auto team = getArenaTeamData();
  if (!team) return nullptr;
  for (const auto& member : team->getMembersData()) {
    if (member->getUid() == uid) return member;
  }
  return nullptr;
}

void ArenaManager::addTeamMember(const pf::Table& data) {
  if (!teamData_ || !data.is_object()) return;
  // A member already in the team is updated in place, so a repeated enter push does not add a
  // second entry for one uid.
  if (ArenaMemberDataPtr member = getMemberByUid(TableReader::fieldOr(data, "uid", 0))) {
    member->update(data);
    return;
  }
  teamData_->getMembersList()->push_back(ArenaMemberData::create(data));
}

ArenaMemberDataPtr ArenaManager::delTeamMemberByUid(int uid) {
  if (!teamData_) return nullptr;
  auto& members = *teamData_->getMembersList();
  auto found = std::find_if(members.begin(), members.end(), [uid](const auto& m) { return m->getUid() == uid; });
  if (found == members.end()) return nullptr;
  // Holds the member before erase drops the list's pointer and makes found invalid.
  ArenaMemberDataPtr removed = *found;
  members.erase(found);
  return removed;
}

bool ArenaManager::isCanMatch() const {
  const auto team = getArenaTeamData();
  // all_of is true for an empty range, so an empty team has to be turned away here.
  if (!team || team->getMembersData().empty()) return false;
  const auto& members = team->getMembersData();
  return std::all_of(members.begin(), members.end(), [](const auto& m) { return m->getReady(); });
}

int ArenaManager::teamSize() const {
  return teamData_ ? static_cast<int>(teamData_->getMembersData().size()) : 0;
}

long long ArenaManager::secondsSinceMatch() const {
  const long long started = teamData_ ? teamData_->getMatchTime() : 0;
  // A start of 0 means no match is running; a start of 100 at time 130 gives 30.
  return started > 0 ? VKTime::GetCurrentTime() - started : 0;
}

// ---- invitations ----

std::vector<FriendDataPtr> ArenaManager::getInviteList() const { return gMgr().getFriendManager()->getFriendDataList(); }

int ArenaManager::getInviteListOnlineCount() const { return gMgr().getFriendManager()->getOnlineFriendCount(); }

void ArenaManager::startTickFriendInviteTime(int uid) {
  if (FriendDataPtr friendData = gMgr().getFriendManager()->getFriendDataByUid(uid)) friendData->startTickInviteTime();
}

void ArenaManager::stopTickFriendInviteTime(int uid) {
  if (FriendDataPtr friendData = gMgr().getFriendManager()->getFriendDataByUid(uid)) friendData->stopTickInviteTime();
}

long long ArenaManager::geytFriendLastInviteTime(int uid) const {
  FriendDataPtr friendData = gMgr().getFriendManager()->getFriendDataByUid(uid);
  return friendData ? friendData->getLastInviteTime() : 0;
}

void ArenaManager::delInviteingInfoByUid(const pf::Table& fromuid) {
  for (auto it = inviteingList_.begin(); it != inviteingList_.end(); ++it) {
    if (TableReader::field(TableReader::field(*it, "inviter"), "fromuid") == fromuid) {
      inviteingList_.erase(it);
      // Erasing invalidates the iterator, so the search ends here; a second invitation from the
      // same player stays in the list.
      return;
    }
  }
}

// ---- pushes ----

void ArenaManager::onPublishArenaInviteTeam(const pf::Table& data) {
  if (!isOpen()) return;
  const long long now = VKTime::GetCurrentTime();
  // Received at 1000, an invitation ends at 1010. No timer is set here, so reaching that time does
  // not by itself remove the entry.
  inviteingList_.push_back(
      pf::Table{{"inviteStartTime", now}, {"inviteEndTime", now + kInviteWaitSeconds}, {"inviter", data}});
  sendMsg("onPublishArenaInviteTeam", pf::Table{{"data", data}});
}

// Why the friend's answer came as it did, for the statistics.
std::string ArenaManager::inviteResultReason(const pf::Table& data) const {
  const bool accepted = TableReader::fieldOr(data, "result", false);
  if (!accepted) {
    const auto uid = uidIn(data, "fromuid");
    // Seconds left on the friend's invite clock mean a refusal; none left, or no readable fromuid,
    // is recorded as a time-out.
    return uid && geytFriendLastInviteTime(*uid) > 0 ? "拒绝" : "超时(10s)";
  }
  // An acceptance can come too late to be of use. The status is tested before the size, so a full
  // team whose status is not kArenaInit is recorded as not idle rather than full.
  if (getTeamStatus() != kArenaInit) return "非空闲状态";
  if (teamSize() >= 3) return "队伍已满";
  return "同意";
}

void ArenaManager::onPublishArenaDealInviteTeam(const pf::Table& data) {
  if (carries(data)) {
    // The reason depends on the invite seconds left, so the report has to come before
    // stopTickFriendInviteTime below.
    gMgr().getSTManager()->stArenaTeamInviteResult(selectedRoomId_ ? pf::Table(*selectedRoomId_) : pf::Table(),
                                                   teamSize(), inviteResultReason(data));
    if (const auto uid = uidIn(data, "fromuid")) stopTickFriendInviteTime(*uid);
  }
  sendMsg("onPublishArenaDealInviteTeam", pf::Table{{"data", data}});
}

void ArenaManager::onPublishArenaEnterTeam(const pf::Table& data) {
  if (carries(data)) addTeamMember(data);
  sendMsg("onPublishArenaEnterTeam", pf::Table{{"data", data}});
}

void ArenaManager::onPublishArenaLeaveTeam(const pf::Table& data) {
  if (const auto uid = uidIn(data, "uid")) delTeamMemberByUid(*uid);
  sendMsg("onPublishArenaLeaveTeam", pf::Table{{"data", data}});
}

void ArenaManager::onPublishArenaStartMatchGroup(const pf::Table& data) {
  changeTeamStatus(kMatching);
  // Shares the team's list rather than copying it, so members who join or leave later show here
  // too, and the list outlives clearTeamData.
  if (teamData_) lastTeamMembers_ = teamData_->getMembersList();
  sendMsg("onPublishArenaStartMatchGroup", pf::Table{{"data", data}});
}

void ArenaManager::onPublishArenaCancelMatchGroup(const pf::Table& data) {
  // Reported first, because changeTeamStatus zeroes the start time from which the duration is
  // taken.
  gMgr().getSTManager()->stArenaMatchTime(selectedRoomId_ ? pf::Table(*selectedRoomId_) : pf::Table(),
                                          secondsSinceMatch());
  changeTeamStatus(kArenaInit);
  sendMsg("onPublishArenaCancelMatchGroup", pf::Table{{"data", data}});
}

void ArenaManager::onPublishArenaMatchGroupFail(const pf::Table& data) {
  if (teamData_) {
    // The duration is read while the match time still stands; without a team there is nothing to
    // report.
    gMgr().getSTManager()->stArenaMatchResult(selectedRoomId_ ? pf::Table(*selectedRoomId_) : pf::Table(), teamSize(),
                                              "匹配失败", secondsSinceMatch(), pf::Table());
  }
  if (carries(data)) changeTeamStatus(kArenaInit);
  sendMsg("onPublishArenaMatchGroupFail", pf::Table{{"data", data}});
}

void ArenaManager::onPublishArenaSendTeamMessage(const pf::Table& data) {
  if (carries(data)) {
    const std::string msgId = TableReader::fieldOr(data, "msgId", "");
    // A msgId found among the messages in flight marks the player's own message coming back, and
    // its stored record moves to the chat. For another sender's message the record is built from
    // the push.
    auto sending = sendingMessages_.find(msgId);
    if (sending != sendingMessages_.end()) {
      teamMessages_.push_back(sending->second);
      sendingMessages_.erase(sending);
    } else {
      // The sender may no longer be in the team, so a null member gives an empty nickname.
      const ArenaMemberDataPtr sender = getMemberByUid(TableReader::fieldOr(data, "fromuid", 0));
      const long long time = TableReader::fieldOr(data, "time", 0LL);
      teamMessages_.push_back(pf::Table{{"fromuid", TableReader::field(data, "fromuid")},
                                        {"msgId", TableReader::field(data, "msgId")},
                                        {"msgType", TableReader::field(data, "msgType")},
                                        {"time", TableReader::field(data, "time")},
                                        {"content", TableReader::field(data, "content")},
                                        {"senderNickname", sender ? sender->getNickname() : std::string()},
                                        {"sendTimeFormat", Utils::localDateTimeText(time)},
                                        {"senderIsSelf", false}});
    }
  }
  sendMsg("onPublishArenaSendTeamMessage", pf::Table{{"data", data}});
}

void ArenaManager::handleFriendStatus(const BusPayload& msg) {
  const pf::Table& data = TableReader::field(msg.data, "data");
  const auto online = TableReader::fieldAs<bool>(data, "online");
  const auto uid = uidIn(data, "uid");
  // Both fields are required, so a message without online is not taken for offline.
  if (!online || !uid) return;
  ArenaMemberDataPtr member = getMemberByUid(*uid);
  if (!member) return;
  member->setOnline(*online);
  sendMsg("changeMemberStatus");
}

}  // namespace mj
