/*
 * Keeps a private room on the client: who sits at the desk, who watches, how desk positions map to
 * screen directions, and the requests that change any of this. Seated players are held by position
 * in deskPlayers_ and onlookers in watchPlayers_; sortPlayers derives the display list from them
 * and changeDeskToSeat the seats, so both results are snapshots that need a new call after a
 * change. requestEnterRoom empties the room and names the host, and responseEnterRoom fills it.
 * Many failed answers pass through handleError, which enters the room again for two of the codes.
 */
#include "table/games/gamePrivate/PrivateManager.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/GameModeConfig.h"
#include "services/configs/IdConfig.h"
#include "services/models/achievement/AchievementManager.h"
#include "services/models/room/RoomManager.h"
#include "services/network/NetCode.h"
#include "services/network/PublishBase.h"
#include "services/network/RequestBase.h"
#include "services/network/request/private/PrivateRequests.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "table/games/gamePrivate/CardFriendManager.h"
#include "table/network/publish/private/PrivatePublishes.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatRoundEnd.h"
#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"

namespace mj {

namespace {

pf::Scheduler& scheduler() { return pf::Director::getInstance().getScheduler(); }

// A desk seat as the room record's players hold it: the title there is the title's number, and the
// host's place is marked as the host.
pf::Table seatTableOf(const PrivatePlayerData& seat) {
  // Works on its own table, so dropping the title here does not touch the player's record.
  pf::Table table = seat.totable();
  table.erase("title");
  table["host"] = seat.getIsHost();
  return table;
}

}  // namespace

// None means missing or not readable as an int, which keeps an absent field apart from a 0.
std::optional<int> PrivateManager::intField(const pf::Table& data, const char* key) {
  return pf::TableReader::fieldAs<int>(data, key);
}

std::optional<PrivateRoomStatus> PrivateManager::statusField(const pf::Table& data, const char* key) {
  const auto status = intField(data, key);
  // Gives none both when the field is missing and when its number stands for no known status.
  return status ? privateRoomStatusFromWire(*status) : std::nullopt;
}

// A callback still scheduled for this object would otherwise run on a destroyed manager.
PrivateManager::~PrivateManager() { scheduler().unscheduleAllForTarget(this); }

void PrivateManager::init() {
  GameManagerBase::init();
  hostId_ = 0;
  fullPlayerNumber_ = kDeskSize;
  deskPlayers_.clear();
  watchPlayers_.clear();
  rejectLists_.clear();
}

void PrivateManager::initPublishListener() {
  clearPublishListener();
  auto passOn = [this](void (PrivateManager::*handler)(const pf::Table&)) {
    return [this, handler](PublishBase& push) { (this->*handler)(push.getResponseTable()); };
  };
  auto& pushes = publisherArr_;
  pushes.push_back(std::make_shared<PublishPrivateEnterRoom>(passOn(&PrivateManager::onPublishEnterRoom)));
  pushes.push_back(std::make_shared<PublishPrivateInviteEnterRoom>(passOn(&PrivateManager::onPublishInviteEnterRoom)));
  pushes.push_back(std::make_shared<PublishPrivateExitRoom>(passOn(&PrivateManager::onPublishExitRoom)));
  pushes.push_back(std::make_shared<PublishSettingGameInfo>(passOn(&PrivateManager::onPublishSettingGameInfo)));
  pushes.push_back(std::make_shared<PublishDealSettingGameInfo>(passOn(&PrivateManager::onPublishDealSettingGameInfo)));
  pushes.push_back(std::make_shared<PublishPrivatePauseGame>(passOn(&PrivateManager::onPublishPauseGame)));
  pushes.push_back(std::make_shared<PublishPlayerPosition>(passOn(&PrivateManager::onPublishPlayerPosition)));
  pushes.push_back(std::make_shared<PublishDealInviteEnterRoom>(passOn(&PrivateManager::onPublishDealInviteEnterRoom)));
  pushes.push_back(std::make_shared<PublishPrivateKickOut>(passOn(&PrivateManager::onPublishKickOut)));
  pushes.push_back(std::make_shared<PublishPrivateStartGame>(passOn(&PrivateManager::onPublishStartGame)));
  pushes.push_back(std::make_shared<PublishPrivateFinishTurn>(passOn(&PrivateManager::onPublishFinishTurn)));
  pushes.push_back(
      std::make_shared<PublishPrivateSettingGameInfo>(passOn(&PrivateManager::onPublishPrivateSettingGameInfo)));
  pushes.push_back(std::make_shared<PublishPrivateReady>(passOn(&PrivateManager::onPublishReady)));
  pushes.push_back(std::make_shared<PublishPrivateChat>([this](PublishBase& push) {
    // Chat carries a typed model instead of a plain table, so the table for the handler is rebuilt
    // here. With another model type the handler receives an empty object.
    const auto* chat = std::any_cast<PrivateChatPush>(&push.getResponseModel());
    pf::Table data = chat ? chat->record : pf::Table::object();
    if (chat && chat->content) data["content"] = chat->content->totable();
    onPublishChat(data);
  }));
  pushes.push_back(std::make_shared<PublishPrivateMakeSilence>(passOn(&PrivateManager::onPublishMakeSilence)));
  pushes.push_back(std::make_shared<PublishPrivateSettle>([this](PublishBase& push) {
    // The handler gets both the typed settlement, which may be null, and a table form that is then
    // an empty object.
    const auto settle = push.getResponseModelAs<SeatPrivateSettleDataPtr>();
    pf::Table data = pf::Table::object();
    if (settle) data = {{"settles", settle->getSettles()}, {"roomstatus", settle->getRoomstatus()}};
    onPublishSettle(settle, data);
  }));
  pushes.push_back(std::make_shared<PublishPrivateContinueGame>(passOn(&PrivateManager::onPublishContinueGame)));
  pushes.push_back(std::make_shared<PublishDealApplyHandCard>(passOn(&PrivateManager::onPublishDealApplyHandCard)));
  pushes.push_back(std::make_shared<PublishApplyHandCard>(passOn(&PrivateManager::onPublishApplyHandCard)));
}

int PrivateManager::ownUid() const { return pf::TableReader::fieldOr(VKData(), kUid, 0); }

// ---- queries ----

bool PrivateManager::isHost() const { return ownUid() == hostId_; }

// Without an argument the question is about the own player, as in isWatch.
bool PrivateManager::isInDesk(std::optional<int> uid) const {
  return getDeskPlayerData(uid.value_or(ownUid())) != nullptr;
}

bool PrivateManager::isWatch(std::optional<int> uid) const {
  return getWatchPlayerData(uid.value_or(ownUid())) != nullptr;
}

// The map is keyed by position, so a uid has to be searched for through the entries.
PrivatePlayerDataPtr PrivateManager::getDeskPlayerData(int uid) const {
  for (const auto& [position, player] : deskPlayers_) {
    if (player && player->getUid() == uid) return player;
  }
  return nullptr;
}

PrivatePlayerDataPtr PrivateManager::getWatchPlayerData(int uid) const {
  for (const auto& player : watchPlayers_) {
    if (player->getUid() == uid) return player;
  }
  return nullptr;
}

PrivatePlayerDataPtr PrivateManager::getPlayerData(int uid) const {
  if (auto seated = getDeskPlayerData(uid)) return seated;
  return getWatchPlayerData(uid);
}

// Looks at each place from 1 to kDeskSize, whatever fullPlayerNumber_ allows.
bool PrivateManager::isfullDesk() const {
  for (int position = 1; position <= kDeskSize; ++position) {
    if (!deskPlayers_.count(position)) return false;
  }
  return true;
}

// Starts from the card friends who are online and free or watching, and drops those already seated
// here. None is passed through from the friend list; if every candidate is seated, the result is
// an empty list instead.
std::optional<PrivateManager::Players> PrivateManager::getInvitedList() const {
  const auto candidates = gMgr().getCardFriendManager()->getInvitedList();
  if (!candidates) return std::nullopt;
  Players invited;
  for (const auto& candidate : *candidates) {
    if (isInDesk(candidate->getUid())) continue;
    // A fresh record is made for each candidate, and the at-room mark tells an onlooker of this
    // room from a friend elsewhere.
    auto player = PrivatePlayerData::create(*candidate);
    player->setAtroom(isWatch(candidate->getUid()));
    invited.push_back(player);
  }
  return invited;
}

// ---- lists ----

void PrivateManager::addPlayerData(const PrivatePlayerDataPtr& player) {
  if (!player) return;
  const int position = player->getPosition();
  if (position < 1 || position > PrivatePlayerData::kWatchPosition) return;
  // A player already known is taken out first, so a repeated entry moves him instead of listing
  // him twice.
  if (getPlayerData(player->getUid())) removePlayerData(player->getUid());
  if (position <= std::min(fullPlayerNumber_, kDeskSize)) {
    // Replaces whoever was held at this place.
    deskPlayers_[position] = player;
  } else if (position == PrivatePlayerData::kWatchPosition) {
    watchPlayers_.push_back(player);
  }
}

// Looks at the desk first, then among the onlookers, and returns the removed record, or null for
// an unknown uid.
PrivatePlayerDataPtr PrivateManager::removePlayerData(int uid) {
  PrivatePlayerDataPtr removed;
  for (auto it = deskPlayers_.begin(); it != deskPlayers_.end(); ++it) {
    if (it->second && it->second->getUid() == uid) {
      removed = it->second;
      // The erase makes the iterator invalid, so the loop must end right here.
      deskPlayers_.erase(it);
      break;
    }
  }
  if (!removed) {
    auto it = std::find_if(watchPlayers_.begin(), watchPlayers_.end(), [uid](const auto& p) { return p->getUid() == uid; });
    if (it == watchPlayers_.end()) return nullptr;
    removed = *it;
    watchPlayers_.erase(it);
  }
  // Rebuilds the display list, which would otherwise still hold the removed player.
  sortPlayers();
  return removed;
}

// Moves a player between desk and onlookers: a position above kDeskSize sends a seated player to
// the onlookers, and one from 1 to kDeskSize seats an onlooker. The display list is not rebuilt
// here; that takes a sortPlayers call.
void PrivateManager::changePositionPlayerData(int touid, int position) {
  if (position > kDeskSize) {
    const auto seated = getDeskPlayerData(touid);
    if (!seated) return;
    // The stored position is the map key, so the entry has to go before setPosition overwrites it;
    // afterwards the old place could no longer be found this way.
    deskPlayers_.erase(seated->getPosition());
    seated->setPosition(PrivatePlayerData::kWatchPosition);
    watchPlayers_.push_back(seated);
  } else if (position >= 1) {
    // Only an onlooker sits down; a move between desk positions is the server's to announce otherwise.
    auto it = std::find_if(watchPlayers_.begin(), watchPlayers_.end(), [touid](const auto& p) { return p->getUid() == touid; });
    if (it == watchPlayers_.end()) return;
    // Copies the pointer before the erase, which makes the iterator invalid.
    const auto player = *it;
    watchPlayers_.erase(it);
    player->setPosition(position);
    deskPlayers_[position] = player;
  }
}

// Builds the order own player, host, other seated players, onlookers. With host A and B at the
// desk, the own player seated too and W watching, the result is own, A, B, W. The returned
// reference leads to the held list, so the next call changes what it shows.
const PrivateManager::Players& PrivateManager::sortPlayers() {
  const int self = ownUid();
  auto friends = gMgr().getCardFriendManager();
  Players sorted;
  if (auto own = getPlayerData(self)) {
    own->setSelf(true);
    sorted.push_back(own);
  }
  const auto host = getDeskPlayerData(static_cast<int>(hostId_));
  // A hosting own player is already first and must not be listed twice.
  if (host && host->getUid() != self) {
    host->setSelf(false);
    sorted.push_back(host);
  }
  for (const auto& [position, player] : deskPlayers_) {
    if (!player || player->getUid() == self || player == host) continue;
    player->setSelf(false);
    player->setIsFriend(friends->isFriend(player->getUid()));
    sorted.push_back(player);
  }
  for (const auto& player : watchPlayers_) {
    if (player->getUid() == self) continue;
    player->setSelf(false);
    player->setIsFriend(friends->isFriend(player->getUid()));
    sorted.push_back(player);
  }
  for (const auto& [position, player] : deskPlayers_) {
    if (player) player->setEnabled(true);
  }
  sortPlayersData_ = std::move(sorted);
  return *sortPlayersData_;
}

// Joins the card friends into the display list. If it holds 10 and 20 and the friends are 20 and
// 30, player 20 takes over the friend's online flag and status, and 30 is added at the end. Added
// friends stay until sortPlayers rebuilds the list; a second merge finds them there and updates
// them instead of adding them again.
std::optional<PrivateManager::Players> PrivateManager::mergeCardFriendData(
    const std::optional<std::vector<CardFriendDataPtr>>& list) {
  if (!sortPlayersData_) sortPlayers();
  if (!list) return sortPlayersData_;
  // Matches are struck from this copy, so the caller's list keeps its entries and what remains are
  // friends not yet shown.
  std::vector<CardFriendDataPtr> rest = *list;
  for (const auto& player : *sortPlayersData_) {
    for (auto it = rest.begin(); it != rest.end();) {
      if ((*it)->getUid() != player->getUid()) {
        ++it;
        continue;
      }
      player->setOnline((*it)->getOnline());
      player->setStatus((*it)->getStatus());
      // The erase returns the next valid iterator, and the loop runs on so that a repeated uid is
      // struck out too.
      it = rest.erase(it);
    }
  }
  for (const auto& left : rest) {
    auto player = PrivatePlayerData::create(*left);
    player->setSilence(false);
    player->setSelf(false);
    sortPlayersData_->push_back(player);
  }
  return sortPlayersData_;
}

// Changes a seated player's record only; onlookers keep theirs.
void PrivateManager::updateDeskStatus(int uid, bool online, int status) {
  if (auto seated = getDeskPlayerData(uid)) {
    seated->setOnline(online);
    seated->setStatus(status);
  }
}

// ---- rotation ----

void PrivateManager::changeDeskToSeat() {
  const int self = ownUid();
  // An onlooker sees the desk from the host's side.
  const int anchor = isWatch(self) ? static_cast<int>(hostId_) : self;
  const auto anchored = getDeskPlayerData(anchor);
  // With no anchor at the desk the turn starts from position 1.
  const int start = anchored ? anchored->getPosition() : 1;
  Players seats;
  pf::Table seatTables = pf::Table::array();
  int away = 0;
  for (int direction = kBottomIndex; direction < kDeskSize; ++direction) {
    // Positions count from 1 and the modulo from 0, hence the -1 and +1. With four places and
    // start 3, direction 0 gives (2 + 0) % 4 + 1 = 3 and direction 2 gives (2 + 2) % 4 + 1 = 1, so
    // the host appears at direction 2.
    const int position = (start - 1 + direction) % kDeskSize + 1;
    auto found = deskPlayers_.find(position);
    PrivatePlayerDataPtr seat = found != deskPlayers_.end() ? found->second : nullptr;
    if (seat) {
      seat->setVisible(true);
      seat->setEnabled(true);
    } else {
      // An empty place is an invitation place on the host's screen only.
      seat = PrivatePlayerData::create(pf::Table::object());
      seat->setEnabled(isHost());
    }
    seat->setDirection(direction);
    seat->setIsHost(position == 1);
    // changeSeatToDesk counts from this value, so it is right only for the latest turn.
    if (position == 1) hostDirection_ = direction;
    if (!seat->getAtroom()) ++away;
    seats.push_back(seat);
    seatTables.push_back(seatTableOf(*seat));
  }
  for (const auto& player : watchPlayers_) player->setDirection(kWatchIndex);
  noRoomCount_ = away;
  seatPlayers_ = std::move(seats);
  // The record comes from enterRoomWithData. Without it the seats above are still stored, and only
  // the record's player tables are left out.
  if (const auto& record = getGameRoomData()) {
    record->setPlayers(seatTables);
  } else {
    print_manager("PrivateManager:changeDeskToSeat without a room record");
  }
}

// Reverses the turn made by changeDeskToSeat, which must have run first. In C++ the remainder of a
// negative number is not positive, so kDeskSize is added before the second modulo: with four
// places and the host at direction 2, direction 0 gives -2, then 2, then position 3.
int PrivateManager::changeSeatToDesk(int direction) const {
  return ((direction - hostDirection_) % kDeskSize + kDeskSize) % kDeskSize + 1;
}

// ---- entry and seats ----

GameManagerBase::EntryResult PrivateManager::enterRoomWithData(const RoomData*, bool) {
  // Neither argument is used. The record starts with an empty player array, which changeDeskToSeat
  // replaces with the seats.
  auto record = std::make_shared<GameRoomData>();
  record->setPlayers(pf::Table::array());
  setGameRoomData(record);
  return 0;
}

std::optional<int> PrivateManager::getModeType() const { return kGamePrivateMode; }

void PrivateManager::answerWithEvent(RequestBase& answer, const char* event) {
  // Runs before the event, so when a failure leads to a new entry, the listeners are told after
  // that has begun. The event itself goes out for success and failure alike.
  if (answer.getCode() != NetCode::OK) handleError(answer.getCode());
  sendMsg(event, answerPayload(answer.getCode(), answer.getResponseTable()));
}

// Leaves hostId_ alone: entering sets a new host afterwards, leaving sets it to 0.
void PrivateManager::emptyRoom() {
  deskPlayers_.clear();
  watchPlayers_.clear();
}

SendResult PrivateManager::requestEnterRoom(std::int64_t touid, int type, int position) {
  requestConfig();
  gMgr().getSeatManager()->setIsWeakGame(false);
  // Clears the old players before the answer arrives, so a new entry does not mix two rooms.
  emptyRoom();
  // Set already here because the answer handler does not set it, and sortPlayers needs it to find
  // the host.
  hostId_ = touid;
  currentRoomId_.reset();
  return send<RequestEnterRoom>({{"fromuid", ownUid()}, {"touid", touid}, {"type", type}, {"position", position}},
                                &PrivateManager::responseEnterRoom);
}

void PrivateManager::responseEnterRoom(RequestBase& answer, const pf::Table&) {
  const auto* model = std::any_cast<PrivateEnterRoomAnswer>(&answer.getResponseModel());
  // Works on a copy, so the player list written into it below does not alter the model's own
  // answer.
  pf::Table data = model ? model->answer : answer.getResponseTable();
  if (answer.getCode() == NetCode::OK && model) {
    const pf::Table& room = pf::TableReader::field(model->answer, "room");
    enterRoomAuth_ = pf::TableReader::fieldOr(model->answer, "enterRoomAuth", 0);
    const int self = ownUid();
    // The list is collected anew from the players below; without this, entering again would add
    // the same uids a second time.
    rejectLists_.erase(self);
    pf::Table playerTables = pf::Table::array();
    for (const auto& player : model->playerList.value_or(Players{})) {
      addPlayerData(player);
      // The gold shown is what the player may spend: the reported gold less what he owes.
      player->setGold(player->getGold() - player->getOwe());
      if (player->getUid() == self) {
        setShowUid(player->getOnlookUid());
        setPrivateUserData(player);
      }
      for (int refused : player->getRejectlist().value_or(std::vector<int>{})) {
        // The relation is turned round: if the own uid is 7 and player 12 has 7 in his list, then
        // 12 goes into the list kept for 7.
        if (refused == self) addUidToRejectList(self, player->getUid());
      }
      // Taken after the gold was reduced, so the event's tables show the same amount as the
      // records.
      playerTables.push_back(player->totable());
    }
    data["room"]["playerList"] = playerTables;
    currentRoomId_ = intField(room, "rid");
    settingGameInfo_ = pf::TableReader::field(room, "setting");
    // Two different numbers are kept: currentRoomId_ is the room's "rid", this one is the "roomId"
    // of its setting.
    gameRoomId_ = intField(settingGameInfo_, "roomId");
    // A setting without this field leaves the stored choice as it is.
    if (const auto autopay = pf::TableReader::fieldAs<bool>(settingGameInfo_, "autopay")) VKData()[kAutoPay] = *autopay;
    sortPlayers();
    roomStatus_ = statusField(room, "status");
    // Has to be filled before requestGameRecordDetail below, which takes round and game from it.
    curGameInfo_ = {{"roundNum", pf::TableReader::field(settingGameInfo_, "roundNum")},
                    {"roundId", pf::TableReader::field(room, "roundId")},
                    {"gameId", pf::TableReader::field(room, "gameId")}};
    updateIsPause(roomStatus_);
    requestGameRecordDetail();
  } else if (answer.getCode() != NetCode::OK) {
    handleError(answer.getCode());
  }
  sendMsg("onResponseEnterRoom", answerPayload(answer.getCode(), data));
}

void PrivateManager::setPrivateUserData(PrivatePlayerDataPtr record) {
  privateUserData_ = std::move(record);
  if (!privateUserData_) return;
  const int title = privateUserData_->getTitle();
  // A title of 0 or less is passed on as no title.
  const std::optional<int> titleId = title > 0 ? std::optional<int>(title) : std::nullopt;
  gMgr().getAchievementManager()->updateUserTitleId(titleId);
}

SendResult PrivateManager::requestExitRoom() {
  return send<RequestPrivateExitRoom>({{"fromuid", ownUid()}, {"touid", hostId_}}, &PrivateManager::responseExitRoom);
}

void PrivateManager::responseExitRoom(RequestBase& answer, const pf::Table&) {
  // A failed exit keeps players and host, which handleError needs if it has to enter the room
  // again.
  if (answer.getCode() == NetCode::OK) {
    emptyRoom();
    hostId_ = 0;
    didExitScene();
    rejectLists_.erase(ownUid());
  }
  answerWithEvent(answer, "onResponseExitRoom");
}

SendResult PrivateManager::requestCardFriendEnterRoom(int touid, int position) {
  return send<RequestCardFriendEnterRoom>({{"fromuid", ownUid()}, {"touid", touid}, {"position", position}},
                                          &PrivateManager::responseCardFriendEnterRoom);
}

void PrivateManager::responseCardFriendEnterRoom(RequestBase& answer, const pf::Table&) {
  answerWithEvent(answer, "responseCardFriendEnterRoom");
}

SendResult PrivateManager::requestDealInviteEnterRoom(bool confirm, std::int64_t hostId) {
  // A host given by the caller wins; 0 falls back to the remembered inviter, and to 0 if there is
  // none.
  const std::int64_t inviter = hostId != 0 ? hostId : inviteHostId_.value_or(0);
  return send<RequestDealInviteEnterRoom>({{"fromuid", ownUid()}, {"touid", inviter}, {"confirm", confirm}},
                                          &PrivateManager::responseDealInviteEnterRoom);
}

void PrivateManager::responseDealInviteEnterRoom(RequestBase& answer, const pf::Table&) {
  answerWithEvent(answer, "responseDealInviteEnterRoom");
}

SendResult PrivateManager::requestSetPlayerPosition(int touid, int position) {
  return send<RequestPrivateSetPlayerPosition>({{"roomuid", hostId_}, {"touid", touid}, {"position", position}},
                                               &PrivateManager::responseSetPlayerPosition);
}

void PrivateManager::responseSetPlayerPosition(RequestBase& answer, const pf::Table& sent) {
  pf::Table payload = answerPayload(answer.getCode(), answer.getResponseTable());
  if (answer.getCode() != NetCode::OK) {
    handleError(answer.getCode());
    // On failure the sent values go along, so a listener can tell which player and position were
    // refused.
    payload["requestData"] = sent;
  }
  sendMsg("responseSetPlayerPosition", payload);
}

SendResult PrivateManager::requestDealInvitePlayerSeat(int fromuid, int touid, bool confirm) {
  return send<RequestPrivateDealInvitePlayerSeat>({{"fromuid", fromuid}, {"touid", touid}, {"confirm", confirm}},
                                                  &PrivateManager::responseDealInvitePlayerSeat);
}

void PrivateManager::responseDealInvitePlayerSeat(RequestBase& answer, const pf::Table&) {
  answerWithEvent(answer, "responseDealInvitePlayerSeat");
}

void PrivateManager::handleError(int code, const pf::Table& data) {
  // Other codes end here without a message, since just these two call for a new entry.
  if (code != NetCode::PRIVATE::ROOM_STATUS_ERROR && code != NetCode::PRIVATE::NOT_ENTER) return;
  // With no host there is no room to enter again, as after a successful exit.
  if (hostId_ == 0) return;
  requestEnterRoom(hostId_, 0, 0);
  restroe_ = true;
  // Stands until a successful entry answer stores the room's reported status.
  roomStatus_ = PrivateRoomStatus::kReentering;
  sendMsg(EVENT_PRIVATE_ERROR, pf::Table{{"code", code}, {"data", data.is_null() ? pf::Table::object() : data}});
}

// ---- game flow ----

void PrivateManager::updateIsPause(std::optional<PrivateRoomStatus> status) {
  // An unknown status counts as not paused.
  setIsPause(status && isPausedRoomStatus(*status));
}

SendResult PrivateManager::requestReady() {
  return send<RequestPrivateReady>({{"uid", ownUid()}}, &PrivateManager::responseReady);
}

void PrivateManager::responseReady(RequestBase& answer, const pf::Table&) {
  answerWithEvent(answer, EVENT_RESPONSE_PRIVATE_READY);
}

SendResult PrivateManager::requestFinishTurn() {
  return send<RequestPrivateFinishTurn>({{"uid", ownUid()}}, &PrivateManager::responseFinishTurn);
}

void PrivateManager::responseFinishTurn(RequestBase& answer, const pf::Table&) {
  // Runs before the event goes out; a failed answer leaves the seat data alone.
  if (answer.getCode() == NetCode::OK) initSeatData();
  answerWithEvent(answer, EVENT_RESPONSE_FINISH_TURN);
}

SendResult PrivateManager::requestPauseGame() {
  return send<RequestPrivatePauseGame>({{"fromuid", ownUid()}, {"touid", hostId_}}, &PrivateManager::responsePauseGame);
}

void PrivateManager::responsePauseGame(RequestBase& answer, const pf::Table&) { answerWithEvent(answer, "responsePauseGame"); }

SendResult PrivateManager::requestContinueGame() {
  return send<RequestPrivateContinueGame>({{"uid", ownUid()}}, &PrivateManager::responseContinueGame);
}

void PrivateManager::responseContinueGame(RequestBase& answer, const pf::Table&) {
  answerWithEvent(answer, "responseContinueGame");
}

std::optional<SendResult> PrivateManager::requestGameRecordDetail() {
  const auto roundId = intField(curGameInfo_, "roundId");
  // A missing round or round 0 has no detail to ask for. The caller gets none, which differs from
  // a SendResult because no request was tried.
  if (!roundId || *roundId == 0) return std::nullopt;
  return send<RequestGameRecordDetail>(
      {{"uid", hostId_}, {"gameId", pf::TableReader::field(curGameInfo_, "gameId")}, {"roundId", *roundId}},
      &PrivateManager::responseGameRecordDetail);
}

void PrivateManager::responseGameRecordDetail(RequestBase& answer, const pf::Table&) {
  const pf::Table detail = answer.getResponseTable();
  // An answer without a filled game does not displace the detail held so far, though its event is
  // still sent.
  if (answer.getCode() == NetCode::OK && pf::TableReader::isFilled(detail, "game")) gameRecordDetail_ = detail;
  answerWithEvent(answer, EVENT_RESPONSE_GAME_RECORD_DETAIL);
}

SendResult PrivateManager::requestGameRecord() {
  // Asks for the host's records, whereas PrivateHallManager asks for the player's own.
  return send<RequestGameRecord>({{"uid", hostId_}}, &PrivateManager::responseGameRecord);
}

void PrivateManager::responseGameRecord(RequestBase& answer, const pf::Table&) {
  if (answer.getCode() == NetCode::OK) recordList_ = pf::TableReader::field(answer.getResponseTable(), "gameList");
  // PrivateHallManager sends the same event for its record answer, so a listener hears both.
  sendMsg(EVENT_RESPONSE_PRIVATE_GAME_RECORD, answerPayload(answer.getCode(), answer.getResponseTable()));
}

void PrivateManager::setSeatData(std::shared_ptr<SeatData> seat) {
  // Setting the same seat again does nothing.
  if (seat == getSeatData()) return;
  // The room record stays this manager's own (its players are the four desk seats); a private
  // table is never a weak game.
  keepSeatData(seat);
  // Only the room is taken over from the seat; the record's players stay as changeDeskToSeat set
  // them.
  if (seat && getGameRoomData()) getGameRoomData()->setRoom(seat->getRoom());
}

// ---- hand viewing, chat and muting ----

std::optional<std::vector<int>> PrivateManager::getRejectlistByUid(int uid) const {
  // None means no list is kept for this uid, which differs from a list that is empty.
  auto it = rejectLists_.find(uid);
  if (it == rejectLists_.end()) return std::nullopt;
  return it->second;
}

void PrivateManager::setRejectlistByUid(int uid, std::optional<std::vector<int>> list) {
  if (list) {
    rejectLists_[uid] = std::move(*list);
  } else {
    // Passing none deletes the entry, so getRejectlistByUid gives none afterwards.
    rejectLists_.erase(uid);
  }
}

// The first entry for a uid creates its list; a touid added twice is held twice.
void PrivateManager::addUidToRejectList(int uid, int touid) { rejectLists_[uid].push_back(touid); }

SendResult PrivateManager::requestApplyHandCard(int touid) {
  return send<RequestPrivateApplyHandCard>({{"fromuid", ownUid()}, {"touid", touid}, {"roomuid", hostId_}},
                                           &PrivateManager::responseApplyHandCard);
}

void PrivateManager::responseApplyHandCard(RequestBase& answer, const pf::Table& sent) {
  if (answer.getCode() != NetCode::OK) handleError(answer.getCode());
  pf::Table payload = answerPayload(answer.getCode(), answer.getResponseTable());
  // The sent values are attached on success too, unlike in responseSetPlayerPosition.
  payload["requestData"] = sent;
  sendMsg("responseApplyHandCard", payload);
}

SendResult PrivateManager::requestDealApplyHandCard(int touid, bool confirm) {
  return send<RequestPrivateDealApplyHandCard>(
      {{"fromuid", ownUid()}, {"touid", touid}, {"roomuid", hostId_}, {"confirm", confirm}},
      &PrivateManager::responseDealApplyHandCard);
}

void PrivateManager::responseDealApplyHandCard(RequestBase& answer, const pf::Table&) {
  answerWithEvent(answer, "responseDealApplyHandCard");
}

// The whole record travels as one JSON string. None means it could not be written; otherwise the
// result is the ok flag of sending, not the server's answer.
std::optional<bool> PrivateManager::requestChat(int uid, const pf::Table& chatData) {
  std::string content;
  try {
    content = chatData.dump();
  } catch (const std::exception&) {
    return std::nullopt;  // a record that cannot be written as JSON is not sent
  }
  return send<RequestPrivateChat>({{"uid", uid}, {"content", content}}, &PrivateManager::responseChat).ok;
}

void PrivateManager::responseChat(RequestBase& answer, const pf::Table&) {
  // The answer is only logged: a failure here sends no event and does not reach handleError.
  print_manager("PrivateManager:responseChat code %d", answer.getCode());
}

SendResult PrivateManager::requestMakeSilence(int touid, bool silence) {
  return send<RequestPrivateMarkSilence>({{"touid", touid}, {"silence", silence}}, &PrivateManager::responseMakeSilence);
}

void PrivateManager::responseMakeSilence(RequestBase& answer, const pf::Table&) {
  answerWithEvent(answer, EVENT_RESPONSE_MAKE_SILENCE);
}

// Changes the local record only; requestMakeSilence is what asks the server. Onlookers are
// searched before the desk, and a uid found in neither is ignored.
void PrivateManager::makePlayerSilence(int touid, bool silence) {
  auto player = getWatchPlayerData(touid);
  if (!player) player = getDeskPlayerData(touid);
  if (player) player->setSilence(silence);
}

}  // namespace mj
