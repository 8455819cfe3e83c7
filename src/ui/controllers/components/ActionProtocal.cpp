/*
 * Turns an action number into a scene change, a dialog or a quick start. doEventAction tries the
 * plain scenes first, then the actions that need parameters, then the known empty ones and last
 * the dialogs, and logs an id that none of them claims. Scenes are entered through the
 * application, while toasts, dialogs and the quick start go through the controller that owns the
 * component.
 */
#include "ui/controllers/components/ActionProtocal.h"

#include <string>

#include "ui/uikit/AppContext.h"
#include "services/ManagerRegistry.h"
#include "services/configs/EventActionConfig.h"
#include "ui/controllers/ControllerBase.h"
#include "services/models/hall/HallManager.h"
#include "services/models/rank/RankManager.h"
#include "services/models/rankmatch/RankmatchManager.h"
#include "ui/uikit/AlertRootLayer.h"
#include "services/utils/Log.h"
#include "ui/views/ToastRootLayer.h"
#include "platform/base/TableReader.h"
#include "ui/views/rankmatch/RankmatchAlertOpeners.h"
#include "ui/views/system/SystemAlertOpeners.h"
#include "ui/views/user/AccountAlertOpeners.h"

namespace mj {
namespace {

// The scenes entered without parameters.
const char* plainSceneOf(int actionId) {
  // A null answer is no error: it tells doEventAction to go on to its other branches.
  switch (actionId) {
    case EventActionId::kShowHomeScene: return "HomeScene";
    case EventActionId::kShowBagScene: return "BagScene";
    case EventActionId::kShowArenaHomeScene: return "ArenaHomeScene";
    case EventActionId::kShowArenaTeamScene: return "ArenaTeamScene";
    case EventActionId::kShowChooseMjModeScene: return "ChooseMjModeScene";
    default: return nullptr;
  }
}

bool isEmptyAction(int actionId) {
  // These ids do nothing but must stay listed, or they would fall through to openDialog and be
  // logged as unknown.
  switch (actionId) {
    case EventActionId::kCheckUpdate:
    case EventActionId::kShowMessageAlertLayer:
    case EventActionId::kShowNoticeAlertLayer:
    case EventActionId::kShowQuickPayAlertLayer:
    case EventActionId::kShowPackagePayAlertLayer:
    case EventActionId::kShowADPayAlertLayer:
      return true;
    default:
      return false;
  }
}

void enter(const std::string& scene, const std::optional<pf::Table>& record = std::nullopt) {
  AppContext* application = app();
  if (!application) return;
  // Without a record the scene gets no argument at all, which is not the same as an empty record.
  if (record) {
    application->enterScene(scene, AppContext::Args{*record});
  } else {
    application->enterScene(scene);
  }
}

}  // namespace

// Asks the id list and not the branches below, so true does not tell whether the action shows
// anything.
bool ActionProtocal::isExistActionById(int actionId) const { return EventActionId::contains(actionId); }

void ActionProtocal::doEventAction(std::optional<int> actionId, const pf::Table& given) {
  if (!actionId) return;
  // From here on the parameters are a record, so the branches can look up keys without testing the
  // type again.
  const pf::Table params = given.is_object() ? given : pf::Table::object();
  const int id = *actionId;
  if (const char* scene = plainSceneOf(id)) {
    enter(scene);
  } else if (id == EventActionId::kQuickStart) {
    quickStart(params);
  } else if (id == EventActionId::kShowSingleHall) {
    showSingleHall(params);
  } else if (id == EventActionId::kShowStoreScene) {
    enter("StoreScene", pf::Table{{"tabId", pf::TableReader::field(params, "tabId")},
                                  {"subTabId", pf::TableReader::field(params, "subTabId")}});
  } else if (id == EventActionId::kShowHomeOnlineRoomListScene) {
    // The same scene as kShowChooseMjModeScene, but opened with the room pick flag and a hall.
    enter("ChooseMjModeScene", pf::Table{{"isRoomPick", true}, {"hallId", pf::TableReader::field(params, "hallId")}});
  } else if (id == EventActionId::kShowMatchrankAlertLayer) {
    showMatchrank(params);
  } else if (!isEmptyAction(id) && !openDialog(id, params)) {
    printInfo("Warning: unkown actionId %d", id);
  }
}

void ActionProtocal::quickStart(const pf::Table& params) {
  const pf::Table hallId = pf::TableReader::field(params, "hallId");
  // Only an integer is accepted: 3 is looked up, while \"3\", 3.5 or a missing id leave the hall
  // null and end in the toast.
  const HallData* hall = hallId.is_number_integer() ? gMgr().getHallManager()->getHallWithId(hallId.get<int>()) : nullptr;
  if (!hall) {
    getController().addToast(kUnknownHallToast, ToastRootLayer::kDefaultDuration);
    return;
  }
  getController().quickEnterRoom(hall);
}

void ActionProtocal::showSingleHall(const pf::Table& params) {
  pf::Table record{{"isSingle", true}, {"hallIdList", gMgr().getHallManager()->getShowSingleHallIdList()}};
  // Copied only when given, so without a hall the scene's record has no such key instead of a null
  // one.
  if (params.contains("hallId")) record["hallId"] = params["hallId"];
  enter("RoomScene", record);
}

// The leaderboard opens only while the home screen offers its ranked-match button; without a tab
// it opens on the model the player is registered for.
void ActionProtocal::showMatchrank(const pf::Table& params) {
  const AlertRootLayerPtr alerts = getController().getAlertRootLayer();
  // The action can come from server data at any time, so the condition of the home button is
  // tested again here.
  if (!alerts || !gMgr().getRankManager()->isNeedShowHomeRankmatchButton()) return;
  const pf::Table& tabId = pf::TableReader::field(params, "tabId");
  // A tabId of 2 opens tab 2. A missing one or the text \"2\" is no integer, and only then is the
  // profile read for its model.
  const int tab = tabId.is_number_integer() ? tabId.get<int>()
                                            : gMgr().getRankmatchManager()->getProfileData()->getModelId();
  RankmatchAlertOpeners(*alerts).showRankAlert(tab);
}

// The result says whether the id belongs to a dialog, not whether one opened: without an alert
// layer a known id still returns true, which keeps it out of the unknown-id warning. A new dialog
// action needs its case here.
bool ActionProtocal::openDialog(int actionId, const pf::Table& params) {
  const AlertRootLayerPtr alerts = getController().getAlertRootLayer();
  const pf::Table none = pf::Table::object();
  switch (actionId) {
    case EventActionId::kShowDetailedInfoAlertLayer:
      if (alerts) AccountAlertOpeners(*alerts).showDetailedInfoAlertLayer(none);
      return true;
    case EventActionId::kShowFeedbackAlertLayer:
      if (alerts) SystemAlertOpeners(*alerts).showFeedbackAlert();
      return true;
    case EventActionId::kShowVipAlertLayer:
      if (alerts) SystemAlertOpeners(*alerts).showVipAlertLayer(none);
      return true;
    case EventActionId::kShowTitleAlertLayer:
      if (alerts)
        SystemAlertOpeners(*alerts).showTitleAlertLayer(pf::Table{{"tabId", pf::TableReader::field(params, "tabId")}});
      return true;
    case EventActionId::kShowTaskAlertLayer:
      if (alerts) SystemAlertOpeners(*alerts).showTaskAlertLayer(none);
      return true;
    case EventActionId::kShowActivityAlertLayer:
      if (alerts)
        SystemAlertOpeners(*alerts).showActivityAlert(false, true,
                                                      pf::Table{{"tabId", pf::TableReader::field(params, "tabId")}});
      return true;
    case EventActionId::kShowContactAlertLayer:
      if (alerts) SystemAlertOpeners(*alerts).showCallService();
      return true;
    default:
      return false;
  }
}

}  // namespace mj
