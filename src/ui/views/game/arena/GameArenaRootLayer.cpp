/*
 * Runs the arena table's scene, mainly its entry. initLayout reads the session's marks and picks
 * one course: the team-formed screen, a watched table, the way back to the own table, or a plain
 * draw. The ready methods only record that choice in flags and remembered values, and
 * onEnterTransitionFinish acts on them once the scene stands. Afterwards the layer also fills the
 * watch list, queues report banners and offers relief. Steps that may come late hold the layer
 * weakly or check that it has not been left.
 */
#include "ui/views/game/arena/GameArenaRootLayer.h"

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/models/relief/ReliefManager.h"
#include "services/utils/NodeHelpers.h"
#include "table/games/gameArena/GameArenaManager.h"
#include "table/seat/SeatManager.h"
#include "ui/views/game/arena/GameArenaScreenTarget.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/LoadingRootLayer.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/views/game/arena/ArenaSettleCell.h"
#include "ui/views/game/arena/BattlefieldReportNode.h"
#include "ui/views/game/arena/MatchGroupSucceedLayer.h"
#include "ui/views/game/arena/OnlookNode.h"
#include "ui/views/game/arena/SituationSettleLayer.h"
#include "ui/views/reward/RewardAlertOpeners.h"
#include "services/configs/DisplayConfig.h"

namespace mj {

GameArenaRootLayer::GameArenaRootLayer(std::shared_ptr<GameManagerBase> gameManager)
    : GameRootLayerBase(std::move(gameManager)) {
  KitAtlas::addPlist(kArenaAtlas);
}

// The cast is unchecked, so this root must be given a GameArenaManager although the constructor
// accepts the base type.
GameArenaManager& GameArenaRootLayer::getArena() const { return static_cast<GameArenaManager&>(*getGameManager()); }

// Null when there is no UI layer or it is of another class, so callers test the result.
std::shared_ptr<GameArenaUiLayer> GameArenaRootLayer::getArenaUiLayer() const {
  return std::dynamic_pointer_cast<GameArenaUiLayer>(getUiLayer());
}

std::shared_ptr<GameUiLayerBase> GameArenaRootLayer::newUiLayer() {
  return GameUiLayerBase::createFor<GameArenaUiLayer>(*this, getGameManager());
}

std::shared_ptr<MatchGroupSucceedLayer> GameArenaRootLayer::newMatchGroupSucceedLayer() {
  return MatchGroupSucceedLayer::create();
}

std::shared_ptr<SituationSettleLayer> GameArenaRootLayer::newSituationSettleLayer() {
  return SituationSettleLayer::create();
}

void GameArenaRootLayer::toastText(const std::string& text) {
  if (auto toasts = getToastRootLayer()) toasts->addToast(text);
}

// ---- creation and entry ----

void GameArenaRootLayer::initLayout() {
  GameRootLayerBase::initLayout();
  isShowArenaOnlookingLoading_ = false;
  GameArenaManager& arena = getArena();
  // The order of the branches is their priority: the team-formed screen comes before any watch
  // mark. Each branch returns, so the reloadData at the end runs only when no mark asks for
  // something else.
  if (arena.isShowGroupInfo()) {
    // The first entry after the match: the table waits for the team-formed screen.
    arena.setIsShowGroupInfo(false);
    matchGroupSucceedLayer_ = newMatchGroupSucceedLayer();
    addChild(matchGroupSucceedLayer_, kPanelZ);
    matchGroupSucceedLayer_->reloadView(arena.getGroupSeatPlayerInfoArr(), arena.getMatchGold());
    arena.requestArenaSituation();
    return;
  }
  const auto watched = arena.getBeOnlookUid();
  if (arena.isSelfAtOnlooking() && watched) {
    // A watched round that has already settled leaves nothing to watch, so the entry turns into a
    // return to the own table with a toast.
    if (arena.isBeOnlookSeatDidSettle()) {
      readyRestoreMySeat(std::string(kWatchedEndedToast));
    } else if (arena.isOnlookSwitching()) {
      // The seat driver asks for the watched uid in place of the own one.
      isShowArenaOnlookingLoading_ = true;
    } else {
      readyRestoreOnlookSeat(watched);
    }
    return;
  }
  if (arena.isExitOnlook()) {
    // Cleared as soon as it is read, otherwise the next rebuild of the scene would take this
    // branch again.
    arena.setIsExitOnlook(false);
    if (arena.isOnlookSwitching()) {
      isShowArenaOnlookingLoading_ = true;
    } else {
      readyRestoreMySeat(std::string(kExitOnlookToast));
    }
    return;
  }
  reloadData();
}

void GameArenaRootLayer::onEnterTransitionFinish() {
  GameRootLayerBase::onEnterTransitionFinish();
  if (matchGroupSucceedLayer_) playTeamFormed();
  if (isShowArenaOnlookingLoading_) {
    // The mark had to survive the scene change for initLayout to read it; from here on the switch
    // counts as done.
    getArena().setIsOnlookSwitching(false);
    restoreOnlookSeat();
  }
  if (isShowArenaRestoreLoading_) {
    if (auto loading = getLoadingRootLayer()) loading->showRestoreLoading();
    // On the layer's own clock: a scene left meanwhile takes the return with it.
    NodeHelpers::performWithDelay(*this, [this] {
      // The layer may have been left during the one-second wait and still exist, in which case
      // nothing must be restored.
      if (getIsExited()) return;
      isShowArenaRestoreLoading_ = false;
      if (restoreToast_) toastText(*restoreToast_);
      restoreToast_.reset();
      restoreMySeat();
    }, kRestoreMySeatDelay);
  }
}

void GameArenaRootLayer::playTeamFormed() {
  // The lobby may enter on the start answer's playing status before the match push has filled the
  // session; by the end of the fade it has.
  GameArenaManager& arena = getArena();
  matchGroupSucceedLayer_->reloadView(arena.getGroupSeatPlayerInfoArr(), arena.getMatchGold());
  std::weak_ptr<GameArenaRootLayer> weak = std::static_pointer_cast<GameArenaRootLayer>(shared_from_this());
  matchGroupSucceedLayer_->playHongbaoAmin([weak] {
    auto self = weak.lock();
    if (!self || !self->matchGroupSucceedLayer_) return;
    // The screen goes before the table is drawn. Dropping the pointer also matters, since
    // onEnterTransitionFinish takes a set pointer as the order to play the animation.
    self->matchGroupSucceedLayer_->close();
    self->matchGroupSucceedLayer_.reset();
    self->flyHeadAnim();
  }, getArena().getMatchGold());
}

void GameArenaRootLayer::flyHeadAnim() {
  reloadData();
  // With seat data the draw above is complete. Without it the loading goes up while the own table
  // is asked for.
  if (getSeatData()) return;
  if (auto loading = getLoadingRootLayer()) loading->showRestoreLoading();
  gMgr().getSeatManager()->requestRestore(getArena().getSelfUid());
}

// Only records the wish; onEnterTransitionFinish sends the request through restoreOnlookSeat.
void GameArenaRootLayer::readyRestoreOnlookSeat(std::optional<int> uid) {
  isShowArenaOnlookingLoading_ = true;
  needRestoreOnlookUid_ = uid;
}

void GameArenaRootLayer::readyRestoreMySeat(std::optional<std::string> toast) {
  // The session's watch info goes at once, while the return itself waits for the scene entry and
  // the delay after it.
  getArena().clearOnlookInfo();
  // Also without a kept own table: the return then asks the arena restore for it.
  restoreToast_ = std::move(toast);
  isShowArenaRestoreLoading_ = true;
}

void GameArenaRootLayer::restoreOnlookSeat() {
  // Hidden for the watch and shown again by restoreMySeat, so the two calls belong together.
  if (auto overlay = getArenaUiLayer()) overlay->setBiaoqiBtnVisible(false);
  // No uid is remembered when initLayout found a switch under way, because that path skips
  // readyRestoreOnlookSeat. The own uid is passed then. A remembered uid serves one request and is
  // emptied below.
  const int uid = needRestoreOnlookUid_.value_or(getArena().getSelfUid());
  needRestoreOnlookUid_.reset();
  gMgr().getSeatManager()->requestRestore(uid);
  updateOnlookViewData();
  if (auto loading = getLoadingRootLayer()) loading->showArenaOnlookingLoading();
}

void GameArenaRootLayer::restoreMySeat() {
  if (auto overlay = getArenaUiLayer()) overlay->setBiaoqiBtnVisible(true);
  const auto& kept = getArena().getSaveAsSelfSeatData();
  if (!kept) {
    // The answer redraws the table and hides the loading.
    if (auto loading = getLoadingRootLayer()) loading->showRestoreLoading();
    gMgr().getSeatManager()->requestRestore(getArena().getSelfUid());
    return;
  }
  // The kept data goes in before reloadData so that the redraw shows the own table. No answer is
  // awaited on this path, so the loading is hidden at the end here.
  gMgr().getSeatManager()->startRestoreSeatData(kept);
  reloadData();
  didShowedOwnSettle();
  if (auto loading = getLoadingRootLayer()) loading->hideLoading();
}

// ---- the watch panel ----

void GameArenaRootLayer::updateOnlookViewData() {
  GameArenaManager& arena = getArena();
  const int self = arena.getSelfUid();
  ArenaMemberDataArr onlookers;
  ArenaMemberDataPtr own;
  // The player's own entry is held back and appended last: entries 3, 7, 9 with self 3 give the
  // list 7, 9, 3. Empty entries are skipped, and without an own entry the list holds just the
  // others.
  for (const auto& [uid, member] : arena.getOnlookers()) {
    if (!member) continue;
    if (member->getUid() == self) {
      own = member;
    } else {
      onlookers.push_back(member);
    }
  }
  if (own) onlookers.push_back(own);
  if (auto overlay = getArenaUiLayer()) overlay->updateOnlookList(onlookers);
}

// ---- banners ----

void GameArenaRootLayer::showBattlefieldReport(const pf::Table& report) {
  // Every report passes through the queue, even when none is showing. If A is on screen when B and
  // C arrive, they wait and play in that order.
  waitingReports_.push_back(report);
  if (!battlefieldReportNode_) playNextBanner();
}

void GameArenaRootLayer::playNextBanner() {
  if (waitingReports_.empty()) return;
  battlefieldReportNode_ = BattlefieldReportNode::create(waitingReports_.front());
  waitingReports_.pop_front();
  battlefieldReportNode_->setAnchorPoint(pf::Vec2(0.5f, 1));
  // Set before playAnim, which slides the banner down to this point at the top centre of the
  // display.
  battlefieldReportNode_->setPosition(static_cast<float>(displayTable.cx), static_cast<float>(displayTable.top));
  addChild(battlefieldReportNode_, kBannerZ);
  std::weak_ptr<GameArenaRootLayer> weak = std::static_pointer_cast<GameArenaRootLayer>(shared_from_this());
  battlefieldReportNode_->playAnim([weak] {
    auto self = weak.lock();
    if (!self) return;
    // A set pointer means a banner is showing, so it is emptied before anything else;
    // showBattlefieldReport would otherwise only queue new reports. The controller is asked to
    // check for more only when the queue has run out.
    self->battlefieldReportNode_.reset();
    if (!self->waitingReports_.empty()) return self->playNextBanner();
    if (auto arena = TargetRef(self->getController()).as<GameArenaScreenTarget>()) arena->checkBattlefieldReport();
  });
}

// ---- relief and the end of a round ----

bool GameArenaRootLayer::showRelief() {
  // True means relief is being dealt with: its dialog is open, a claim is running, or the dialog
  // opens now. An open dialog or running claim ends the call early, so no second dialog is
  // stacked. Without an alert root nothing can open and the result is false.
  auto relief = gMgr().getReliefManager();
  if (!relief->checkNetRelief()) return false;
  auto alerts = getAlertRootLayer();
  if (alerts && alerts->getAlertLayerWithId(AlertId::kGoldRelief)) return true;
  if (relief->getRequestingReliefAward()) {
    toastText(kReliefClaimingToast);
    return true;
  }
  return alerts && RewardAlertOpeners(*alerts).showNetRelief();
}

void GameArenaRootLayer::handleSeatEnd() {
  // While a settlement is already running the panel stays open; the base handling follows in both
  // cases.
  if (!getIsSettling()) closeSituationSettleLayer();
  GameRootLayerBase::handleSeatEnd();
}

}  // namespace mj
