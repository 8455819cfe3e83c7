/*
 * Runs the arena home screen: reloadView gathers rooms, levels and win figures from the arena
 * manager into one table for the root layer. A click on a room cell records the pick, then passes
 * a row of checks that ends in a toast, a dialog, a return to the current team or a request for a
 * new one. The pick stays in this controller until the checks pass and is only then written to the
 * manager as the selected room. A reload copies the manager's selection back over it.
 */
#include "ui/controllers/ArenaHomeController.h"

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/fromExcel/GameParamsConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/rankarena/RankarenaManager.h"
#include "services/models/room/RoomManager.h"
#include "services/models/st/STManager.h"
#include "services/models/user/UserManager.h"
#include "ui/uikit/AppContext.h"
#include "ui/views/arena/ArenaAlertOpeners.h"
#include "ui/views/arena/ArenaGoldShortfall.h"
#include "ui/views/arena/ArenaHomeRoomCell.h"
#include "ui/views/rankmatch/RankmatchAlertOpeners.h"
#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"

namespace mj {
namespace {

std::shared_ptr<ArenaManager> arena() { return gMgr().getArenaManager(); }

// A null level, such as a missing next level, becomes a default table, so the key is still present
// in what the view receives.
pf::Table tableOf(const ArenaLevelDataPtr& level) { return level ? level->toTable() : pf::Table(); }

}  // namespace

void ArenaHomeController::ctor(const pf::Table& params) {
  ControllerBase::ctor(params);
  setEnableAutoLogin(true);
}

std::shared_ptr<ArenaHomeRootLayer> ArenaHomeController::getArenaHomeRootLayer() const {
  return std::dynamic_pointer_cast<ArenaHomeRootLayer>(getSceneRootLayer());
}

void ArenaHomeController::initSceneRootLayer(const pf::Table& params) {
  auto root = LayerBase::create<ArenaHomeRootLayer>(params);
  root->setArenaHomeController(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  addChild(root, kSceneRootZ);
  // The layer has to be set before reloadView, which finds it through getSceneRootLayer and
  // returns at once without it.
  setSceneRootLayer(root);
  reloadView();
}

void ArenaHomeController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  // Both messages concern only the rank button, so they update it in place and leave the room list
  // and the pick untouched.
  regMsg(this, [this](const std::string&, const BusPayload&) {
    if (auto root = getArenaHomeRootLayer()) root->updateRankButton();
  }, EVENT_RESPONSE_RANKARENA_INFO_CONFIG);
  regMsg(this, [this](const std::string&, const BusPayload&) {
    if (auto root = getArenaHomeRootLayer()) root->reloadRankRedPoint();
  }, "rankarena_tick_redpoint_time_done");
}

void ArenaHomeController::initEventListener() {
  ControllerBase::initEventListener();
  // The shared level answer (the level-change dialog) runs first, in the reward component.
  regMsg(this, [this](const std::string&, const BusPayload&) { checkArenaLevelChange(); }, "responseArenaLevelInfo");
}

void ArenaHomeController::backOnClicked() {
  // Goes to the home scene by name instead of popping, so back leads to the same place whichever
  // scene came before.
  if (AppContext* application = app()) application->enterScene("HomeScene");
}

pf::Table ArenaHomeController::levelNodeInfo() {
  pf::Table levels = pf::Table::array();
  for (const auto& level : arena()->getArenaLevelDataList()) levels.push_back(tableOf(level));
  return {{"arenaLevelData", tableOf(arena()->getArenaLevelData())},
          {"nextArenaLevelData", tableOf(arena()->getNextArenaLevelData())},
          {"arenaIntro", getParamValue("arenaIntroduce", "")},
          {"arenaLevelDataList", levels},
          {"winrateInfo", {{"winrate", arena()->getCurrentLevelWinrate()}, {"rank", arena()->getCurrentLevelRank()}}}};
}

void ArenaHomeController::reloadView() {
  auto root = getArenaHomeRootLayer();
  if (!root) return;
  pf::Table rooms = pf::Table::array();
  for (const pf::Table& row : arena()->getNeedShowArenaRoomList()) rooms.push_back(row);
  // The room id is optional: when there is none the key stays with an empty value, which keeps "no
  // such room" apart from an id of 0.
  const std::optional<int> zcw = arena()->getZCWRoomId();
  root->reloadView({{"roomListNodeInfo",
                     {{"selectedRoomIndex", arena()->getSelectedRoomIndex()},
                      {"zcwRoomId", zcw ? pf::Table(*zcw) : pf::Table()},
                      {"roomListConfig", rooms}}},
                    {"levelNodeInfo", levelNodeInfo()}});
  // A pick that was refused by the checks therefore lasts only until the next reload, when the
  // manager's selection takes its place.
  pickedRoomId_ = arena()->getSelectedRoomId();
}

void ArenaHomeController::checkArenaLevelChange() {
  // Zero means no level change, and the screen is simply refilled. With any other value the root
  // layer moves to the target cell, and no reload is done here.
  if (arena()->getChangeArenaLevel() == 0) {
    reloadView();
  } else if (auto root = getArenaHomeRootLayer()) {
    root->changeToTargetCell();
  }
}

void ArenaHomeController::arenaHomeRoomListViewDidClickedCell(ArenaHomeRoomListView& list, ArenaHomeRoomCell& cell) {
  // Must come before the enter call below, which takes the room from pickedRoomId_ and not from
  // the cell.
  pickedRoomId_ = cell.getRoomId();
  const RoomData* room = gMgr().getRoomManager()->getRoomWithRoomId(pickedRoomId_);
  // The click is reported before any check, so refused entries are counted too. A room missing
  // from the catalogue is reported with an empty label.
  stArenaHomeBtn(room ? pf::Table(room->getHallName()) : pf::Table());
  arenaRoomNodeDidClickedEnter(list, cell);
}

// The checks run in a fixed order: login, user record, current team, gold. The first that applies
// ends the method, so a player who still has a team is not held up by the gold minimum of the room
// he clicked.
void ArenaHomeController::arenaRoomNodeDidClickedEnter(ArenaHomeRoomListView&, ArenaHomeRoomCell& cell) {
  if (!gMgr().getLoginManager()->getIsLogin()) {
    addToast(kNoNetworkText, ToastRootLayer::kDefaultDuration);
    return;
  }
  if (!gMgr().getUserManager()->getUserData()) {
    addToast(kNoRecordText, ToastRootLayer::kDefaultDuration);
    return;
  }
  auto manager = arena();
  const std::optional<int> selected = manager->getSelectedRoomId();
  // Team id, selected room and team data must all be there for the team to count as current. The
  // clicked room no longer matters then: a team that is playing gets the unfinished game dialog
  // for the selected room, and any other status leads back into the team.
  if (manager->getArenaTeamId() && selected && manager->getArenaTeamData()) {
    if (manager->getTeamStatus() == kArenaing) {
      const RoomData* room = gMgr().getRoomManager()->getRoomWithRoomId(selected);
      if (room && getAlertRootLayer()) ArenaAlertOpeners(*getAlertRootLayer()).showArenaHasNoDoneGameAlert(room->toTable());
      return;
    }
    addToast(kBackToTeamText, ToastRootLayer::kDefaultDuration);
    // The rejoin rides on the cell, so it is dropped when the cell goes first.
    cell.runAction(pf::Sequence::create({pf::DelayTime::create(kRejoinDelay),
                                         pf::CallFunc::create([] { gMgr().getArenaManager()->requestArenaEnterTeam(); })}));
    return;
  }
  if (const RoomData* room = gMgr().getRoomManager()->getRoomWithRoomId(pickedRoomId_)) {
    // An absent gold value counts as 0. With a minimum of 2000 and 1500 gold the dialog is offered
    // the missing 500; exactly 2000 is enough to go on.
    const long long gold = gMgr().getUserManager()->getGold().value_or(0);
    if (gold < room->getMin()) {
      if (getAlertRootLayer()) ArenaGoldShortfall::offer(*getAlertRootLayer(), room->getMin() - gold, kRechargeReason);
      return;
    }
  }
  // The selection is written before the request, which takes no room argument.
  if (pickedRoomId_) manager->setSelectedRoomId(*pickedRoomId_);
  manager->requestArenaEnterTeam();
}

void ArenaHomeController::arenaHomeSceneMenuDidClickedRule(ArenaHomeLevelNode&, VKButton&) {
  stArenaHomeBtn(kRuleLabel);
  if (auto root = getArenaHomeRootLayer()) root->showArenaRuleAlert();
}

void ArenaHomeController::arenaHomeSceneMenuDidClickedRank(ArenaHomeRootLayer&, VKButton&) {
  stArenaHomeBtn(kRankLabel);
  if (!checkNetword()) return;
  auto alerts = getAlertRootLayer();
  // An open rank dialog makes further clicks do nothing, so it is not stacked twice. The click has
  // been reported by then in either case.
  if (!alerts || alerts->getAlertLayerWithId(AlertId::kRank)) return;
  if (const RankarenaTabDataPtr& tab = gMgr().getRankarenaManager()->getRankTabData()) {
    RankmatchAlertOpeners(*alerts).showRankAlert(tab->getTId());
  }
}

void ArenaHomeController::stArenaHomeBtn(const pf::Table& label) {
  gMgr().getSTManager()->stArenaHomeBtnClicked(arena()->getArenaPoint(), label);
}

}  // namespace mj
