// The arena table root's standings panel, the end of the own table, the team result and the way
// out of the arena from the final standings.
#include "services/ManagerRegistry.h"
#include "services/configs/EventActionConfig.h"
#include "services/configs/GameModeConfig.h"
#include "services/configs/IdConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/room/RoomManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/NodeHelpers.h"
#include "table/games/gameArena/GameArenaManager.h"
#include "ui/uikit/ScreenContext.h"
#include "ui/views/game/arena/GameArenaScreenTarget.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/views/game/arena/GameArenaRootLayer.h"
#include "ui/views/game/arena/RedEnvelopeOpenAmin.h"
#include "ui/views/game/arena/SituationSettleLayer.h"
#include "ui/views/game/arena/TeamLoseAnimNode.h"
#include "ui/views/game/arena/TeamWinAnimNode.h"
#include "ui/views/package/PackageAlertOpeners.h"
#include "ui/views/pay/PayAlertOpeners.h"

namespace mj {

namespace {

// The root's controller as a screen while it is the arena table's; none under any other.
ScreenContextPtr arenaController(const GameArenaRootLayer& root) {
  // The arena type is only tested for; what goes back is the ScreenContext side of the same
  // object. It can be null, so callers check it before use.
  const TargetRef controller(root.getController());
  return controller.as<GameArenaScreenTarget>() ? controller.as<ScreenContext>() : nullptr;
}

// The node removes itself once the callback it was given has run.
template <class Node>
void playAndRemove(GameArenaRootLayer& root, const std::shared_ptr<Node>& node, int z, std::function<void()> then) {
  // The end callback is stored in the node, so it holds the node weakly; a strong pointer there
  // would be a cycle that keeps the node alive. The node leaves the tree before `then` runs, so
  // whatever `then` opens does not share the screen with the finished animation. `then` may be
  // null.
  root.addChild(node, z);
  std::weak_ptr<Node> weak = node;
  node->setAnimEndCallback([weak, then = std::move(then)] {
    if (auto shown = weak.lock()) shown->removeFromParent();
    if (then) then();
  });
}

}  // namespace

// ---- the standings panel ----

void GameArenaRootLayer::situationOnClicked() {
  // The network check belongs to the arena controller; under another screen it is skipped and the
  // click goes on.
  auto controller = arenaController(*this);
  if (controller && !controller->checkNetword()) return;
  GameArenaManager& arena = getArena();
  // A raised flag means the final standings are already held, so they are shown without another
  // request and the flag is taken down. Otherwise fresh standings are requested, and the panel
  // opens meanwhile with what the manager holds now.
  if (arena.getIsAllSeatSettleDone()) {
    arena.setIsAllSeatSettleDone(false);
  } else {
    arena.requestArenaSituation();
  }
  showSituationSettleLayer();
}

// Without standings there is only a toast: no panel is built and an open one is left as it is.
// With standings, the first call builds the panel and later calls refill the same one, so panels
// never stack.
void GameArenaRootLayer::showSituationSettleLayer() {
  const pf::Table& standings = getArena().getPlayerSituationInfoArr();
  const bool held = standings.is_object() && !standings.empty();
  if (!held) {
    toastText(kNoStandingsToast);
  } else if (!situationSettleLayer_) {
    situationSettleLayer_ = newSituationSettleLayer();
    // shared_from_this needs the root to be owned by a shared_ptr already, so this cannot run from
    // its constructor.
    situationSettleLayer_->setAlertTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
    addChild(situationSettleLayer_, kPanelZ);
  }
  if (situationSettleLayer_ && held) situationSettleLayer_->reloadView(standings);
}

// Refills an open panel and never opens one. Unlike showSituationSettleLayer it also passes on
// missing standings, as an empty object, which replaces the old rows' data.
void GameArenaRootLayer::resetSituationSettleLayer() {
  if (!situationSettleLayer_) return;
  const pf::Table& standings = getArena().getPlayerSituationInfoArr();
  situationSettleLayer_->reloadView(standings.is_object() ? standings : pf::Table::object());
}

void GameArenaRootLayer::closeSituationSettleLayer() {
  if (!situationSettleLayer_) return;
  situationSettleLayer_->removeFromParent();
  situationSettleLayer_.reset();
}

// Drops only the reference and removes no node, unlike closeSituationSettleLayer. Either way the
// pointer ends null, so the next show builds a new panel.
void GameArenaRootLayer::situationSettleLayerClose(SituationSettleLayer&) { situationSettleLayer_.reset(); }

// ---- the end of the own table ----

void GameArenaRootLayer::seatLayerDidShowedSettle(GameSeatLayerBase&) {
  // While another player's seat is being watched, the settlement just shown is his. This branch
  // returns before didShowedOwnSettle, so a watched table neither marks the own settlement as
  // shown nor starts the team result.
  GameArenaManager& arena = getArena();
  if (arena.isSelfAtOnlooking() && arena.getBeOnlookUid()) {
    arena.setBeOnlookSeatDidSettle(true);
    // While the team is still in its match, the exit from watching is requested from the server
    // side of the manager. Otherwise the watched players are cleared and the seat data rebuilt
    // before the controller enters an arena table again.
    if (gMgr().getArenaManager()->getTeamStatus() == kArenaing) {
      arena.requestArenaExitOnlook();
    } else {
      arena.clearPlayer();
      arena.initSeatData();
      if (auto controller = arenaController(*this)) controller->enterTable(kGameArenaMode, false);
    }
    return;
  }
  didShowedOwnSettle();
}

void GameArenaRootLayer::didShowedOwnSettle() {
  endSettling();
  isShowedSeatSettle_ = true;
  GameArenaManager& arena = getArena();
  // Read before the panel opens: the team result plays once, when all three tables are done.
  const bool allDone = arena.getIsAllSeatSettleDone();
  // With tables still playing, newer standings are requested and the method ends after the panel,
  // without a team result.
  if (!allDone) arena.requestArenaSituation();
  showSituationSettleLayer();
  if (!allDone) return;
  // Lowered before the result plays, so a second call finds it down and does not play the
  // animation again.
  arena.setIsAllSeatSettleDone(false);
  showTeamResult();
}

void GameArenaRootLayer::showTeamResult() {
  const ArenaMemberDataArr team = getArena().getMyGroupPlayerDataArr();
  if (getArena().isMyGroupWin()) {
    showTeamWinAmin(team);
  } else {
    showTeamLoseAmin(team);
  }
}

// ---- the team result ----

void GameArenaRootLayer::showTeamWinAmin(const ArenaMemberDataArr& members) {
  // The animation can outlast the root, hence the weak pointer. A root that still exists but has
  // already been exited opens nothing more either.
  std::weak_ptr<GameArenaRootLayer> weak = std::static_pointer_cast<GameArenaRootLayer>(shared_from_this());
  playAndRemove(*this, TeamWinAnimNode::create(members), kTeamResultZ, [weak] {
    auto self = weak.lock();
    if (!self || self->getIsExited()) return;
    auto arena = TargetRef(self->getController()).as<GameArenaScreenTarget>();
    // When the level-change dialog opens, the red envelope waits kRedEnvelopeDelay so the two do
    // not appear together. With no dialog, or no arena controller, it is checked at once.
    if (arena && arena->showArenaLevelChange()) {
      NodeHelpers::performWithDelay(*self, [self = self.get()] { self->checkRedEnvelopeReward(); }, kRedEnvelopeDelay);
    } else {
      self->checkRedEnvelopeReward();
    }
  });
}

// A loss has no follow-up: neither the level change nor the red envelope is checked.
void GameArenaRootLayer::showTeamLoseAmin(const ArenaMemberDataArr& members) {
  playAndRemove(*this, TeamLoseAnimNode::create(members), kTeamResultZ, nullptr);
}

void GameArenaRootLayer::checkRedEnvelopeReward() {
  // Zero or a negative reward opens nothing.
  const long long gold = getArena().getSelfRedEnvelopeReward();
  if (gold > 0) showRedEnvelopeOpenAmin(gold);
}

void GameArenaRootLayer::showRedEnvelopeOpenAmin(long long gold) {
  playAndRemove(*this, RedEnvelopeOpenAmin::create(gold, getArena().getMyGroupPlayerDataArr()), kTeamResultZ, nullptr);
}

// ---- leaving or playing again ----

bool GameArenaRootLayer::showPendingZhuanYun() {
  // True tells the caller to stop, because the offer takes the place of the action the player
  // chose. The offer is cleared even if there was no alert root to show it on, so it holds the
  // player back once and the next click goes through.
  auto packages = gMgr().getPackageManager();
  const pf::Table offer = packages->getZhuanYunPackageAlertInfo();
  if (offer.is_null()) return false;
  if (auto alerts = getAlertRootLayer()) PackageAlertOpeners(*alerts).showZhuanYunPackageAlertLayer(offer, nullptr);
  packages->setZhuanYunPackageAlertInfo(nullptr);
  return true;
}

// Resets the state kept outside this layer: the recharge refusal, the table and watching data, and
// the team. It changes no screen; the caller does that afterwards. autoInvite is true only on the
// play-again path.
void GameArenaRootLayer::leaveArenaTable(bool autoInvite) {
  gMgr().getPackageManager()->setIsDidAtSeatRefusedBrokeRecharge(false);
  GameArenaManager& arena = getArena();
  arena.clear();
  arena.clearOnlookInfo();
  auto team = gMgr().getArenaManager();
  team->setIsNeedAutoInviteLastGroupPlayer(autoInvite);
  team->clearTeamData();
}

void GameArenaRootLayer::situationBackSeatOnClicked(SituationSettleLayer&, bool allDone) {
  // The panel's reference is dropped in every case. Before all tables are done that is the whole
  // effect and the player stays; afterwards a pending offer comes first, and only without one does
  // he leave for the arena home.
  situationSettleLayer_.reset();
  if (!allDone || showPendingZhuanYun()) return;
  leaveArenaTable(false);
  if (auto controller = arenaController(*this)) controller->doEventAction(EventActionId::kShowArenaHomeScene);
}

void GameArenaRootLayer::situationBackTeamOnClicked(SituationSettleLayer&) {
  // The panel stays open while the player stays at the table; it is forgotten only on the way out.
  auto controller = arenaController(*this);
  // Without user data nobody can play again, so this goes to the arena home instead. A pending
  // offer is discarded rather than shown, and no automatic invitation is asked for.
  if (!gMgr().getUserManager()->getUserData()) {
    situationSettleLayer_.reset();
    gMgr().getPackageManager()->setZhuanYunPackageAlertInfo(nullptr);
    leaveArenaTable(false);
    if (controller) controller->doEventAction(EventActionId::kShowArenaHomeScene);
    return;
  }
  if (showPendingZhuanYun()) return;
  const auto roomId = gMgr().getArenaManager()->getSelectedRoomId();
  // With no room selected, or an unknown one, the gold check below is skipped. Missing gold counts
  // as 0.
  const RoomData* room = roomId ? gMgr().getRoomManager()->getRoomWithRoomId(*roomId) : nullptr;
  const long long gold = gMgr().getUserManager()->getGold().value_or(0);
  // Gold equal to the minimum is enough. With a minimum of 5000 and 4200 gold the shortfall is
  // 800: relief is tried first if 800 is within kReliefShortfall, and if it is not shown the pay
  // alert opens for 800.
  if (room && gold < room->getMin()) {
    const long long shortfall = room->getMin() - gold;
    if (shortfall <= kReliefShortfall && showRelief()) return;
    if (auto alerts = getAlertRootLayer()) PayAlertOpeners(*alerts).showArenaGoldNotEnoughAlert(shortfall, kReplayGoldReason);
    return;
  }
  situationSettleLayer_.reset();
  // The old team is cleared before the new one is requested, so the request starts from empty team
  // data.
  leaveArenaTable(true);
  gMgr().getArenaManager()->requestArenaEnterTeam();
}

}  // namespace mj
