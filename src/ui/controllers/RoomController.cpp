/*
 * Drives the scene where a room is picked, for online and single play alike. Entering it reports a
 * forced logout or a failed search and may offer the single-play gift; after that, clicks in the
 * picker are logged and turned into entering a room, the rules or the settings. Single play is
 * read from the root layer each time, and it decides where the back button leads and whether
 * network events reach the base class.
 */
#include "ui/controllers/RoomController.h"

#include "ui/uikit/AppContext.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "services/configs/fromExcel/NewPlayerSingleConfig.h"
#include "services/utils/NodeHelpers.h"
#include "services/models/room/RoomManager.h"
#include "table/seat/SeatManager.h"
#include "services/models/st/STManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "platform/base/TableReader.h"
#include "ui/views/reward/RewardAlertOpeners.h"
#include "ui/views/system/SystemAlertOpeners.h"
#include "ui/views/login/ConnectionAlertOpeners.h"

namespace mj {

namespace {

// The single-play welcome award: the first row of its table ({items}).
pf::Table singleNewbieAward() {
  const auto& rows = NewPlayerSingleConfig().get().rows();
  // An empty table, or a row without items, still gives an award with an empty list, so the gift
  // dialog finds the key either way.
  if (rows.empty()) return pf::Table{{"items", pf::Table::array()}};
  return pf::Table{{"items", rows.front().value("items", pf::Table::array())}};
}

bool isForceOut() { return VKData().is_object() && pf::TableReader::fieldOr(VKData(), kIsForceOut, false); }

// The flag sits one level down, in the table under kTutorialIds. If any level is missing the
// answer is false, and the gift is offered.
bool hasSingleReward() {
  const pf::Table& data = VKData();
  if (!data.is_object()) return false;
  auto tutorial = data.find(kTutorialIds);
  return tutorial != data.end() && tutorial->is_object() &&
         pf::TableReader::fieldOr(*tutorial, RoomController::kSingleRewardFlag, false);
}

}  // namespace

void RoomController::ctor(const pf::Table& params) {
  ControllerBase::ctor(params);
  setEnableAutoLogin(true);
  // Network errors stay off until onEnterTransitionFinish finds a forced logout and turns them on.
  setNeedShowNetworkError(false);
}

std::shared_ptr<SceneRootLayer> RoomController::createSceneRootLayer(const pf::Table& params) {
  return LayerBase::create<RoomRootLayer>(params);
}

void RoomController::initSceneRootLayer(const pf::Table& params) {
  addPlist(kRoomPlist);
  addPlist(kHomePlist);
  ControllerBase::initSceneRootLayer(params);
  // The base call must have set the layer by now, as it is used unchecked. shared_from_this also
  // needs the controller to be owned by a shared_ptr already, so this cannot run from a
  // constructor.
  getRoomRootLayer()->setRoomController(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
}

std::shared_ptr<RoomRootLayer> RoomController::getRoomRootLayer() const {
  return std::dynamic_pointer_cast<RoomRootLayer>(getSceneRootLayer());
}

bool RoomController::getIsSingle() const {
  auto root = getRoomRootLayer();
  // False while there is no root layer, so network events are then handled as in online play.
  return root && root->getIsSingle();
}

void RoomController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  if (isForceOut()) {
    // The constructor step switched these errors off, so they are allowed again before this one is
    // shown.
    setNeedShowNetworkError(true);
    if (auto alerts = getAlertRootLayer()) ConnectionAlertOpeners(*alerts).showNetworkError("其它界面:forceOut");
  }
  auto seats = gMgr().getSeatManager();
  if (seats && seats->isSearchFailed()) {
    // Cleared before the delayed toast, so that one failed search is reported once and not on each
    // later entry.
    seats->setSearchFailed(false);
    NodeHelpers::performWithDelay(*this, [this] { addToast(kSearchFailedToast, 2); }, kSearchFailedToastDelay);
  }
  // After a forced logout the gift is held back, leaving the network error without a second
  // dialog.
  if (getIsSingle() && !hasSingleReward() && !isForceOut()) showSingleNewPlayerGift();
}

void RoomController::showSingleNewPlayerGift() {
  if (auto alerts = getAlertRootLayer()) RewardAlertOpeners(*alerts).showSingleNewPlayerGift(singleNewbieAward());
}

void RoomController::backOnClicked() {
  if (getIsSingle()) {
    if (AppContext* application = app()) application->enterScene("HomeScene");
    return;
  }
  popScene();
}

void RoomController::roomPickerDidSelectedRoom(RoomSmallPickerLayer& picker, const RoomData* room) {
  (void)picker;
  // Checked first because both the statistics and enterRoom need a room; a null pick does nothing.
  if (!room) return;
  gMgr().getSTManager()->stLERoomRoomClicked(room->getRoomId());
  enterRoom(room);
}

void RoomController::roomPickerDidClickedStart(RoomSmallPickerLayer& picker) {
  gMgr().getSTManager()->stLERoomStartClicked(picker.getData().getId());
  // No single room was chosen, so the picker's own record is passed on. Its id is a hall id, as
  // questionOnClicked uses it.
  quickEnterRoom(&picker.getData());
}

void RoomController::questionOnClicked(RoomSmallPickerLayer& picker) {
  // The rules open at the game type of the hall's lowest room; a hall without one opens nothing.
  const RoomData* lowest = gMgr().getRoomManager()->getMinRoomWithHallId(picker.getData().getId());
  if (!lowest) return;
  if (auto alerts = getAlertRootLayer())
    SystemAlertOpeners(*alerts).showRulesAlertLayer({{"subId", 1}, {"markTabId", lowest->getGameType()}});
}

void RoomController::profileDidClickedSetting(NodeBase&) {
  if (auto alerts = getAlertRootLayer()) SystemAlertOpeners(*alerts).showSettingAlertLayer(pf::Table::object());
}

// Single play drops this event and the four below instead of passing them on, so a lost connection
// does not start the base class's handling during an offline game.
void RoomController::socketClosed(const BusPayload& payload) {
  if (!getIsSingle()) ControllerBase::socketClosed(payload);
}
void RoomController::socketConnectFailed(const BusPayload& payload) {
  if (!getIsSingle()) ControllerBase::socketConnectFailed(payload);
}
void RoomController::httpRequestFailed(const BusPayload& payload) {
  if (!getIsSingle()) ControllerBase::httpRequestFailed(payload);
}
void RoomController::reconnectTimeout() {
  if (!getIsSingle()) ControllerBase::reconnectTimeout();
}
void RoomController::networkStatusChanged(int status) {
  if (!getIsSingle()) ControllerBase::networkStatusChanged(status);
}

}  // namespace mj
