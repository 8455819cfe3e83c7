/*
 * Drives the round being played: it holds the current SeatData, feeds it numbered actions one at a
 * time and settles it when it ends. Server pushes and local actions go through the same queue;
 * after a stepped action didApply announces it, saves a weak game and takes the next record.
 * setSeatData switches rounds and brings the queue, the room record, the mode manager and the
 * settlement helper along. A weak game, one person among server robots, is played on from its
 * saved table: after a restore a replay catches it up, and one event then shows the screens the
 * result.
 */
#include "table/seat/SeatManager.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/GameModeConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/fromExcel/GiveUpRechargeConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/room/RoomManager.h"
#include "table/games/GameRoomData.h"
#include "table/games/gameArena/GameArenaManager.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "table/games/gameSingle/GameSingleManager.h"
#include "table/seat/SeatLocalGame.h"
#include "table/seat/SeatStatisticsView.h"
#include "table/seat/SeatVariantRegistry.h"
#include "table/seat/SeatWeakGameCatchUp.h"
#include "table/ai/AiChatManager.h"
#include "table/ai/AiManager.h"
#include "table/ai/SeatManagerAiDriver.h"
#include "services/models/st/STManager.h"
#include "services/models/user/UserManager.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "services/network/NetCode.h"
#include "services/network/ProtoConfig.h"
#include "services/network/PublishBase.h"
#include "table/network/publish/seat/SeatPublishes.h"
#include "services/network/RequestBase.h"
#include "table/network/request/seat/SeatRequests.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "table/TableScreenHost.h"
#include "platform/engine/Director.h"
#include "platform/base/TableReader.h"
#include "platform/engine/EngineStepScheduler.h"

namespace mj {

namespace {

bool isSingleHall(int hall) {
  return std::find(kSingleHallList.begin(), kSingleHallList.end(), hall) != kSingleHallList.end();
}
// The upper bound is left out: 500 to 599 are arena halls and 600 is not.
bool isArenaHall(int hall) { return hall >= 500 && hall < 600; }
bool isPrivateHall(int hall) { return hall >= 400 && hall < 500; }

// The mode of a room {hall, room}: the catalogue's record of its id, or the mode its hall names when
// the catalogue lacks it.
int modeOfRoom(const pf::Table& room) {
  if (const RoomData* record = gMgr().getRoomManager()->getRoomWithRoomId(pf::TableReader::fieldAs<int>(room, "room"))) {
    return record->getModeType();
  }
  // A missing hall is read as 0. Hall 512 gives the arena mode and 430 the private one; a hall
  // that fits none of the tests counts as online.
  const int hall = pf::TableReader::fieldAs<int>(room, "hall").value_or(0);
  if (isArenaHall(hall)) return kGameArenaMode;
  if (isSingleHall(hall)) return kGameSingleMode;
  if (isPrivateHall(hall)) return kGamePrivateMode;
  return kGameOnlineMode;
}

// Server robots have ids above 0 and below 1000000.
bool isServerRobot(int uid) { return uid > 0 && uid < 1000000; }

constexpr float kCatchUpInterval = 0.1f;  // the replay steps up to ten turns a second

}  // namespace

// Passes a round through when it states no refusal, and turns a refused one into null after
// logging why. A null round also comes back as null, but without a log line.
std::shared_ptr<SeatData> SeatManager::playableTable(std::shared_ptr<SeatData> round, const char* what) {
  const std::optional<std::string> refusal = round ? round->getTableRefusal() : std::nullopt;
  if (!refusal) return round;
  print_app("ERROR SeatManager: %s is refused: %s", what, *refusal);
  return nullptr;
}

// The payload carries the round twice, as a table and as the model itself. Without a round the
// data entry is null, but the code is still delivered.
BusPayload SeatManager::restorePayload(int code, const std::shared_ptr<SeatData>& round) {
  return BusPayload(pf::Table{{"code", code}, {"data", round ? round->toTable() : pf::Table()}}, round);
}

SeatManager::SeatManager() = default;

// The replay goes first, because its runner calls back into this object. The singletons are
// reached only if they exist, so that teardown does not create them, and are cleared only if they
// still point at this manager's objects.
SeatManager::~SeatManager() {
  stopRestoreSeatData();
  // The robot scheduler outlives the driver; it must not keep a driver that is gone.
  if (AiManager::hasInstance() && AiManager::getInstance().getSeatDriver() == aiDriver_.get()) {
    AiManager::getInstance().setSeatDriver(nullptr);
  }
  if (AiChatManager::hasInstance() && AiChatManager::getInstance().getSeatManager() == this) {
    // Chat mode is ended while the chat manager still has its seat manager.
    AiChatManager::getInstance().handleDidStopChatMode();
    AiChatManager::getInstance().setSeatManager(nullptr);
  }
}

void SeatManager::init() {
  ManagerBase::init();
  uid_ = pf::TableReader::fieldAs<int>(VKData(), kUid).value_or(0);
  if (kIsRelease) switchOffMingGard();
  // The driver is made once; a repeated init only registers the same one again.
  if (!aiDriver_) aiDriver_ = std::make_unique<SeatManagerAiDriver>(*this);
  AiManager::getInstance().setSeatDriver(aiDriver_.get());
  AiChatManager::getInstance().setSeatManager(this);
}

// Writes and saves only when the switch is on. A missing, null or false entry returns early and
// costs no save.
void SeatManager::switchOffMingGard() {
  const pf::Table& data = VKData();
  auto it = data.is_object() ? data.find(kMingGard) : data.end();
  if (it == data.end() || it->is_null() || *it == false) return;
  VKData()[kMingGard] = false;
  saveVKDataLater();
}

void SeatManager::initPublishListener() {
  // Old listeners go first, so that a second call does not leave each push handled twice.
  clearPublishListener();
  // Wraps a member function that takes a table into the callback a push wants. The callbacks hold
  // this, so the manager must outlive the listeners.
  auto passOn = [this](void (SeatManager::*handler)(const pf::Table&)) {
    return [this, handler](PublishBase& push) { (this->*handler)(push.getResponseTable()); };
  };
  publisherArr_.push_back(std::make_shared<PublishStart>(passOn(&SeatManager::onPublishStart)));
  publisherArr_.push_back(std::make_shared<PublishLastAction>(
      [this](PublishBase& push) { onPublishLastAction(push.getResponseModelAs<SeatActionDataPtr>()); }));
  publisherArr_.push_back(std::make_shared<PublishHost>(passOn(&SeatManager::onPublishHost)));
  publisherArr_.push_back(std::make_shared<PublishNohost>(passOn(&SeatManager::onPublishNohost)));
  publisherArr_.push_back(std::make_shared<PublishLack>(passOn(&SeatManager::onPublishLack)));
  publisherArr_.push_back(std::make_shared<PublishConfirmLose>(passOn(&SeatManager::onPublishConfirmLose)));
  publisherArr_.push_back(
      std::make_shared<PublishSeatRealTimeSettle>(passOn(&SeatManager::onPublishSeatRealTimeSettle)));
  // A flowed round ends by itself when its last draw finds no tile.
  publisherArr_.push_back(std::make_shared<PublishFlow>([](PublishBase&) {}));
  publisherArr_.push_back(std::make_shared<PublishUserGold>(passOn(&SeatManager::onPublishUserGold)));
  // The online settle push is heard by the online mode manager, which hands it here.
}

void SeatManager::didDisconnectedHttp() { print_manager("SeatManager: the HTTP connection is lost"); }

void SeatManager::didDisconnectedSocket() {
  // An answer cannot come on a closed connection: a later restore is sent again.
  restoring_ = false;
  // Single play goes on without a connection, so its robots and chat are left running.
  if (getIsSingle()) return;
  sendMsg(EVENT_STOP_AICHAT_MODE);
  sendMsg(EVENT_STOP_GAMEAI);
}

// ---- round and room ----

void SeatManager::setSeatData(std::shared_ptr<SeatData> round) {
  // A different round makes the queued actions, a running replay and the old settlement helper
  // worthless, so they go before the switch. Setting the same round again keeps them.
  if (round != seatData_) {
    clearTmpAction();
    roundEnd_.reset();
  }
  // The mode manager of the round's mode holds the same model (or learns that it is gone).
  const std::shared_ptr<SeatData>& byMode = round ? round : seatData_;
  // The lookup must come before the move below, because it reads round, or the old round when the
  // new one is null.
  auto manager = byMode ? getGameManagerOfMode(byMode->getModeType()) : nullptr;
  seatData_ = std::move(round);
  if (manager) manager->setSeatData(seatData_);
  // With no round the room, the number and the weak flag are cleared. hallId_ is not, so
  // getIsSingle still answers for the last hall.
  if (!seatData_) {
    roomData_ = pf::Table();
    number_ = 0;
    isWeakGame_ = false;
    return;
  }
  // The helper knows whether its round was already settled, so it is built only when none is kept
  // for this round; a fresh one would have lost that.
  if (!roundEnd_) {
    roundEnd_ = std::make_unique<SeatRoundEnd>(seatData_, [](const pf::Table& settle, bool keepalive) {
      gMgr().getGameOnlineManager()->requestSettle(settle, keepalive);
    });
  }
  // The driver keeps the round's room record, the seat table's overrides written into it.
  const RoomData* record = seatData_->getRoomData();
  setRoomData(record ? GameManagerBase::seatRoomTable(*record) : seatData_->getRoom());
  // Numbering goes on from the round's last action: after 25 the queue takes 26 next.
  if (seatData_->getLastActionData()) number_ = seatData_->getLastActionData()->getNumber();
  isWeakGame_ = seatData_->getIsWeakGame();
}

void SeatManager::setRoomData(pf::Table room) {
  roomData_ = std::move(room);
  // A room without a hall leaves the previous hall in force.
  if (const auto hall = pf::TableReader::fieldAs<int>(roomData_, "hall")) hallId_ = *hall;
}

// The first row for the room wins. 0 is returned when no row fits, and also when the row has no
// gid.
int SeatManager::getGiveUpRechargeGoodsId(int roomId) const {
  for (const pf::Table& row : GiveUpRechargeConfig().get().rows()) {
    if (pf::TableReader::fieldOr(row, "roomId", 0) == roomId) return pf::TableReader::fieldOr(row, "gid", 0);
  }
  return 0;
}

// False as long as no hall is known.
bool SeatManager::getIsSingle() const { return hallId_ && isSingleHall(*hallId_); }

// Single play seats the player under kSelfRobotId, whatever account is signed in. Elsewhere this
// is the account's uid, or 0 without one.
int SeatManager::getSelfUid() const {
  return getIsSingle() ? kSelfRobotId : pf::TableReader::fieldAs<int>(VKData(), kUid).value_or(0);
}

// Null before a room is set, which is not logged; a mode without a manager is.
std::shared_ptr<GameManagerBase> SeatManager::getGameManager() const {
  if (roomData_.is_null()) return nullptr;
  const int mode = modeOfRoom(roomData_);
  auto manager = getGameManagerOfMode(mode);
  if (!manager) print_manager("SeatManager:getGameManager no manager for mode %d", mode);
  return manager;
}

std::shared_ptr<GameManagerBase> SeatManager::getGameManagerOfMode(int mode) {
  if (mode == kGameOnlineMode) return gMgr().getGameOnlineManager();
  if (mode == kGameSingleMode) return gMgr().getGameSingleManager();
  if (mode == kGameArenaMode) return gMgr().getGameArenaManager();
  if (mode == kGamePrivateMode) return gMgr().getPrivateManager();
  return nullptr;
}

void SeatManager::restoreSeatData() {
  if (auto manager = getGameManager()) manager->restoreSeatData();
}

// The online manager keeps the store. Reading and replacing it both go through that manager, so no
// second store is held here.
SeatWeakGameStore& SeatManager::getWeakGameStore() { return gMgr().getGameOnlineManager()->getWeakGameStore(); }

void SeatManager::setWeakGameStore(std::shared_ptr<SeatWeakGameStore> store) {
  gMgr().getGameOnlineManager()->setWeakGameStore(std::move(store));
}

void SeatManager::startRestoreSeatData(std::shared_ptr<SeatData> round) {
  // setSeatData stops a replay only when the round differs, and here the same round may come back,
  // so it is stopped explicitly.
  stopRestoreSeatData();
  if (round) isDidPlayGame_ = true;
  setSeatData(round);
  // A round in any other status is only held: nothing more is requested or replayed for it.
  if (!round || (round->getStatus() != kSeatLack && round->getStatus() != kSeatPlaying)) return;
  const bool stillIn = round->getIsPlayingWithUid(round->getSelfUid());
  const bool atTable = TableScreenHost::get().isTableShown();
  const bool weak = round->getIsWeakGame();
  if (weak && !stillIn && !atTable) {
    // Nothing is left to play for the player: the weak game is settled without keeping the table.
    if (roundEnd_) roundEnd_->endSettle(false);
    return;
  }
  requestMissingEquips(*round);
  // The replay may start only after setSeatData, which would stop it again when it switches
  // rounds.
  if (weak) startCatchUp(round);
  if (!atTable && round->getModeType() == kGameOnlineMode) {
    TableScreenHost::get().enterTable(kGameOnlineMode, false);
  }
}

// Drops the runner and the replay and lets push events reach the screens again. With no replay
// running it changes nothing.
void SeatManager::stopRestoreSeatData() {
  restoreHandle_.reset();
  catchUp_.reset();
  isRestoringForWeakGame_ = false;
}

// The live robots are stopped first, so that they do not act alongside the replay. While the flag
// is set, the host, lack and give-up pushes still change the round but send no event.
void SeatManager::startCatchUp(const std::shared_ptr<SeatData>& round) {
  catchUp_ = std::make_shared<SeatWeakGameCatchUp>(*this, round, VKTime::GetCurrentTime());
  AiManager::getInstance().stopGameAi();
  TableScreenHost::get().showRestoreLoading();
  isRestoringForWeakGame_ = true;
  // The result is not looked at, so endCatchUp runs for whatever ending the runner reports.
  restoreHandle_ = std::make_unique<pf::StepRunner>(catchUp_, [this](pf::StepRunner::Result) { endCatchUp(); });
  pf::EngineStepScheduler frames(pf::Director::getInstance().getScheduler());
  restoreHandle_->start(&frames, kCatchUpInterval, this);
}

void SeatManager::endCatchUp() {
  catchUp_->finish(VKTime::GetCurrentTime());
  // The round is copied out here, because stopRestoreSeatData drops the replay that supplies it.
  const std::shared_ptr<SeatData> round = catchUp_->getSeatData();
  stopRestoreSeatData();
  TableScreenHost::get().hideLoading();
  // One event with the whole table stands in for those held back during the replay. A listener may
  // replace the round, hence the comparison that follows.
  sendMsg(EVENT_RESPONSE_RESTORE, restorePayload(NetCode::OK, round));
  // A round the replay finished is settled now that the screens know it.
  if (round == seatData_) settleIfEnded();
}

// True means that an action was handed to the queue, which need not be the given one:
// competeAction may name another seat's record as the winner. False covers a missing round, a
// failed check and an open claim window.
bool SeatManager::immediateAction(const SeatActionDataPtr& record) {
  if (!seatData_ || !checkActionData(record)) return false;
  seatData_->willRequestAction(record, record->getNumber());
  const SeatActionDataPtr winner = seatData_->competeAction(record);
  if (!winner) return false;  // the claim window waits for the other seats' answers
  // A fresh record is built from the winner's table, so the queue does not hold the winner object
  // itself.
  addImmediateActionData(SeatActionData::create(winner->toTable()));
  return true;
}

// ---- the action queue ----

void SeatManager::clearTmpAction() {
  // Emptying the queue also lowers isActioning_; otherwise the next record would wait for a
  // completion that no longer counts.
  tmpActionDataArr_.reset();
  isActioning_ = false;
  stopRestoreSeatData();
}

// With an action under way the record only waits, and the running loop or didApply picks it up.
void SeatManager::addActionData(const SeatActionDataPtr& record) {
  if (!record) return;
  if (!tmpActionDataArr_) tmpActionDataArr_.emplace();
  tmpActionDataArr_->push_back(record);
  if (!isActioning_) doAction(Apply::Stepped);
}

// Apply::Immediate takes effect only if the queue is idle. While a stepped action runs, the record
// waits and didApply later applies it stepped.
void SeatManager::addImmediateActionData(const SeatActionDataPtr& record) {
  if (!record) return;
  if (!tmpActionDataArr_) tmpActionDataArr_.emplace();
  tmpActionDataArr_->push_back(record);
  if (!isActioning_) doAction(Apply::Immediate);
}

// The checks run when a record leaves the queue, not when it enters, because the actions before it
// raise the number and may change the round.
bool SeatManager::acceptQueued(const SeatActionDataPtr& record) {
  if (!seatData_) {
    print_manager("SeatManager drops an action without a round: %s", record->tostring());
    return false;
  }
  if (!seatData_->isContainActionData(record)) {
    print_manager("SeatManager drops an action of a seat not at the table: %s", record->tostring());
    return false;
  }
  // After 12 only 13 passes. A repeated 12 and an early 14 are both dropped, not put back.
  if (record->getNumber() != getNumber() + 1) {
    print_manager("顺序号错误 number=%d, lastNumber=%d", record->getNumber(), getNumber());
    return false;
  }
  return true;
}

void SeatManager::doAction(Apply mode) {
  // The flag keeps a record that is added meanwhile from starting a second loop.
  isActioning_ = true;
  while (tmpActionDataArr_ && !tmpActionDataArr_->empty()) {
    const SeatActionDataPtr record = tmpActionDataArr_->front();
    tmpActionDataArr_->pop_front();
    if (!acceptQueued(record)) continue;
    // The number moves on before the action is applied, so even an action the round then refuses
    // to start has used up its number.
    number_ = record->getNumber();
    // Immediate records bypass didApply, so no event, save or settlement follows from here.
    if (mode == Apply::Immediate) {
      seatData_->immediateActionData(record);
      continue;
    }
    // The round keeps its completion until the action is applied: a weak reference, so that a
    // round dropped halfway is freed.
    const std::weak_ptr<SeatData> applying = seatData_;
    const bool started = seatData_->action(record, [this, applying, record](bool ok) {
      if (const std::shared_ptr<SeatData> round = applying.lock()) didApply(round, record, ok);
    });
    if (started) return;  // the queue goes on from the completion of the stepped application
    print_manager("SeatManager: the round refused to start an action: %s", record->tostring());
  }
  // Reached only once the queue is used up or gone. The return above leaves the flag set while a
  // stepped action is in progress.
  isActioning_ = false;
}

// A completion for a replaced round must not touch the queue, which by now belongs to the new one.
void SeatManager::didApply(const std::shared_ptr<SeatData>& round, const SeatActionDataPtr& record, bool ok) {
  if (round != seatData_) {
    print_manager("SeatManager: the round was replaced while an action was applied");
    return;
  }
  // A failed action is neither announced nor saved, yet the queue still goes on to the next
  // record.
  if (ok) {
    sendMsg(EVENT_PUBLISH_LAST_ACTION, BusPayload(pf::Table::object(), record));
    // An ended round is not stored, because only these two statuses can be played on.
    if (isWeakGame_ && (round->getStatus() == kSeatPlaying || round->getStatus() == kSeatLack)) saveWeakGame();
    settleIfEnded();
    // The event or the settlement may have brought in another round, whose queue must not be
    // driven from this completion.
    if (round != seatData_) return;
  }
  doAction(Apply::Stepped);
}

void SeatManager::settleIfEnded() {
  // Both didApply and endCatchUp come here, and getIsEnded() keeps the round from being settled
  // twice.
  if (!seatData_ || seatData_->getStatus() != kSeatEnd || !roundEnd_ || roundEnd_->getIsEnded()) return;
  // A recorded settle action is looked for first; the drawn game is tested only when there is
  // none.
  if (seatData_->getSettleActionData()) {
    roundEnd_->guoBiaoSettle();
  } else if (seatData_->getIsFlow()) {
    roundEnd_->endSettle(true);  // a drawn game keeps the table together
  } else {
    roundEnd_->endSettle(std::nullopt);  // the players' gold decides whether the table stays
  }
}

// Stores the whole round as a table, not just the last action, so one save is enough to restore
// from.
void SeatManager::saveWeakGame() {
  if (seatData_) getWeakGameStore().saveWeakGame(seatData_->toTable());
}

// ---- pushes ----

void SeatManager::onPublishStart(const pf::Table& seatTable) {
  std::shared_ptr<SeatData> round;
  if (seatTable.is_object()) {
    // The push's table is read-only, and fields are added below, so the work is done on a copy.
    pf::Table table = seatTable;
    if (const SeatVariant* variant = getSeatDataClassWithSeatRoom(pf::TableReader::field(table, "room"))) {
      if (isWeakGameWithSeatTable(table)) SeatLocalGame::initAi(*variant, table);
      // needDeal has to be in the table before create reads it.
      table["needDeal"] = true;
      round = variant->create(table);
    }
  }
  // Single play and weak games skip this check. A refused round stops here: it is not set and no
  // start event is sent.
  if (round && !round->getIsSingle() && !round->getIsWeakGame() && !playableTable(round, "the deal")) {
    // The server is asked for the table again rather than leaving the player at a dead one.
    requestRestore(round->getSelfUid());
    return;
  }
  if (round) {
    requestMissingEquips(*round);
    isDidPlayGame_ = true;
    setSeatData(round);
    // Saved at once, so that a weak game can be restored even before its first action.
    if (isWeakGame_) saveWeakGame();
    if (STManager* statistics = gVKSTMgr()) statistics->stLESeatStart(SeatStatisticsView::of(*round));
  }
  // Sent even when round is null, so listeners must expect a start without a round. The test after
  // it leaves out the chat if a listener has replaced the round.
  sendMsg(EVENT_PUBLISH_START, BusPayload(pf::Table::object(), round));
  if (round && round == seatData_) startAiChat(*round);
}

// The robots of a new round outside single play get their chat items and start talking; the table
// screens stop the chat of the round before when the start arrives.
void SeatManager::startAiChat(const SeatData& round) {
  const auto& hands = round.getPlayerCardsDataArr();
  const bool robots = std::any_of(hands.begin(), hands.end(), [](const auto& hand) { return hand->getRobot(); });
  if (round.getIsSingle() || !robots) return;
  AiChatManager::getInstance().initAiChat();
  sendMsg(EVENT_START_AICHAT_MODE);
}

void SeatManager::onPublishLastAction(const SeatActionDataPtr& record) {
  if (record) addActionData(record);
}

void SeatManager::onPublishHost(const pf::Table& data) {
  const auto uid = pf::TableReader::fieldAs<int>(data, "uid");
  if (seatData_ && uid) seatData_->host(*uid);
  // A missing uid compares unequal to any number, so the statistics count only a push that names
  // the own seat.
  if (seatData_ && uid == seatData_->getSelfUid()) {
    if (STManager* statistics = gVKSTMgr()) statistics->stLESeatBeAuto();
  }
  // When the push names no seat, the event still goes out with a null uid.
  if (!isRestoringForWeakGame_) sendMsg(EVENT_PUBLISH_HOST, pf::Table{{"uid", uid ? pf::Table(*uid) : pf::Table()}});
}

void SeatManager::onPublishNohost(const pf::Table& data) {
  const auto uid = pf::TableReader::fieldAs<int>(data, "uid");
  if (seatData_ && uid) seatData_->nohost(*uid);
  if (!isRestoringForWeakGame_) sendMsg(EVENT_PUBLISH_NOHOST, pf::Table{{"uid", uid ? pf::Table(*uid) : pf::Table()}});
}

void SeatManager::onPublishLack(const pf::Table& data) {
  // The void suit belongs to the Sichuan rounds; the national-standard rounds have none to set.
  pf::Table payload = pf::Table::object();
  // The event passes on whatever the push holds under these keys, while the round is changed only
  // if both values read as integers.
  if (data.is_object()) {
    if (data.contains("uid")) payload["uid"] = data["uid"];
    if (data.contains("lack")) payload["lack"] = data["lack"];
  }
  const auto uid = pf::TableReader::fieldAs<int>(data, "uid");
  const auto lack = pf::TableReader::fieldAs<int>(data, "lack");
  if (seatData_ && uid && lack) seatData_->lack(*uid, *lack);
  if (!isRestoringForWeakGame_) sendMsg(EVENT_PUBLISH_LACK, payload);
}

void SeatManager::onPublishConfirmLose(const pf::Table& data) {
  const auto uid = pf::TableReader::fieldAs<int>(data, "uid");
  // Anything but a boolean true counts as not giving up, a missing field or a number included.
  const bool lose = data.is_object() && data.contains("lose") && data["lose"].is_boolean() && data["lose"].get<bool>();
  if (seatData_ && uid) {
    seatData_->confirmLose(*uid, lose, pf::TableReader::fieldAs<long long>(data, "gold"));
    // The last decision may leave a single seat playing, which ends the round; after give-ups
    // the table does not stay together.
    if (seatData_->getStatus() == kSeatEnd && roundEnd_ && !roundEnd_->getIsEnded()) roundEnd_->endSettle(false);
  }
  if (!isRestoringForWeakGame_) {
    sendMsg(EVENT_PUBLISH_CONFIRM_LOSE, pf::Table{{"uid", uid ? pf::Table(*uid) : pf::Table()}, {"lose", lose}});
  }
}

void SeatManager::onPublishUserGold(const pf::Table& data) {
  // The own-account test below compares with VKData, since getSelfUid() gives kSelfRobotId in
  // single play. It also asks for a uid first, so that a missing one does not match a missing
  // account.
  const auto uid = pf::TableReader::fieldAs<int>(data, "uid");
  const auto gold = pf::TableReader::fieldAs<long long>(data, "gold");
  // The push also reports the own diamonds, which the private table's heart check spends.
  if (uid && uid == pf::TableReader::fieldAs<int>(VKData(), kUid)) {
    gMgr().getUserManager()->setDiamond(pf::TableReader::fieldAs<std::int64_t>(data, "diamond"));
  }
  // The private room's players show gold less owed gold, whatever table is running.
  if (uid && gold) {
    gMgr().getPrivateManager()->setPlayerGoldChanged(*uid, *gold, pf::TableReader::fieldAs<long long>(data, "owe"));
  }
  // The server's gold is the seat's gold: it already holds whatever the server settled this round.
  if (seatData_) seatData_->updateGold(data);
  // The raw push goes out last, when the account, the private room and the round have already been
  // given the new values.
  sendMsg("onPublishUserGold", pf::Table{{"data", data}});
}

// The round checks the message itself before adding it; a refused one changes nothing.
void SeatManager::onPublishSeatRealTimeSettle(const pf::Table& data) {
  if (seatData_ && seatData_->checkRealTimeSettle(data)) seatData_->addRealTimeSettle(data);
}

void SeatManager::onPublishSeatSettle(const pf::Table& data) { onPublishSeatSettle(SeatOnlineSettleData::create(data)); }

void SeatManager::onPublishSeatSettle(const SeatOnlineSettleDataPtr& message) {
  if (!message || !seatData_ || !roundEnd_) return;
  // A game id of 0 is taken to mean the current round. A message with another round's id is
  // dropped, so a late settlement cannot end the next game.
  if (message->getGameId() != 0 && message->getGameId() != seatData_->getGameId()) return;
  roundEnd_->onlineSettle(message);
}

// ---- variants and local games ----

const SeatVariant* SeatManager::getSeatDataClassWithGameType(int gameType) {
  const SeatVariant* variant = SeatVariantRegistry::find(gameType);
  if (!variant) print_manager("SeatManager: no round class for game type %d", gameType);
  return variant;
}

// A null room gives a null variant, as an unknown game type does, so callers have one case to test
// for.
const SeatVariant* SeatManager::getSeatDataClassWithRoomData(const RoomData* room) {
  return room ? getSeatDataClassWithGameType(room->getGameType()) : nullptr;
}

const SeatVariant* SeatManager::getSeatDataClassWithRoomId(std::optional<int> roomId) {
  const RoomData* room = gMgr().getRoomManager()->getRoomWithRoomId(roomId);
  if (!room) print_manager("SeatManager: no catalogue room %d for a round class", roomId.value_or(0));
  return getSeatDataClassWithRoomData(room);
}

const SeatVariant* SeatManager::getSeatDataClassWithGameRoomData(GameRoomData& gameRoom) {
  return getSeatDataClassWithRoomData(gameRoom.getRoomData());
}

// A game type in the room table wins over the catalogue, so such a table finds its variant even if
// the catalogue lacks the room id.
const SeatVariant* SeatManager::getSeatDataClassWithSeatRoom(const pf::Table& room) {
  if (const auto gameType = pf::TableReader::fieldAs<int>(room, "gameType")) return getSeatDataClassWithGameType(*gameType);
  return getSeatDataClassWithRoomId(pf::TableReader::fieldAs<int>(room, "room"));
}

bool SeatManager::isWeakGameWithSeatTable(const pf::Table& seatTable) const {
  if (!seatTable.is_object()) return false;
  // The catalogue's room of the table's room id, or the driver's room when the table names none.
  const pf::Table& tableRoom = pf::TableReader::field(seatTable, "room");
  // Only the room id decides which record is used: a table room without one is passed over whole,
  // its hall included.
  const pf::Table& room = pf::TableReader::fieldAs<int>(tableRoom, "room") ? tableRoom : roomData_;
  // A friend room's players are people whatever their ids: its table is never played on the device.
  if (modeOfRoom(room) != kGameOnlineMode) return false;
  if (!seatTable.contains("players") || !seatTable["players"].is_array()) return false;
  const pf::Table& players = seatTable["players"];
  std::size_t robots = 0;
  for (const pf::Table& player : players) {
    if (isServerRobot(pf::TableReader::fieldAs<int>(player, "uid").value_or(0))) ++robots;
  }
  // Four players with three robots give 3 + 1 == 4, a weak game; with two robots the test fails. A
  // player without a readable uid was read as 0 and so does not count as a robot.
  return !players.empty() && robots + 1 == players.size();
}

// A variant's own createSingleGame takes precedence over the common one. Without a variant the
// result is a null table, which the caller has to expect.
pf::Table SeatManager::createSingleGame(int uid, const pf::Table& gameRoom) {
  GameRoomData record(gameRoom);
  const SeatVariant* variant = getSeatDataClassWithGameRoomData(record);
  if (!variant) return pf::Table();
  if (variant->createSingleGame) return variant->createSingleGame(uid, gameRoom);
  return SeatLocalGame::createSingleGame(*variant, uid, gameRoom);
}

}  // namespace mj
