/*
 * Runs the screen on which a player picks an online hall and then a room in it, switching one root
 * layer between the hall list and the room picker. The list's click handlers end in hallPicked,
 * which sets isRoomPick_ and swaps the two views; backOnClicked reverses both. The flag and the
 * visible view have to change together, since back decides by the flag alone. Room and quick start
 * clicks are reported to the ST manager and then go to the entry methods of ControllerBase.
 */
#include "ui/controllers/ChooseMjModeController.h"

#include "ui/uikit/AppContext.h"
#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/configs/PlistResConfig.h"
#include "services/models/guide/GuideManager.h"
#include "services/models/hall/HallManager.h"
#include "services/models/room/RoomManager.h"
#include "services/models/st/STManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "ui/views/system/SystemAlertOpeners.h"

namespace mj {

void ChooseMjModeController::ctor(const pf::Table& params) {
  // Set before the base ctor, which builds the screen through this class's overrides. Params that
  // are not an object, or lack the field, give the hall list.
  isRoomPick_ = params.is_object() && params.value("isRoomPick", false);
  ControllerBase::ctor(params);
  setEnableAutoLogin(true);
}

std::shared_ptr<SceneRootLayer> ChooseMjModeController::createSceneRootLayer(const pf::Table& params) {
  return LayerBase::create<ChooseMjModeRootLayer>(params);
}

void ChooseMjModeController::initSceneRootLayer(const pf::Table& params) {
  // The sheets are added before the base creates the root layer, so its views find their frames.
  addPlist(kCloudPlist);
  addPlist(PlistResConfig::ROOM_PLIST);
  addPlist(PlistResConfig::HOME_PLIST);
  ControllerBase::initSceneRootLayer(params);
  // Has to follow the base call, since the root layer exists only from then on.
  getChooseRootLayer()->setChooserController(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
}

std::shared_ptr<ChooseMjModeRootLayer> ChooseMjModeController::getChooseRootLayer() const {
  return std::dynamic_pointer_cast<ChooseMjModeRootLayer>(getSceneRootLayer());
}

void ChooseMjModeController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  // Like home, the counts are asked for only once the player's profile is loaded.
  if (!gMgr().getUserManager()->getUserData()) return;
  const pf::Table& data = VKData();
  // A missing or non-integer id is sent as 0.
  const int uid = data.is_object() && data.contains(kUid) && data[kUid].is_number_integer() ? data[kUid].get<int>() : 0;
  gMgr().getHallManager()->requestHallOnlineNum(uid);
}

void ChooseMjModeController::backOnClicked() {
  // Back does nothing while a guide layer is up, so the player can't leave in the middle of a
  // guide step.
  if (auto guide = getGuideRootLayer(); guide && guide->getGuideLayer()) return;
  const auto shown = gMgr().getHallManager()->getShowOnlineHallIdList().size();
  // With 4 halls shown, back leads home even from the room picker; with 5, it first returns to the
  // list, and a second back leads home.
  if (!isRoomPick_ || shown <= static_cast<std::size_t>(kMaxHallsWithoutList)) {
    if (AppContext* application = app()) application->enterScene("HomeScene");
    return;
  }
  setisRoomPick(false);
  getChooseRootLayer()->hideRoomByMjMode();
  getChooseRootLayer()->showMjModeListView();
}

void ChooseMjModeController::hallPicked(int hallId) {
  // Without a connection nothing is reported and the list stays as it is.
  if (!checkNetword()) return;
  gMgr().getSTManager()->stLERoomHallClicked(hallId);
  setisRoomPick(true);
  getChooseRootLayer()->hideMjModeListView();
  getChooseRootLayer()->showRoomByMjMode(hallId);
}

void ChooseMjModeController::xlchDidClickedCell(MjModeListNode&) { hallPicked(kXueLiuChengHeHall); }
void ChooseMjModeController::erRenDidClickedCell(MjModeListNode&) { hallPicked(k2ClassicHall); }
void ChooseMjModeController::siRenDidClickedCell(MjModeListNode&) { hallPicked(k4ClassicHall); }
void ChooseMjModeController::fkxzDidClickedCell(MjModeListNode&) { hallPicked(kFengKuangXueZhanHall); }
void ChooseMjModeController::gyzjDidClickedCell(MjModeListNode&) { hallPicked(kGuiYangZhuoJiHall); }
void ChooseMjModeController::xzddDidClickedCell(MjModeListNode&) { hallPicked(kSiChuanXueZhanHall); }

void ChooseMjModeController::homeRoomMenuDidClickedCell(RoomPickerNode& picker, VKButton& button) {
  (void)picker;
  // The room is read from the button's background cell; a button with another background, or a
  // cell without data, is ignored.
  auto* cell = dynamic_cast<HomeRoomCell*>(button.getNormalBackground().get());
  if (!cell || !cell->getData()) return;
  gMgr().getSTManager()->stLERoomRoomClicked(cell->getData()->getRoomId());
  enterRoom(gMgr().getRoomManager()->getRoomWithRoomId(cell->getData()->getRoomId()));
}

void ChooseMjModeController::quickStartDidClicked(const HallData& hall, VKButton& button) {
  (void)button;
  gMgr().getSTManager()->stLERoomStartClicked(hall.getId());
  // Comes before the room entry, so the guide counts as finished even when the entry fails.
  finishGuideOnQuickStart(hall.getId());
  quickEnterRoom(gMgr().getHallManager()->getHallWithId(hall.getId()));
}

void ChooseMjModeController::finishGuideOnQuickStart(int hallId) {
  using Root = ChooseMjModeRootLayer;
  auto guides = getGuideRootLayer();
  // A different guide step, or no guide on screen, leaves the guide's progress untouched.
  if (!guides || !guides->getGuideLayer() || !guides->checkGuideProgress(Root::kGuideLine, Root::kGuideStep)) return;
  guides->removeGuideLayer();
  guides->setGuideStepIsDone(Root::kGuideLine, Root::kGuideStep, true);
  gMgr().getSTManager()->stLEGuideFinished(Root::kGuideStep, std::to_string(hallId));
  gMgr().getGuideManager()->setMainlineGuideFinish();
}

void ChooseMjModeController::profileDidClickedSetting(NodeBase&) {
  if (auto alerts = getAlertRootLayer()) SystemAlertOpeners(*alerts).showSettingAlertLayer(pf::Table::object());
}

void ChooseMjModeController::questionOnClicked(int gameRuleTabId, VKButton& button) {
  (void)button;
  if (auto alerts = getAlertRootLayer())
    SystemAlertOpeners(*alerts).showRulesAlertLayer({{"subId", 1}, {"markTabId", gameRuleTabId}});
}

}  // namespace mj
