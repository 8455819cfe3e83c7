/*
 * Plays seats at the table by asking AiData for moves and sending them through driver_ after a
 * delay. Table events lead to didAction, which starts a watchdog and a short look; the look,
 * delayAction, then goes to choosing a lack, confirming a loss or running a step of decisions. A
 * step spreads its decisions over ticks and ends by scheduling the answers. enableGameAi_ gates
 * this timed path, and the maps of waiting seats keep a seat from being asked twice. The immediate
 * methods do the same work without timers, one call at a time.
 */
#include "table/ai/AiManager.h"

#include <algorithm>
#include <exception>

#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "table/seat/SeatData.h"
#include "table/ai/AiData.h"
#include "services/ManagerRegistry.h"
#include "services/models/st/STManager.h"
#include "services/models/user/UserManager.h"
#include "services/network/NetServices.h"
#include "services/network/NetworkUtils.h"
#include "services/network/SocketClient.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "platform/base/Random.h"
#include "platform/engine/Director.h"

namespace mj {

namespace {

constexpr float kLookDelay = 0.01f;      // a look at the table right after an event
constexpr float kSliceInterval = 0.05f;  // one decision per tick
constexpr float kDrawerDelay = 0.1f;     // the drawer acts at once
constexpr float kAnswerDelay = 0.8f;
constexpr float kRestartDelay = 1.0f;
constexpr float kWatchdogExtra = 2.0f;
// Top-up amounts of a broke seat that stays.
constexpr long long kTopUps[] = {3000, 4000, 5000, 8000, 10000};
// A decision step asks about every seat on 0.05 s ticks, and the weak-game catch-up replays a
// turn a tick: their lines are bounded apart from the events', so that neither crowds out the other.
constexpr int kLoggedStepsPerSecond = 40;

std::unique_ptr<AiManager>& instance() {
  static std::unique_ptr<AiManager> manager;
  return manager;
}

// A delay of lo/10 to hi/10 seconds in steps of 0.1 s.
float tenthsDelay(int lo, int hi) { return static_cast<float>(pf::random().next(lo, hi)) / 10.0f; }

}  // namespace

AiManager& AiManager::getInstance() {
  if (!instance()) instance().reset(new AiManager());
  return *instance();
}

bool AiManager::hasInstance() { return instance() != nullptr; }

// Destroying the manager runs its destructor, which drops its message handlers and timers; the
// next getInstance builds a fresh one that starts with no waiting seats.
void AiManager::reset() { instance().reset(); }

// As many event lines a second as the socket log writes pushes: each seat push brings one or two.
AiManager::AiManager()
    : eventLog_(SocketClient::kLoggedPushesPerSecond,
                [](int leftOut) { print_ai("AiManager: %d more events in this second, not logged", leftOut); }),
      stepLog_(kLoggedStepsPerSecond,
               [](int leftOut) { print_ai("AiManager: %d more step lines in this second, not logged", leftOut); }) {
  auto on = [this](const char* name, std::function<void()> handler) {
    regMsg(this, [handler](const std::string&, const BusPayload&) { handler(); }, name);
  };
  on(EVENT_RESPONSE_RESTORE, [this] { startGameAi(); });
  on(EVENT_PUBLISH_HOST, [this] { didHost(); });
  on(EVENT_PUBLISH_NOHOST, [this] { didNohost(); });
  on(EVENT_PUBLISH_READY, [this] { didAction(); });
  on(EVENT_PUBLISH_LAST_ACTION, [this] {
    // Waiting answers were chosen for the action number before this one, so they are dropped
    // before the table is looked at again.
    cancelWillActions();
    didAction();
  });
  on(EVENT_PUBLISH_LACK, [this] { didAction(); });
  on(EVENT_PUBLISH_CONFIRM_LOSE, [this] { didConfirmLose(); });
  on(EVENT_START_GAMEAI, [this] { startGameAi(); });
  on(EVENT_STOP_GAMEAI, [this] { stopGameAi(); });
  on(EVENT_UI_TICKOVER, [this] { didTickOver(); });
}

AiManager::~AiManager() {
  // The handlers and timers capture this, so both must be gone before the object is. The message
  // manager may already be absent, in which case there is nothing to unregister from.
  if (getMsgManager()) unregAllMsg(this);
  scheduler().unscheduleAllForTarget(this);
}

pf::Scheduler& AiManager::scheduler() const { return pf::Director::getInstance().getScheduler(); }

void AiManager::logEvent(const char* line) {
  // The switch is tested first, so lines that would not be printed do not use up the allowance of
  // the second.
  if (network::isLogOn(LogFamily::Ai) && eventLog_.admit(scheduler())) print_ai(line);
}

void AiManager::logStep(const char* line) {
  if (network::isLogOn(LogFamily::Ai) && stepLog_.admit(scheduler())) print_ai(line);
}

std::shared_ptr<SeatData> AiManager::seatData() const { return driver_ ? driver_->getSeatData() : nullptr; }

void AiManager::scheduleLook() {
  delayActionHandle_ = pf::Timer::scheduleOnce(scheduler(), [this] { delayAction(); }, kLookDelay, this);
}

void AiManager::cancelWillActions() {
  // The timers are unscheduled before the map is cleared, because the map holds the ids needed to
  // find them.
  for (const auto& [uid, timer] : willActionMap_) scheduler().unschedule(timer);
  willActionMap_.clear();
}

// ---- switching on and off ----

bool AiManager::isEnableAction() {
  logStep("AiManager:isEnableAction");
  auto round = seatData();
  // Single play needs no login; any other table does, and so does the case where no round exists
  // yet.
  if (!(round && round->getIsSingle()) && !netServices().getIsLogin()) {
    print_ai("没网络，不能startGameAi");
    return false;
  }
  return enableGameAi_;
}

void AiManager::startGameAi(const BusPayload&) {
  print_ai("AiManager:startGameAi");
  auto round = seatData();
  if (!(round && round->getIsSingle()) && !netServices().getIsLogin()) {
    stopGameAi();
    print_ai("Warning: AiManager:startGameAi not didLogin");
    return;
  }
  // A restart still pending from an earlier start is dropped, so the last call of a burst decides
  // when the second begins.
  resetHandle_.cancel();
  if (!enableGameAi_) {
    enableGameAi_ = true;
    didAction();
    return;
  }
  // Already on: switch on again a second later, so a burst of starts settles into one.
  resetHandle_ = pf::Timer::scheduleOnce(
      scheduler(),
      [this] {
        enableGameAi_ = true;
        didAction();
      },
      kRestartDelay, this);
}

void AiManager::stopGameAi(const BusPayload&) {
  print_ai("AiManager:stopGameAi");
  enableGameAi_ = false;
  // Ends a step that is still collecting decisions; without this its ticks would go on until the
  // next slice noticed the switch.
  endStep();
  // Answers already scheduled go too: a stopped AI plays no seat.
  cancelWillActions();
  timeHandle_.cancel();
  delayActionHandle_.cancel();
  resetHandle_.cancel();
}

// ---- events ----

void AiManager::didAction(const BusPayload&) {
  logEvent("AiManager:didAction");
  if (!enableGameAi_) return;
  timeHandle_.cancel();
  auto round = seatData();
  // The watchdog runs from the latest action: a tick time of 10 s, also used when there is no
  // round, gives 12 s until didTickOver. Each didAction cancels the previous one, so it fires only
  // when the table has been quiet that long.
  const float tick = static_cast<float>(round ? round->getTickTime() : 10) + kWatchdogExtra;
  timeHandle_ = pf::Timer::scheduleOnce(scheduler(), [this] { didTickOver(); }, tick, this);
  scheduleLook();
}

void AiManager::didHost(const BusPayload&) {
  logEvent("AiManager:didHost");
  // While answers are waiting, their timers already carry the turn on, so a new look is started
  // only when none are left.
  if (willActionMap_.empty()) didAction();
}

void AiManager::didNohost(const BusPayload&) { logEvent("AiManager:didNohost"); }

void AiManager::didConfirmLose(const BusPayload&) {
  logEvent("AiManager:didConfirmLose");
  auto round = seatData();
  // The look waits for the last confirmation; before that, delayAction would only go back to
  // confirmLose.
  if (!enableGameAi_ || !round || !round->getIsAllConfirmLose()) return;
  scheduleLook();
}

void AiManager::didTickOver() {
  print_ai("AiManager:didTickOver");
  auto round = seatData();
  // Acts for the player's own seat at tables that are not single play. It does not test
  // enableGameAi_, because the tick-over event can also arrive with the AI switched off.
  if (!round || round->getIsSingle() || !driver_) return;
  const int self = round->getSelfUid();
  auto own = round->getPlayerCardsDataWithUid(self);
  if (round->getStatus() == kSeatLack) {
    // A lack of 0, or none, means the seat has not chosen yet; a seat that has chosen is left
    // alone.
    if (own && own->getLack().value_or(0) == 0) {
      if (auto type = own->getBestLackCardType()) driver_->requestLack(self, *type);
    }
    return;
  }
  if (round->getStatus() != kSeatPlaying) return;
  const SeatActionDataPtr& last = round->getLastActionData();
  if (!last || !own) return;
  const auto& next = last->getNextUids();
  // The host request is sent only when the last action names the player among those who move next.
  if (std::find(next.begin(), next.end(), self) == next.end()) return;
  // An action of the player's own is already under way, so handing the seat over now would collide
  // with it.
  if (own->getTmpChangeActionData()) return;
  driver_->requestHost(self);
}

// ---- looking at the table ----

void AiManager::delayAction() {
  print_ai("AiManager:delayAction");
  // A new look replaces a running step, whose decisions may rest on an older state of the table.
  endStep();
  if (!isEnableAction()) return;
  auto round = seatData();
  if (!round) return;
  if (round->getStatus() == kSeatLack) {
    lack();
  } else if (round->getStatus() == kSeatPlaying) {
    // The round was obtained through driver_, so driver_ is set here.
    if (driver_->hasTmpActionData()) return;  // the next applied action brings us back
    if (!round->getIsAllConfirmLose()) {
      confirmLose();
      return;
    }
    step_ = Step{};
    handle_ = pf::Timer::schedule(scheduler(), [this](float) { action(); }, this, kSliceInterval);
  }
}

void AiManager::endStep() {
  handle_.cancel();
  step_.reset();
}

void AiManager::action() {
  logStep("AiManager:action");
  try {
    if (!actionSlice()) endStep();
  } catch (const std::exception& e) {
    // The step ends before the error is reported, so the same failing decision is not repeated at
    // every tick. The exception stops here and the manager stays usable for the next event.
    endStep();
    const std::string text = std::string("AiManager ") + e.what();
    sendMsg("on.debug", pf::Table{{"msg", text}});
    if (STManager* st = gVKSTMgr()) st->stLEClientError(text);
  }
}

bool AiManager::actionSlice() {
  // The switch and the login are checked at every slice, since either can change between two ticks
  // of one step.
  if (!step_ || !isEnableAction()) return false;
  auto round = seatData();
  if (!round) return false;
  Step& step = *step_;
  if (!step.askedDrawer) {
    step.askedDrawer = true;
    const SeatActionDataPtr& last = round->getLastActionData();
    // The answers carry the number of the action they would become: after action 17 they carry 18,
    // and at the start of a round 1.
    step.number = last ? last->getNumber() + 1 : 1;
    // One delay per step: 0.8 s, and at tables with other humans now and then 2 to 5 s.
    step.delay = kAnswerDelay;
    if (!round->getIsSingle() && pf::random().next(1, 100) <= 8) step.delay = tenthsDelay(20, 50);
    step.drawerUid = round->getEnableDrawUid();
    // With no seat due to draw, the seat that must discard by itself takes the drawer's place.
    if (!step.drawerUid) step.drawerUid = round->getNeedAutoDiscardUid();
    if (step.drawerUid) {
      step.drawerAction = AiData::getAiActionWithUid(*round, *step.drawerUid);
      // Asking for the drawer uses up this tick, even if AiData returned no action; the other
      // seats follow from the next one.
      return true;
    }
  }
  const auto& seats = round->getPlayerCardsDataArr();
  while (step.nextSeat < seats.size()) {
    // The index moves on before the seat is judged, so the next tick resumes behind it. Seats
    // without an answer are passed within the same tick; the tick ends at the first seat that has
    // one.
    const int uid = seats[step.nextSeat++]->getUid();
    if (uid == step.drawerUid || willActionMap_.count(uid)) continue;
    if (SeatActionDataPtr answer = AiData::getAiActionWithUid(*round, uid)) {
      step.answers.emplace_back(uid, answer);
      return true;
    }
  }
  scheduleAnswers();
  return false;
}

void AiManager::scheduleAnswers() {
  Step& step = *step_;
  // Number and answers are copied into the timers because endStep resets step_ right after this
  // method returns, long before they fire.
  const int number = step.number;
  if (step.drawerAction) {
    SeatActionDataPtr drawer = step.drawerAction;
    scheduler().scheduleOnce(
        [this, drawer, number] {
          // This timer is not in willActionMap_, so cancelWillActions does not reach it; the
          // switch is therefore tested when it fires.
          if (driver_ && enableGameAi_) driver_->requestAction(drawer, number);
        },
        kDrawerDelay, this);
  }
  for (const auto& [uid, answer] : step.answers) {
    const int seat = uid;
    SeatActionDataPtr held = answer;
    willActionMap_[seat] = scheduler().scheduleOnce(
        [this, seat, held, number] {
          // The seat is released before the request, so later steps may ask it again and didHost
          // sees an empty map after the last answer.
          willActionMap_.erase(seat);
          if (driver_) driver_->requestAction(held, number);
        },
        step.delay, this);
  }
}

void AiManager::lack() {
  print_ai("AiManager:lack");
  if (!isEnableAction()) return;
  auto round = seatData();
  if (!round || round->getPlayerCardsDataArr().empty()) return;
  std::vector<std::pair<int, int>> chosen;
  for (const auto& hand : round->getPlayerCardsDataArr()) {
    if (willLackMap_.count(hand->getUid())) continue;
    if (auto type = round->getAiLackWithUid(hand->getUid())) chosen.emplace_back(hand->getUid(), *type);
  }
  // One delay of 1 to 3 s is drawn for all seats, so their choices come out together.
  const float delay = tenthsDelay(10, 30);
  for (const auto& [uid, type] : chosen) {
    willLackMap_[uid] = true;
    const int seat = uid;
    const int suit = type;
    scheduler().scheduleOnce(
        [this, seat, suit] {
          // stopGameAi does not cancel this timer, so the seat is released in any case and the
          // request depends on the switch.
          willLackMap_.erase(seat);
          if (driver_ && enableGameAi_) driver_->requestLack(seat, suit);
        },
        delay, this);
  }
}

void AiManager::confirmLose() {
  print_ai("AiManager:confirmLose");
  auto round = seatData();
  if (!round) return;
  for (const auto& hand : round->getPlayerCardsDataArr()) {
    const int uid = hand->getUid();
    // A seat whose decision is waiting is skipped, so repeated looks do not draw a second decision
    // for it.
    if (willConfirmLoseMap_.count(uid) || !hand->isNeedConfirmLose()) continue;
    willConfirmLoseMap_[uid] = true;
    const long long noted = round->getGoldWithUid(uid);
    const bool giveUp = pf::random().next(1, 2) == 2;
    const bool single = round->getIsSingle();
    // Giving up, and any choice in single play, takes 1 to 4 s; staying at another table takes 4
    // to 8 s.
    const float delay = giveUp || single ? tenthsDelay(10, 40) : tenthsDelay(40, 80);
    scheduler().scheduleOnce(
        [this, uid, noted, giveUp] {
          willConfirmLoseMap_.erase(uid);
          auto now = seatData();
          if (!now || !driver_ || !enableGameAi_) return;
          const bool local = now->getIsSingle() || now->getIsWeakGame();
          // At a shared table only the client whose player is named as the robots' helper sends
          // the decision; the others drop it.
          if (!local && now->getSelfUid() != now->getHelpRobotUid()) return;
          long long gold = noted;
          if (!giveUp) {
            const long long amount = kTopUps[pf::random().next(0, 4)];
            // Locally the seated player adds its running settled gold back when it applies a stay.
            gold = local ? noted - now->getSettleGoldWithUid(uid) + amount : noted + amount;
            // A single-play seat takes its gold from its stored beans, so the top-up goes there first.
            if (now->getIsSingle()) gMgr().getUserManager()->addBean(amount, uid);
          }
          driver_->requestConfirmLose(uid, giveUp, gold);
        },
        delay, this);
  }
}

// ---- the weak-game catch-up ----

void AiManager::immediateAction() {
  logStep("AiManager:immediateAction");
  auto round = seatData();
  if (!round || !driver_) return;
  std::vector<SeatActionDataPtr> actions;
  for (const auto& hand : round->getPlayerCardsDataArr()) {
    // Every seat is asked before any answer is applied, so all answers refer to the same state of
    // the round.
    if (auto answer = AiData::getAiActionWithUid(*round, hand->getUid())) actions.push_back(answer);
  }
  for (const SeatActionDataPtr& answer : actions) {
    // The first answer the driver accepts ends the call, as the remaining ones were chosen for the
    // state before it.
    if (driver_->immediateAction(answer)) return;
  }
}

void AiManager::immediateConfirmLose() {
  logStep("AiManager:immediateConfirmLose");
  auto round = seatData();
  if (!round) return;
  for (const auto& hand : round->getPlayerCardsDataArr()) {
    // Every seat still to confirm is settled on the round at once, with its present gold and no
    // top-up.
    if (hand->isNeedConfirmLose()) round->confirmLose(hand->getUid(), true, round->getGoldWithUid(hand->getUid()));
  }
}

void AiManager::immediateLack() {
  logStep("AiManager:immediateLack");
  auto round = seatData();
  if (!round) return;
  for (const auto& hand : round->getPlayerCardsDataArr()) {
    // The choice goes straight to the round, not through driver_, so no delay and no willLackMap_
    // entry is involved.
    if (auto type = round->getAiLackWithUid(hand->getUid())) round->lack(hand->getUid(), *type);
  }
}

}  // namespace mj
