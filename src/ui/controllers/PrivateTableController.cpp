/*
 * Builds the private table screen over the record held by the private manager, draws the room when
 * the screen opens, and connects bus messages to their handlers. The manager's record is prepared
 * while the root layer is created; after the enter transition the friend list and hearts are
 * requested and initRoom draws what the record holds. From then on messages reach the handler
 * named in the hook table, and the people methods update the player list and the onlooker strip
 * from that same record. Layers are looked up at each use and can be null, so drawing is skipped
 * where one is missing.
 */
#include "ui/controllers/PrivateTableController.h"

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/GameModeConfig.h"
#include "services/network/NetCode.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "table/games/gamePrivate/CardFriendManager.h"
#include "table/games/gamePrivate/PrivateHallManager.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "ui/uikit/AppContext.h"
#include "ui/controllers/components/FriendComponent.h"
#include "ui/views/private/PrivateAlertRootLayer.h"
#include "ui/views/private/table/PrivateRoomPlayerInfoListView.h"
#include "ui/views/private/table/PrivateTableRootLayer.h"
#include "ui/views/private/table/PrivateTableUiLayer.h"
#include "platform/base/TableReader.h"

namespace mj {

void PrivateTableController::ctor(const pf::Table& params) {
  GameControllerBase::ctor(params);
  setEnableAutoLogin(true);
}

// Hands the manager to the table base under its base type; getPrivateManager asks the registry for
// the same one with its full type, so both work on one room record.
std::shared_ptr<GameManagerBase> PrivateTableController::getGameManager() const { return gMgr().getPrivateManager(); }

std::shared_ptr<PrivateManager> PrivateTableController::getPrivateManager() const { return gMgr().getPrivateManager(); }

std::optional<int> PrivateTableController::getModeType() const { return kGamePrivateMode; }

// Null when there is no scene root or it is of another type; callers must test the result.
std::shared_ptr<PrivateTableRootLayer> PrivateTableController::getPrivateTableRootLayer() const {
  return std::dynamic_pointer_cast<PrivateTableRootLayer>(getSceneRootLayer());
}

std::shared_ptr<PrivateTableUiLayer> PrivateTableController::getPrivateUiLayer() const {
  const auto root = getTableRootLayer();
  return root ? std::dynamic_pointer_cast<PrivateTableUiLayer>(root->getUiLayer()) : nullptr;
}

std::shared_ptr<PrivateAlertRootLayer> PrivateTableController::getPrivateAlertRootLayer() const {
  return std::dynamic_pointer_cast<PrivateAlertRootLayer>(getAlertRootLayer());
}

// Gives 0 when no uid is stored.
int PrivateTableController::selfUid() const { return pf::TableReader::fieldOr(VKData(), kUid, 0); }

// A fresh table record without players, four seats, and the private root over it.
std::shared_ptr<SceneRootLayer> PrivateTableController::createSceneRootLayer(const pf::Table& params) {
  const auto rooms = getPrivateManager();
  // The record is reset and given its seat count before the layer is created, because the layer
  // receives this manager and lays itself out right after.
  rooms->enterRoomWithData();
  rooms->setFullPlayerNumber(PrivateManager::kDeskSize);
  (void)params;
  auto root = LayerBase::create<PrivateTableRootLayer>(rooms);
  root->initLayout();
  return root;
}

AlertRootLayerPtr PrivateTableController::createAlertRootLayer(const pf::Table& params) {
  return LayerBase::create<PrivateAlertRootLayer>(params);
}

void PrivateTableController::onEnter() {
  GameControllerBase::onEnter();
  // The flag starts lowered on each entry, so nothing set during an earlier stay carries over.
  currentRecordFlag_ = false;
}

void PrivateTableController::onEnterTransitionFinish() {
  GameControllerBase::onEnterTransitionFinish();
  // Without the connection the answers could not come; the re-login asks again by re-entering.
  if (getIsLogin()) {
    gMgr().getCardFriendManager()->requestCardFriendList();
    gMgr().getPrivateHallManager()->requestHeartInfo();
  }
  // Runs with or without a login: it draws from the record in the manager and waits for neither
  // answer above.
  initRoom();
}

void PrivateTableController::toast(const std::string& text) { addToast(text, ToastRootLayer::kDefaultDuration); }

void PrivateTableController::reloadRoom() {
  // The seating is worked out before the redraw; in the other order reloadData would draw the
  // seats as they were before.
  getPrivateManager()->changeDeskToSeat();
  reloadData();
}

// The strip learns the head count first (an add without a player), then each onlooker; it shows
// at most two heads.
void PrivateTableController::refreshWatchStrip() {
  const auto ui = getPrivateUiLayer();
  if (!ui) return;
  const auto rooms = getPrivateManager();
  // Read once, so the strip gets the same head count with each call. Five people of whom two watch
  // give three calls: no player with 5, then each onlooker with 5.
  const int people = rooms->getCountInRoom();
  ui->addPrivateWatchNode(nullptr, people);
  for (const auto& onlooker : rooms->getWatchPlayers()) ui->addPrivateWatchNode(onlooker, people);
}

void PrivateTableController::initRoom() {
  const auto rooms = getPrivateManager();
  toast("进入房间");
  reloadCardFriendListView();
  reloadRoom();
  // Without a room status the desk goes to kReentering, which draws nothing and leaves the full
  // drawing to the next status that arrives.
  changeState(rooms->getRoomStatus() ? static_cast<int>(*rooms->getRoomStatus()) : kReentering);
  if (const auto root = getPrivateTableRootLayer()) {
    // The own record can be missing, and the speech button is then drawn as not silenced.
    const auto own = rooms->getPlayerData(selfUid());
    root->updateSpeechNode({{"isSilence", own && own->getSilence()}});
  }
  refreshWatchStrip();
}

// False means that nothing was changed: without a connection, or when the request did not go out,
// the player stays at the table with record and scene intact.
bool PrivateTableController::doRequestExitRoom() {
  if (!checkNetword()) return false;
  auto rooms = getPrivateManager();
  if (!rooms->requestExitRoom()) return false;
  // Cleared only after the request went out, since a failed request must leave a playable table
  // behind.
  rooms->initSeatData();
  clearAllScene();
  if (AppContext* application = app()) application->enterScene("PrivateHallScene");
  return true;
}

// ---- the room's people ----

void PrivateTableController::reloadCardFriendListView() {
  const auto& players = getPrivateManager()->sortPlayers();
  // An empty room list leaves the rows already shown in place.
  if (players.empty()) return;
  const auto ui = getPrivateUiLayer();
  const auto list = ui ? ui->getRoomPlayerInfoListView() : nullptr;
  // A list that is not attached to the scene is not filled, so whoever opens it must show it first
  // and call this afterwards.
  if (!list || !list->getParent()) return;
  list->setDataSource(players);
  list->reloadListView();
}

void PrivateTableController::addWatchNode(int uid) {
  const auto rooms = getPrivateManager();
  const auto onlooker = rooms->getWatchPlayerData(uid);
  if (onlooker) onlooker->setSelf(rooms->isWatch());
  // An unknown uid gives a null onlooker, which still goes to the strip: that is the form of the
  // call that only updates the head count.
  if (const auto ui = getPrivateUiLayer()) ui->addPrivateWatchNode(onlooker, rooms->getCountInRoom());
}

// A freed head goes to the first onlooker the strip does not show yet.
void PrivateTableController::removeWatchNode(int uid) {
  const auto rooms = getPrivateManager();
  // A leaver noted in the manager takes precedence over the uid passed in. His uid is read before
  // the note is cleared, because leaver may refer to the very pointer being reset. Clearing it
  // keeps the next removal from using the same leaver again.
  if (const auto& leaver = rooms->getExitPlayerData()) {
    uid = leaver->getUid();
    rooms->setExitPlayerData(nullptr);
  }
  const auto ui = getPrivateUiLayer();
  if (!ui) return;
  const bool removed = ui->removePrivateWatchNode(uid, rooms->getCountInRoom());
  // A refill is needed only if a shown head went away and more than one onlooker is left; a single
  // one needs no search for a successor.
  if (!removed || rooms->getCountInWatch() <= 1) return;
  for (const auto& onlooker : rooms->getWatchPlayers()) {
    // The add returns true when the onlooker took the free head. With A and B shown and C waiting,
    // the loss of A leaves B and C: B is already shown and is passed over, C is added and the loop
    // ends.
    if (ui->addPrivateWatchNode(onlooker, rooms->getCountInRoom())) return;
  }
}

// ---- listeners ----

void PrivateTableController::initEventListener() {
  // The base goes first, so that the friend component's handlers are in place when the drop below
  // removes two of them.
  GameControllerBase::initEventListener();
  // The table answers these itself, in place of the friend component of every screen.
  dropComponentHandlers<FriendComponent>({"onResponseEnterRoom", "onPublishDealApplyCardFriend"});
  using Handler = void (PrivateTableController::*)(const BusPayload&);
  // Handlers get the whole payload. The two names dropped from the friend component above appear
  // here again, so removing either row would leave that message without this table's reply.
  const std::pair<const char*, Handler> hooks[] = {
      {"onPublishPrivateEnterRoom", &PrivateTableController::handlePublishPrivateEnterRoom},
      {"onPublishPrivateExitRoom", &PrivateTableController::handlePublishPrivateExitRoom},
      {"onPublishPrivatePauseGame", &PrivateTableController::handleOnPublishPauseGame},
      {"onPublishPlayerPosition", &PrivateTableController::handleOnPublishPlayerPosition},
      {"responseSetPlayerPosition", &PrivateTableController::handleResponseSetPlayerPosition},
      {"onPublishPrivateKickOut", &PrivateTableController::handleOnPublishPrivateKickOut},
      {EVENT_RESPONSE_SETTING_GAME_INFO, &PrivateTableController::handleResponeSettingGameInfo},
      {"onPublishSettingGameInfo", &PrivateTableController::handlePublishSettingGameInfo},
      {"onPublishPrivateSettingGameInfo", &PrivateTableController::handlePublishPrivateSettingGameInfo},
      {"onPublishDealSettingGameInfo", &PrivateTableController::handlePublishDealSettingGameInfo},
      {EVENT_RESPONSE_DEFAULT_SETTING_INFO, &PrivateTableController::handleDefaultSettingInfo},
      {"responseDealtSettingInfo", &PrivateTableController::handleDealSettingInfo},
      {"onPublishPrivateStartGame", &PrivateTableController::handlePublishPrivateStartGame},
      {EVENT_RESPONSE_PRIVATE_READY, &PrivateTableController::handleResponsePrivateReady},
      {"onPublishPrivateReady", &PrivateTableController::handlePublishPrivateReady},
      {"onPublishPrivateContinueGame", &PrivateTableController::handlePublishPrivateContinueGame},
      {"onPublishPrivateSettle", &PrivateTableController::handlePublishPrivateSettle},
      {EVENT_RESPONSE_GAME_RECORD_DETAIL, &PrivateTableController::handleResponseGameRecordDetail},
      {EVENT_RESPONSE_FINISH_TURN, &PrivateTableController::handleResponseFinishTurn},
      {"onPublishPrivateFinishTurn", &PrivateTableController::handlePublishPrivateFinishTurn},
      {"onPublishPrivateChat", &PrivateTableController::handlePublishPrivateChat},
      {"onPublishPrivateMakeSilence", &PrivateTableController::handlePublishPrivateMakeSilence},
      {EVENT_PRIVATE_ERROR, &PrivateTableController::handleError},
      {"onResponseEnterRoom", &PrivateTableController::handleOnResponseEnterRoom},
      {EVENT_RESPONSE_DEL_CARD_FRIEND, &PrivateTableController::handleDidOnDelCardFriend},
      {EVENT_RESPONSE_PRIVATE_APPLY_CARD_FRIEND, &PrivateTableController::handleResponseApplyCardFriend},
      {"onPublishDealApplyCardFriend", &PrivateTableController::handlePublishDealApplyCardFriend},
      {"onPublishPrivateDelCardFriend", &PrivateTableController::handlePublishPrivateDelCardFriend},
      {"onPublishPrivatePlayerStatus", &PrivateTableController::handlePublishPrivatePlayerStatus},
      {"onPublishPrivateInviteRoom", &PrivateTableController::handlePublishPrivateInviteRoom},
      {EVENT_RESPONSE_HEART_INFO, &PrivateTableController::handleResponseHeartInfo},
      {"onPublishUserItems", &PrivateTableController::handlePublishUserItems},
      {"onPublishUserGold", &PrivateTableController::handlePublishUserGold},
      {EVENT_RESPONSE_PRIVATE_PAYBACK, &PrivateTableController::handleResponsePayback},
  };
  for (const auto& [name, handler] : hooks) {
    // The member pointer is copied into the lambda, since the array ends with this method and the
    // lambda is called later.
    regMsg(this, [this, handler = handler](const std::string&, const BusPayload& msg) { (this->*handler)(msg); }, name);
  }
  initVoiceAndHandViewListeners();
}

}  // namespace mj
