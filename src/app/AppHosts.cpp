/*
 * Connects the lower layers to the application by storing host objects and reader functions in
 * their static slots. Each binding has a counterpart in a list of named checks, which start-up
 * walks through AppComposition::findFaults to report a slot that stayed empty. The readers turn
 * manager records into the small style values that UserData asks for, and give none when there is
 * no record.
 */
#include "app/AppHosts.h"

#include <memory>

#include "app/AppRulesHost.h"
#include "app/GameAppSTContext.h"
#include "app/GameAppScreenHost.h"
#include "app/GameAppServices.h"
#include "app/GameAppSide.h"
#include "app/GameAppTableScreenHost.h"
#include "rules/mahjongLogic/MjHostValues.h"
#include "rules/mahjongLogic/MjResourceReader.h"
#include "rules/mahjongLogic/MjRulesLog.h"
#include "rules/mahjongLogic/MjStepScheduler.h"
#include "services/AppServices.h"
#include "services/ManagerRegistry.h"
#include "services/ScreenHost.h"
#include "services/TableEngineHost.h"
#include "services/launcher/AppSide.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/base/DataBase.h"
#include "services/models/st/STContext.h"
#include "services/models/st/STManager.h"
#include "services/models/title/TitleManager.h"
#include "services/models/user/UserData.h"
#include "services/models/vip/VipManager.h"
#include "services/utils/ErrorTrace.h"
#include "services/utils/UserDefaultManager.h"
#include "table/TableHosts.h"
#include "table/TableScreenHost.h"
#include "table/seat/SeatPlayerData.h"
#include "table/seat/SeatWinData.h"
#if !MJ_IS_RELEASE
#include "devtools/DevTools.h"
#include "ui/controllers/ControllerBase.h"
#endif

namespace mj {
namespace {

// Makes the check for a slot class that offers a static getBound(). The lambda asks again at each
// call, so an entry made before bind() still reports the state at the time of the check.
template <class Slot>
AppHosts::Binding slot(const char* name) {
  return {name, [] { return Slot::getBound() != nullptr; }};
}

// Copies icon and nickname colour out of the record. A level without a record gives none, so the
// record is not dereferenced.
std::optional<UserData::VipStyle> vipStyle(int level) {
  const VipDataPtr record = gMgr().getVipManager()->getVipDataByLevel(level);
  if (!record) return std::nullopt;
  return UserData::VipStyle{record->getIcon(), record->getNicknameColor()};
}

// A record without a level but with points (the match push's players) finds its level by points.
std::optional<UserData::ArenaStyle> arenaStyle(std::optional<int> level, std::optional<long long> points) {
  if (!level && !points) return std::nullopt;
  auto arena = gMgr().getArenaManager();
  // The level wins when both are given: level 3 with 500 points is looked up as level 3. The
  // points are dereferenced only without a level, and the check above has then made sure that they
  // exist.
  const ArenaLevelDataPtr record = level ? arena->getArenaDataByLevel(*level) : arena->getArenaDataByPoint(*points);
  if (!record) return std::nullopt;
  return UserData::ArenaStyle{record->getTitle(), record->getTitleFrame(), record->getHeadFrame()};
}

// The readers fetch their manager inside the call. Fetching it here would create managers during
// the binding step, ahead of the order that AppInit keeps for them.
void bindReaders() {
  UserData::setVipStyleReader(vipStyle);
  UserData::setTitleNameReader([](int id) -> std::optional<std::string> {
    return gMgr().getTitleManager()->getTitleNameById(id);
  });
  UserData::setArenaStyleReader(arenaStyle);
  // Developer builds can show uids beside the names.
  DataBase::setTestShowUidReader([] {
    // An absent value and a stored false both mean that uids stay hidden.
    const pf::Table shown = getValue("testShowUid");
    return !shown.is_null() && shown != false;
  });
  ErrorTrace::setClientErrorRecorder([](const std::string& message) {
    // Without a statistics manager the message is not recorded here, and the error path goes on.
    if (STManager* statistics = gVKSTMgr()) statistics->stLEClientError(message);
  });
}

}  // namespace

void AppHosts::bind() {
  // The application's questions to the table, the robots and the atlases are answered above the
  // services.
  setAppServices(std::make_shared<GameAppServices>());
  // Like the launcher, the feature models, the robots and the seat driver reach the screens
  // through the application object.
  bindAppSide(std::make_shared<GameAppSide>());
  ScreenHost::bind(std::make_shared<GameAppScreenHost>());
  TableScreenHost::bind(std::make_shared<GameAppTableScreenHost>());
  TableHosts::bind();
  // The rules engine logs, times its step tasks and reads its tables through the app.
  AppRulesHost::bind();
  bindSTContext(std::make_shared<GameAppSTContext>());
  bindReaders();
#if !MJ_IS_RELEASE
  // Every controller of a developer build builds the developer layer.
  DevTools::bindHosts();
#endif
}

const std::vector<AppHosts::Binding>& AppHosts::getBindings() {
  // Built once, on the first call, and holds checks instead of results. A new slot or reader needs
  // an entry here besides its binding, otherwise findFaults() cannot notice that it is unbound.
  // Entries without a plain slot class name their own check function.
  static const std::vector<Binding> bindings = {
      slot<AppServices>("AppServices"),
      {"AppSide", [] { return getAppSide() != nullptr; }},
      slot<ScreenHost>("ScreenHost"),
      slot<TableScreenHost>("TableScreenHost"),
      slot<TableEngineHost>("TableEngineHost"),
      slot<MjRulesLog>("MjRulesLog"),
      slot<MjStepScheduler>("MjStepScheduler"),
      slot<MjHostValues>("MjHostValues"),
      slot<MjResourceReader>("MjResourceReader"),
      {"STContext", isSTContextBound},
      {"UserData::setVipStyleReader", UserData::hasVipStyleReader},
      {"UserData::setTitleNameReader", UserData::hasTitleNameReader},
      {"UserData::setArenaStyleReader", UserData::hasArenaStyleReader},
      {"DataBase::setTestShowUidReader", DataBase::hasTestShowUidReader},
      {"SeatPlayerData::setSingleGamePlayerTableReader", SeatPlayerData::hasSingleGamePlayerTableReader},
      {"SeatWinData::setGuoBiaoPointCreator", SeatWinData::hasGuoBiaoPointCreator},
      {"SeatWinData::setSichuanPointCreator", SeatWinData::hasSichuanPointCreator},
      {"SeatWinData::setGuiYangZhuoJiPointCreator", SeatWinData::hasGuiYangZhuoJiPointCreator},
      {"ErrorTrace::setClientErrorRecorder", ErrorTrace::hasClientErrorRecorder},
#if !MJ_IS_RELEASE
      {"ControllerBase::setTestRootLayerFactory", ControllerBase::hasTestRootLayerFactory},
#endif
  };
  return bindings;
}

}  // namespace mj
