/*
 * Shows the middle of the table: the seconds of the current turn, the tiles left, the banker marks
 * and the pulsing turn marks. resetGameRoomData must bind players to directions before a turn can
 * light a mark; resetSeatData then drives the rest from the seat data. For a deal, resetSeatData
 * starts a spinner that lights one turn mark after another until it stops, on the banker if he has
 * a seat. finishDeal then applies the latest seat data, counts down the tiles and tells the
 * target. While spinning_ is set, updates of marks and counter are held back.
 */
#include "ui/views/game/table/SeatCenterNode.h"

#include <algorithm>
#include <cmath>

#include "services/configs/PlatformConfig.h"
#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/configs/ImageResConfig.h"
#include "table/games/GameRoomData.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "rules/mahjongLogic/MjAction.h"
#include "services/utils/AudioManager.h"
#include "services/utils/Log.h"
#include "services/utils/NumberFunctions.h"
#include "services/utils/VKTime.h"
#include "platform/base/Random.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/Sprite.h"

namespace mj {
namespace {

constexpr const char* kNumPrefix = "#table_num_";
const pf::Color3B kBlue{27, 201, 245};
const pf::Color3B kRed{255, 0, 0};
// The banker group stands in front of the seconds, the counter and the turn marks.
constexpr int kBaseZ = 1, kBankerZ = 2;

// One row per direction: plate is the banker mark that stays visible, lit the one shown over it
// for the banker only, turn the mark for whose turn it is.
struct MarkPlace {
  int direction;
  const char* plate;
  const char* lit;
  pf::Vec2 bankerAt;
  const char* turn;
  pf::Vec2 turnAt;
};
const MarkPlace kMarkPlaces[] = {
    {kBottomIndex, "#table_zhuang_2.png", "#table_zhuang_1.png", {0, -60}, "#table_middle_grow_xia.png", {1, -45}},
    {kRightIndex, "#table_zhuang_6.png", "#table_zhuang_5.png", {65, 0}, "#table_middle_grow_you.png", {52, -8}},
    {kTopIndex, "#table_zhuang_8.png", "#table_zhuang_7.png", {0, 50}, "#table_middle_grow_shang.png", {1, 37}},
    {kLeftIndex, "#table_zhuang_4.png", "#table_zhuang_3.png", {-65, 0}, "#table_middle_grow_zuo.png", {-52, -8}},
};

// Tiles taken off the wall by each step of the deal: 13 to each of four seats and the banker's
// 14th, or 13 to each of two seats and the banker's 14th.
const std::vector<int> kFourDealSteps = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 1, 1, 1};
// The four-seat steps add up to 12 * 4 + 2 + 3 * 1 = 53 = 4 * 13 + 1, the two-seat steps to 27 = 2
// * 13 + 1. Both lists take 1.6 s: 16 steps of 0.1 s or 8 of 0.2 s.
const std::vector<int> kTwoDealSteps = {4, 4, 4, 4, 4, 4, 2, 1};
constexpr float kFourDealInterval = 0.1f, kTwoDealInterval = 0.2f;

pf::NodePtr frameSprite(const pf::Table& params) {
  if (!params.is_object() || !params.contains("frameName") || !params["frameName"].is_string()) return nullptr;
  return pf::Sprite::create(params["frameName"].get<std::string>());
}

}  // namespace

std::shared_ptr<SeatCenterNode> SeatCenterNode::create(std::optional<int> playerCount, bool isSingle) {
  auto node = std::make_shared<SeatCenterNode>(playerCount, isSingle);
  node->initLayout();
  return node;
}

SeatCenterNode::SeatCenterNode(std::optional<int> playerCount, bool isSingle)
    : playerCount_(playerCount), isSingle_(isSingle) {}

// Only a count of exactly 2 gives the facing pair; an unknown count and any other use all four
// directions. The order is the one the spinner follows.
std::vector<int> SeatCenterNode::getDirectionList() const {
  if (playerCount_ == 2) return {kBottomIndex, kTopIndex};
  return {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex};
}

std::optional<int> SeatCenterNode::getDirectionWithIndex(int index) const {
  const auto list = getDirectionList();
  if (index < 1 || index > static_cast<int>(list.size())) return std::nullopt;
  return list[index - 1];
}

pf::NodePtr SeatCenterNode::newBankerNode(const pf::Table& params) { return frameSprite(params); }
pf::NodePtr SeatCenterNode::newTurnNode(const pf::Table& params) { return frameSprite(params); }

void SeatCenterNode::initLayout() {
  secondsLabel_ = RichLabel::create({{"charSpace", 0}});
  secondsLabel_->setAnchorPoint({0.5f, 0.5f});
  secondsLabel_->setPosition(0, 10);
  addChild(secondsLabel_, kBaseZ);

  remainNode_ = pf::Node::create();
  remainNode_->setPosition(0, -25);
  addChild(remainNode_, kBaseZ);
  auto icon = pf::Sprite::create(ImageResConfig::TABLE_MIDDLE_SHENG_PNG);
  icon->setScale(0.55f);
  icon->setAnchorPoint({1, 0.5f});
  icon->setPosition(-5, 0);
  remainNode_->addChild(icon);
  remainLabel_ = RichLabel::create({{"charSpace", 0}});
  remainLabel_->setScale(0.45f);
  remainLabel_->setAnchorPoint({0, 0.5f});
  remainLabel_->setPosition(-3, 0);
  remainLabel_->setColor(kBlue);
  remainNode_->addChild(remainLabel_);
  remainNode_->setVisible(false);

  auto bankerGroup = pf::Node::create();
  addChild(bankerGroup, kBankerZ);
  const auto directions = getDirectionList();
  for (const MarkPlace& place : kMarkPlaces) {
    if (std::find(directions.begin(), directions.end(), place.direction) == directions.end()) continue;
    Mark mark;
    mark.plate = newBankerNode({{"frameName", place.plate}});
    mark.lit = newBankerNode({{"frameName", place.lit}});
    mark.turn = newTurnNode({{"frameName", place.turn}});
    for (const auto& banker : {mark.plate, mark.lit}) {
      if (!banker) continue;
      banker->setPosition(place.bankerAt);
      bankerGroup->addChild(banker);
    }
    if (mark.lit) mark.lit->setVisible(false);
    if (mark.turn) {
      mark.turn->setPosition(place.turnAt);
      mark.turn->setVisible(false);
      addChild(mark.turn, kBaseZ);
    }
    marks_[place.direction] = mark;
  }
}

pf::NodePtr SeatCenterNode::getBankerNode(int direction) const {
  const auto found = marks_.find(direction);
  return found == marks_.end() ? nullptr : found->second.lit;
}

pf::NodePtr SeatCenterNode::getTurnNode(int direction) const {
  const auto found = marks_.find(direction);
  return found == marks_.end() ? nullptr : found->second.turn;
}

void SeatCenterNode::resetGameRoomData(const std::shared_ptr<GameRoomData>& gameRoomData, bool /*isDealing*/) {
  if (spinning_) return;
  turnDirectionByUid_.clear();
  const auto* players = gameRoomData ? gameRoomData->getPlayerDataArr() : nullptr;
  if (!players) {
    printInfo("SeatCenterNode: no players to bind the turn marks to");
    return;
  }
  for (const auto& player : *players) {
    if (player) turnDirectionByUid_[player->getUid()] = player->getDirection();
  }
}

void SeatCenterNode::resetSeatData(const std::shared_ptr<SeatData>& seatData, bool isDealing) {
  // Stored even during the spin, so finishDeal, which passes seatData_ back in, works with the
  // newest data.
  seatData_ = seatData;
  if (spinning_) return;
  if (!seatData) {
    clear();
    return;
  }
  if (!playerCount_) playerCount_ = seatData->getPlayerCount();
  const int status = seatData->getStatus();
  if (isDealing) {
    startDeal(seatData->getBankerDirection());
    // startDeal can end an older spinner and thereby start the turn timer again, so the timer is
    // cleared after it, not before.
    timeLeft_.reset();
    stopTick();
    // The spinner now runs: marks and counter wait for its end.
    return;
  }
  // No clock is started while the last action is the game start, nor outside these two states.
  const auto& last = seatData->getLastActionData();
  if (last && last->getAction() != MjAction::kGameStart && (status == kSeatPlaying || status == kSeatLack)) {
    startTick(seatData->getTickTime(), seatData->getLastTime());
  }
  for (auto& [direction, mark] : marks_) {
    if (!mark.lit) continue;
    const auto hand = seatData->getPlayerCardsDataWithDirection(direction);
    mark.lit->setVisible(hand && hand->getUid() == seatData->getBid());
  }
  if (status == kSeatPlaying) {
    showTurnActionAnimate(seatData->getCurrentActionUid());
  } else {
    hideTurnNodes();
  }
  setRemainCardCount(seatData->getWallCount());
}

// ---------------------------------------------------------------- turn timer

int SeatCenterNode::shownSecondsFor(double timeLeft) {
  // Rounds up with a tolerance of 0.01 s and never goes below 0: 2.5 gives 3, 3.0 gives
  // floor(2.99) + 1 = 3, 0 gives 0 and -5 gives 0.
  return std::max(static_cast<int>(std::floor(timeLeft - 0.01)) + 1, 0);
}

void SeatCenterNode::startTick(int tickTime, std::optional<std::int64_t> lastTime) {
  const std::int64_t now = VKTime::GetCurrentTime();
  tickTime_ = tickTime;
  lastTime_ = lastTime.value_or(now);
  // With 15 s per turn and the last action 5 s ago, 10 s are left. Without a last time the turn
  // counts as starting now.
  timeLeft_ = static_cast<double>(tickTime_ - (now - lastTime_));
  stopTick();
  showSeconds(shownSecondsFor(*timeLeft_));
  runAction(pf::RepeatForever::create(
      pf::Sequence::create({pf::DelayTime::create(kTickInterval), pf::CallFunc::create([this] { tick(); })})));
}

void SeatCenterNode::tick() {
  if (!timeLeft_ || *timeLeft_ <= 0) return;
  const int before = shownSecondsFor(*timeLeft_);
  // Read from the clock anew rather than reduced by the interval, so late callbacks add no drift.
  timeLeft_ = static_cast<double>(tickTime_ - (VKTime::GetCurrentTime() - lastTime_));
  const int shown = shownSecondsFor(*timeLeft_);
  // Sound, seat manager and label are touched only when the displayed second changes, however
  // short the interval is.
  if (shown == before) return;
  if (shown >= 1 && shown <= 3) gAudioMgr().playEffect("sound/clock." + kAudioFileSuffix);
  if (auto seats = gMgr().getSeatManager()) seats->setActionTickTime(shown);
  showSeconds(shown);
  if (shown > 0) return;
  // Stopped before the report, and tick itself does nothing at 0 or less, so one turn reports its
  // timeout once.
  stopTick();
  if (auto target = target_.as<SeatCenterNodeCallback>()) target->centerNodeDidActionTimeout(*this);
}

void SeatCenterNode::showSeconds(int seconds) {
  seconds = std::max(seconds, 0);
  shownSeconds_ = seconds;
  secondsLabel_->setColor(seconds <= kRedSeconds ? kRed : kBlue);
  secondsLabel_->setString(richWithNumer(seconds, kNumPrefix));
}

void SeatCenterNode::stopTick() { stopAllActions(); }

// ---------------------------------------------------------------- tile counter

void SeatCenterNode::setRemainCardCount(int count, bool force) {
  if (spinning_ && !force) return;
  // startDeal and clear set remainCount_ to -1, so the next count passes this test and makes the
  // hidden counter visible again, even if it equals the old one.
  if (count == remainCount_) return;
  remainCount_ = count;
  remainLabel_->setString("X " + richWithNumer(count, kNumPrefix));
  remainNode_->setVisible(true);
}

void SeatCenterNode::showDealRemainCardCount() {
  if (!seatData_) return;
  if (dealCounter_) dealCounter_->removeFromParent();
  const bool two = playerCount_ == 2;
  const std::vector<int>& steps = two ? kTwoDealSteps : kFourDealSteps;
  const float interval = two ? kTwoDealInterval : kFourDealInterval;
  // Four tiles of each kind: 27 ids start at 108, the first step shows 104 and the four-seat deal
  // ends at 55. The shared pointer lets all the steps lower one number.
  auto count = std::make_shared<int>(4 * static_cast<int>(seatData_->getAllCardId().size()));
  std::vector<pf::FiniteTimeActionPtr> actions;
  for (int taken : steps) {
    actions.push_back(pf::DelayTime::create(interval));
    actions.push_back(pf::CallFunc::create([this, count, taken] {
      *count -= taken;
      setRemainCardCount(*count, true);
    }));
  }
  actions.push_back(pf::RemoveSelf::create());
  // The steps run on a child node because stopTick, which startTick also calls, stops all actions
  // of this node itself.
  dealCounter_ = pf::Node::create();
  addChild(dealCounter_);
  dealCounter_->runAction(pf::Sequence::create(std::move(actions)));
}

// ---------------------------------------------------------------- deal spinner

void SeatCenterNode::startDeal(std::optional<int> bankerDirection) {
  const int rounds = pf::random().next(3, 5);
  const int n = playerCount_.value_or(4);
  // Must come before the state below is set: it resets spinning_ and hides the turn marks, and
  // through resetSeatData may light the banker again, which hideBankerNodes then undoes.
  stopDeal();
  spinStep_ = pf::random().next(0, n - 1);
  // With 4 seats and 3 rounds at least 12 is reached. Starting at step 2 with the banker on the
  // left, step 12 lights the bottom seat and the spin goes on to 15, since 15 % 4 + 1 = 4 is the
  // left.
  leastSteps_ = rounds * n;
  // A banker who has no seat in the list could never be reached: the spinner then stops once it
  // has taken its least steps, instead of running for ever with no deal.
  const auto list = getDirectionList();
  const bool seated = bankerDirection && std::find(list.begin(), list.end(), *bankerDirection) != list.end();
  endDirection_ = seated ? bankerDirection : std::nullopt;
  hideBankerNodes();
  spinning_ = true;
  remainCount_ = -1;
  remainLabel_->setString("");
  remainNode_->setVisible(false);
  lightAlone(getDirectionWithIndex(spinStep_ + 1));
  spinTimer_ = scheduleTimer([this](float) { spinStep(); }, kSpinInterval);
}

void SeatCenterNode::spinStep() {
  ++spinStep_;
  const int n = static_cast<int>(getDirectionList().size());
  const auto direction = getDirectionWithIndex(spinStep_ % n + 1);
  lightAlone(direction);
  if (spinStep_ >= leastSteps_ && (!endDirection_ || direction == endDirection_)) finishDeal();
}

void SeatCenterNode::lightAlone(std::optional<int> direction) {
  // Forgets the turn: the marks no longer show it, so showTurnActionAnimate must not take it as
  // already shown.
  turnUid_.reset();
  for (auto& [d, mark] : marks_) {
    if (!mark.turn) continue;
    mark.turn->stopAllActions();
    mark.turn->setOpacity(255);
    mark.turn->setVisible(direction == d);
  }
}

void SeatCenterNode::stopSpinTimer() { spinTimer_.cancel(); }

void SeatCenterNode::finishDeal() {
  // Has to be cleared before resetSeatData runs below, which returns early while it is set.
  spinning_ = false;
  stopSpinTimer();
  runAction(pf::Sequence::create({pf::DelayTime::create(kFinishDealDelay), pf::CallFunc::create([this] {
                                    // Puts out the spinner's last mark; if the data names no
                                    // acting player, resetSeatData would leave it lit.
                                    hideTurnNodes();
                                    resetSeatData(seatData_, false);
                                    showDealRemainCardCount();
                                    if (auto target = target_.as<SeatCenterNodeCallback>()) {
                                      target->centerNodeDidFinishedDeal();
                                    }
                                  })}));
}

void SeatCenterNode::stopDeal() {
  spinning_ = false;
  // Only a spin cut short needs this: updates were held back while it ran, so the stored data is
  // applied now.
  if (spinTimer_.isActive()) {
    stopSpinTimer();
    resetSeatData(seatData_, false);
  }
  hideTurnNodes();
}

// ---------------------------------------------------------------- marks

void SeatCenterNode::showTurnActionAnimate(std::optional<int> uid) {
  if (spinning_) return;
  // Repeated seat data for the same turn ends here, so the pulse does not start over.
  if (uid == turnUid_) return;
  turnUid_ = uid;
  std::optional<int> direction;
  if (uid) {
    if (const auto found = turnDirectionByUid_.find(*uid); found != turnDirectionByUid_.end()) direction = found->second;
  }
  for (auto& [d, mark] : marks_) {
    if (!mark.turn) continue;
    mark.turn->stopAllActions();
    if (d != direction) {
      mark.turn->setVisible(false);
      continue;
    }
    // A stopped fade can leave the mark half transparent, so it starts from full opacity. One
    // pulse then takes 1.0 + 0.8 + 0.2 = 2 s.
    mark.turn->setOpacity(255);
    mark.turn->runAction(pf::RepeatForever::create(pf::Sequence::create(
        {pf::FadeOut::create(1.0f), pf::FadeIn::create(0.8f), pf::DelayTime::create(0.2f)})));
    mark.turn->setVisible(true);
  }
}

// Forgets the remembered turn as well: the next turn of that seat must pulse again.
void SeatCenterNode::hideTurnNodes() {
  turnUid_.reset();
  for (auto& [d, mark] : marks_) {
    if (!mark.turn) continue;
    mark.turn->stopAllActions();
    mark.turn->setVisible(false);
  }
}

void SeatCenterNode::hideBankerNodes() {
  for (auto& [d, mark] : marks_) {
    if (mark.lit) mark.lit->setVisible(false);
  }
}

void SeatCenterNode::clear() {
  // A spinner left running would light marks again and end a deal that is gone.
  spinning_ = false;
  stopSpinTimer();
  shownSeconds_.reset();
  secondsLabel_->setString("");
  remainCount_ = -1;
  remainNode_->setVisible(false);
  hideBankerNodes();
  hideTurnNodes();
}

void SeatCenterNode::onExitTransitionStart() {
  // The timer calls back into this node, so it ends before the node leaves the scene.
  spinning_ = false;
  stopSpinTimer();
  NodeBase::onExitTransitionStart();
}

}  // namespace mj
