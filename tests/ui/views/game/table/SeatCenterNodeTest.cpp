/*
 * Steps the compass at the centre of the table through time with run() and checks its countdown,
 * its banker, turn and wall marks and the deal spinner. A room model and a seat model are built
 * for a chosen banker, last action and time, fed to the node, and the marks, seconds and counter
 * are then read back. What the node reports lands in a CompassTarget, which counts timeouts and
 * finished deals. Spinner tests install a fixed random source before the deal starts, since the
 * rounds and the first step are drawn from it. Checks on exact seconds first move to the middle of
 * a server second.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "services/configs/DisplayConfig.h"
#include "services/configs/IdConfig.h"
#include "table/seat/SeatManager.h"
#include "table/ai/AiFixture.h"
#include "services/utils/AudioManager.h"
#include "services/utils/UserDefaultManager.h"
#include "ui/views/game/WavSoundScope.h"
#include "ui/views/game/table/CompassFixture.h"
#include "ui/views/game/table/SeatCenterNode.h"
#include "platform/audio/AudioEngine.h"
#include "platform/render/LayerColor.h"
#include "support/Screenshot.h"
#include "support/SilentWav.h"

namespace mj::tabletest {
namespace {

// Counts what the compass reports.
struct CompassTarget : SeatCenterNodeCallback {
  int timeouts = 0;
  int dealsFinished = 0;
  // Scheduler time of each finished deal, in order of arrival; the spinner test subtracts the
  // moment of the stop from it to measure the delay of the report.
  std::vector<double> finishedAt;
  void centerNodeDidActionTimeout(SeatCenterNode&) override { ++timeouts; }
  void centerNodeDidFinishedDeal() override {
    ++dealsFinished;
    finishedAt.push_back(pf::Director::getInstance().getScheduler().getTime());
  }
};

// Each test gets a fresh target, and compass() hands over whatever target_ holds at that moment. A
// test that wants new counts for a second compass must replace target_ before it calls compass().
class SeatCenterNodeTest : public CompassFixture {
 protected:
  void SetUp() override {
    CompassFixture::SetUp();
    target_ = std::make_shared<CompassTarget>();
  }
  // Puts a compass on the scene with the target attached. An empty player count leaves the number
  // of directions to the seat model that arrives later.
  std::shared_ptr<SeatCenterNode> compass(std::optional<int> players = 4) {
    auto node = SeatCenterNode::create(players, true);
    node->setPosition(static_cast<float>(displayTable.cx), static_cast<float>(displayTable.cy + 60));
    node->setTarget(target_);
    scene_->addChild(node);
    return node;
  }
  // The directions whose turn mark is on show.
  static std::vector<int> lit(const SeatCenterNode& node) {
    // Collected in the order of the direction list, so a test can ask for no mark, exactly one
    // mark, or a given mark with a plain comparison.
    std::vector<int> shown;
    for (int d : node.getDirectionList())
      if (node.getTurnNode(d)->isVisible()) shown.push_back(d);
    return shown;
  }

  // Half way between two seconds of the server clock, so that the 0.1 s tick has seen each change
  // of the second by the time a test looks.
  static void toHalfSecond() { run(std::ceil(clock()) + 0.5 - clock()); }

  std::shared_ptr<CompassTarget> target_;
};

TEST_F(SeatCenterNodeTest, TheTurnCountsDownFromTheLastActionAndTimesOutOnceAtZero) {
  // The clock sound needs a file that the engine can start, so a silent one is written before the
  // countdown begins.
  testsupport::writeSilentWav(dir_.path() / "sound/clock.wav");
  const testsupport::WavSoundScope sounds;
  auto& engine = pf::AudioEngine::getInstance();
  // Without an open engine the handle checks below would prove nothing, so the test stops here.
  ASSERT_TRUE(engine.isAvailable());

  auto node = compass();
  toHalfSecond();
  // Ten seconds allowed and four already gone leave 10 - 4 = 6.
  node->startTick(10, now() - 4);
  EXPECT_EQ(node->getShownSeconds(), 6);
  EXPECT_EQ(node->getSecondsLabel()->getColor(), (pf::Color3B{27, 201, 245})) << "6 is blue";

  // Each whole second of the server clock shows one less; the clock sounds at 3, 2 and 1.
  struct Second {
    int shown;
    bool red;
    pf::AudioEngine::EffectHandle clockSound;  // the effect that must be sounding, or none
  };
  // Six are left at the start, so the first run shows 5, which is also where red begins. The
  // sounds are expected to take handles 1, 2 and 3 in the order they start, so handle 1 belongs to
  // the second that shows 3.
  const Second seconds[] = {{5, true, 0}, {4, true, 0}, {3, true, 1}, {2, true, 2}, {1, true, 3}, {0, true, 0}};
  for (const Second& s : seconds) {
    // A whole second keeps the clock at the half-second mark, so every look falls well away from a
    // change of the number.
    run(1);
    SCOPED_TRACE(s.shown);
    EXPECT_EQ(node->getShownSeconds(), s.shown);
    EXPECT_EQ(gMgr().getSeatManager()->getActionTickTime(), s.shown) << "the robot chat reads it";
    EXPECT_EQ(node->getSecondsLabel()->getColor(), (pf::Color3B{255, 0, 0}));
    // A zero handle only skips the check; the silence at 0 is tested after the loop.
    if (s.clockSound) {
      EXPECT_TRUE(engine.isEffectPlaying(s.clockSound));
    }
    EXPECT_EQ(target_->timeouts, s.shown == 0 ? 1 : 0);
  }
  // Handle 4 is the one a further clock sound would have taken.
  EXPECT_FALSE(engine.isEffectPlaying(4)) << "no clock sound at 0";
  // Three more seconds give the tick time to report again or to count below 0, if it did either.
  run(3);
  EXPECT_EQ(target_->timeouts, 1) << "reported once per start";
  EXPECT_EQ(node->getShownSeconds(), 0);
}

TEST_F(SeatCenterNodeTest, ARestartWithNoTimeLeftShowsZeroAndReportsNothing) {
  auto node = compass();
  // Ten seconds ago leaves exactly 0; fifteen would give 10 - 15 = -5, which must be shown as 0.
  for (std::int64_t ago : {10, 15}) {
    SCOPED_TRACE(ago);
    node->startTick(10, now() - ago);
    EXPECT_EQ(node->getShownSeconds(), 0) << "never below 0";
    run(2);
    EXPECT_EQ(target_->timeouts, 0);
  }
  // A new start with time left counts again and reports at its end.
  node->startTick(2, std::nullopt);
  // With no time of a last action the full allowance is left.
  EXPECT_EQ(node->getShownSeconds(), 2);
  // One second more than the allowance, so the end is reached wherever in a server second the
  // start fell.
  run(3);
  // A count of 1 also shows that the two expired starts left no late report behind.
  EXPECT_EQ(target_->timeouts, 1);
}

TEST_F(SeatCenterNodeTest, AReloadOfAPlayingTableRestartsTheTimerFromTheLastAction) {
  auto node = compass();
  struct Case {
    const char* what;
    pf::Table last;
    int status;
    // With the last action 3 s ago, 7 is what remains of ten seconds; no value means that no timer
    // runs at all, which is not the same as showing 0.
    std::optional<int> shown;
  };
  const Case cases[] = {
      {"the own draw 3 s ago", turnOf(kOwn), kSeatPlaying, 7},
      {"a claim window", claimWindow(kB, {kOwn, kC}), kSeatPlaying, 7},
      {"choosing void suits", turnOf(kOwn), kSeatLack, 7},
      {"the start of the game", SeatTables::gameStart(), kSeatPlaying, std::nullopt},
      {"a finished table", turnOf(kOwn), kSeatEnd, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One compass serves all the cases, so the last model and its timer are dropped first;
    // otherwise a case that expects no timer could see the old one.
    node->clear();
    node->stopTick();
    toHalfSecond();
    // Built after the move to the half second, because now() must belong to the same second in
    // which the count is read.
    auto seat = round({kOwn, kB, kC, kD}, kOwn, c.last, now() - 3, kGuoBiaoDaZhongGame, c.status);
    node->resetSeatData(seat, false);
    EXPECT_EQ(node->getShownSeconds(), c.shown);
    run(1);
    if (c.shown) {
      EXPECT_EQ(node->getShownSeconds(), *c.shown - 1) << "the count goes on where it was";
    }
  }
}

TEST_F(SeatCenterNodeTest, MarksShowTheBankerTheTurnAndTheWall) {
  auto node = compass();
  // Banker and turn are different seats, so a mark bound to the wrong one of the two is noticed.
  auto seat = fourSeats(kC, turnOf(kB), now());
  node->resetGameRoomData(roomOf(*seat), false);
  node->resetSeatData(seat, false);
  const int banker = *seat->getDirectionWithUid(kC), turn = *seat->getDirectionWithUid(kB);
  for (int d : node->getDirectionList()) EXPECT_EQ(node->getBankerNode(d)->isVisible(), d == banker) << d;
  EXPECT_EQ(lit(*node), std::vector<int>{turn});
  // The wall: 136 less four hidden hands of 13 and the tile the turn's seat holds.
  EXPECT_EQ(node->getRemainCardCount(), 136 - 4 * 13 - 1);
  // The same figure, 83, taken from the model, so the display and the model cannot drift apart
  // unnoticed.
  EXPECT_EQ(node->getRemainCardCount(), seat->getWallCount());
  EXPECT_TRUE(node->getRemainNode()->isVisible());

  // The same uid again leaves the pulse running; another seat's turn moves it.
  run(0.5);
  // The pulse has dimmed the mark by now. A restart would put it back to 255, as the newly lit
  // mark further down shows, so an unchanged value proves that the pulse ran on.
  const auto fading = node->getTurnNode(turn)->getOpacity();
  EXPECT_LT(fading, 255);
  node->showTurnActionAnimate(kB);
  EXPECT_EQ(node->getTurnNode(turn)->getOpacity(), fading);
  node->resetSeatData(fourSeats(kC, claimWindow(kB, {kOwn, kD}), now()), false);
  EXPECT_TRUE(lit(*node).empty()) << "during a claim window no seat has the turn";
  node->showTurnActionAnimate(kD);
  EXPECT_EQ(lit(*node), std::vector<int>{*seat->getDirectionWithUid(kD)});
  EXPECT_EQ(node->getTurnNode(*seat->getDirectionWithUid(kD))->getOpacity(), 255);
  // 777 is not seated: the old mark must go out although there is no new one to light.
  node->showTurnActionAnimate(777);
  EXPECT_TRUE(lit(*node).empty()) << "a uid with no mark";

  node->resetSeatData(nullptr, false);
  EXPECT_TRUE(lit(*node).empty());
  for (int d : node->getDirectionList()) EXPECT_FALSE(node->getBankerNode(d)->isVisible());
  // -1 stands for no count, so that an empty wall can still be shown as 0.
  EXPECT_EQ(node->getRemainCardCount(), -1);
  EXPECT_FALSE(node->getRemainNode()->isVisible());
  EXPECT_EQ(node->getShownSeconds(), std::nullopt);
}

TEST_F(SeatCenterNodeTest, WithoutARoomModelNoTurnMarkShows) {
  auto node = compass();
  auto seat = fourSeats(kOwn, turnOf(kOwn), now());
  // The seat model alone names kOwn's turn. The mark stays dark because the compass has no room
  // model to go with it.
  node->resetGameRoomData(nullptr, false);
  node->resetSeatData(seat, false);
  EXPECT_TRUE(lit(*node).empty());
}

// The spinner, for each player count and random draw: it takes at least rounds × players steps,
// stops on the banker's direction the first time it may, reports 0.2 s later and then counts the
// dealt tiles down.
TEST_F(SeatCenterNodeTest, TheSpinnerStopsOnTheBankerAndTheDealtTilesCountDown) {
  struct Case {
    int gameType;
    std::optional<int> created;  // the compass's player count; none takes the model's
    std::vector<int> uids;
    // Index into uids, not a direction.
    int bankerIndex;
    int draw;  // what every random draw answers (clamped): rounds 3-5, first step 0 to n - 1
    int rounds;
    // What is left after 13 tiles for each hand and one more for the banker: 136 - 52 - 1 = 83, 64
    // - 26 - 1 = 37 and 108 - 52 - 1 = 55. The wall itself is only used in the failure message.
    int wall, dealt;
  };
  const Case cases[] = {
      {kGuoBiaoDaZhongGame, 4, {kOwn, kB, kC, kD}, 0, 0, 3, 136, 83},
      {kGuoBiaoDaZhongGame, 4, {kOwn, kB, kC, kD}, 2, 3, 3, 136, 83},
      {kGuoBiaoDaZhongGame, std::nullopt, {kOwn, kB, kC, kD}, 3, 5, 5, 136, 83},
      {kGuoBiaoErRenGame, 2, {kOwn, kB}, 1, 1, 3, 64, 37},
      {kSiChuanXueLiuGame, 4, {kOwn, kB, kC, kD}, 1, 4, 4, 108, 55},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "game " << c.gameType << " draw " << c.draw);
    pf::setRandom(std::make_shared<aitest::FixedRandom>(c.draw));
    // A new target for each case, so that dealsFinished must be exactly 1 every time.
    target_ = std::make_shared<CompassTarget>();
    auto node = compass(c.created);
    auto seat = round(c.uids, c.uids[c.bankerIndex], SeatTables::gameStart(), now(), c.gameType);
    const int n = static_cast<int>(c.uids.size());
    // The banker's turn mark pulsed before this deal; it must show again at the banker's next turn.
    node->resetGameRoomData(roomOf(*seat), false);
    node->showTurnActionAnimate(c.uids[c.bankerIndex]);
    // The true flag marks a deal, and that is what starts the spinner.
    node->resetSeatData(seat, true);
    ASSERT_TRUE(node->getIsSpinning());
    EXPECT_EQ(node->getLeastSteps(), c.rounds * n);
    EXPECT_EQ(node->getDirectionList().size(), static_cast<std::size_t>(n));
    EXPECT_EQ(node->getRemainCardCount(), -1) << "the counter hides while spinning";

    // Follow the glow frame by frame: one mark at a time, in list order.
    const auto list = node->getDirectionList();
    // The mark lit at the start is the first entry, so the number of moves is one less than the
    // length of the path.
    std::vector<int> path = {lit(*node).at(0)};
    while (node->getIsSpinning() && path.size() < 100) {
      // Frames this short let the loop see each mark before the glow moves on, and 1/128 adds up
      // without rounding error.
      run(1.0 / 128);
      const auto shown = lit(*node);
      ASSERT_EQ(shown.size(), 1u);
      if (shown[0] != path.back()) path.push_back(shown[0]);
    }
    ASSERT_FALSE(node->getIsSpinning());
    const int banker = *seat->getBankerDirection();
    EXPECT_EQ(path.back(), banker);
    // A draw of 5 with four players is clamped to 3; a draw of 0 starts at the head of the list.
    const int first = std::clamp(c.draw, 0, n - 1);
    EXPECT_EQ(static_cast<int>(path.size()) - 1, node->getSpinStep() - first) << "one mark per step";
    EXPECT_GE(node->getSpinStep(), c.rounds * n);
    // Any n steps in a row pass each direction once, so with 3 rounds and 4 players the stop falls
    // on one of the steps 12 to 15.
    EXPECT_LT(node->getSpinStep(), c.rounds * n + n) << "it stops the first time it may";
    for (std::size_t i = 1; i < path.size(); ++i) {
      const auto at = std::find(list.begin(), list.end(), path[i - 1]) - list.begin();
      // The modulo wraps the last direction of the list round to the first.
      EXPECT_EQ(path[i], list[(at + 1) % n]);
    }

    // Read up to one frame, about 0.008 s, after the real stop, which the tolerance of 0.02
    // covers.
    const double stopped = clock();
    run(0.3);
    ASSERT_EQ(target_->dealsFinished, 1);
    EXPECT_NEAR(target_->finishedAt[0] - stopped, 0.2, 0.02);
    // Stays empty when the model names nobody to act, and then no mark may be lit.
    std::vector<int> turn;
    if (const auto uid = seat->getCurrentActionUid()) turn.push_back(*seat->getDirectionWithUid(*uid));
    EXPECT_EQ(lit(*node), turn) << "the spinner's glow gives way to the model's turn";
    EXPECT_TRUE(node->getBankerNode(banker)->isVisible()) << "the stored model shows after the spin";
    run(2);
    EXPECT_EQ(node->getRemainCardCount(), c.dealt) << "from " << c.wall;
    node->showTurnActionAnimate(c.uids[c.bankerIndex]);
    EXPECT_EQ(lit(*node), std::vector<int>{banker});
    // The next case adds its own compass, so this one leaves the scene first.
    node->removeFromParent();
  }
}

TEST_F(SeatCenterNodeTest, ADealWithoutASeatedBankerStillEndsAfterTheLeastSteps) {
  pf::setRandom(std::make_shared<aitest::FixedRandom>(0));
  auto node = compass();
  // 999 is none of the four players, so there is no direction for the spinner to aim at.
  node->resetSeatData(fourSeats(999, SeatTables::gameStart(), now()), true);
  ASSERT_TRUE(node->getIsSpinning());
  // Half a second beyond the last step leaves room for the 0.2 s before the report.
  run(node->getLeastSteps() * SeatCenterNode::kSpinInterval + 0.5);
  EXPECT_FALSE(node->getIsSpinning());
  EXPECT_EQ(node->getSpinStep(), node->getLeastSteps());
  EXPECT_EQ(target_->dealsFinished, 1);
}

TEST_F(SeatCenterNodeTest, WhileSpinningAReloadIsKeptButNotShown) {
  pf::setRandom(std::make_shared<aitest::FixedRandom>(3));
  auto node = compass();
  auto first = fourSeats(kOwn, SeatTables::gameStart(), now());
  node->resetSeatData(first, true);
  const auto litBefore = lit(*node);
  // Another banker and another turn than in the first model, so showing it too early would change
  // the marks.
  auto later = fourSeats(kC, turnOf(kB), now());
  node->resetGameRoomData(roomOf(*later), false);
  node->resetSeatData(later, false);
  EXPECT_EQ(node->getSeatData(), later);
  EXPECT_EQ(lit(*node), litBefore);
  for (int d : node->getDirectionList()) EXPECT_FALSE(node->getBankerNode(d)->isVisible());
  EXPECT_EQ(node->getRemainCardCount(), -1);
  EXPECT_EQ(node->getShownSeconds(), std::nullopt) << "no timer while spinning";

  // Stopping the spinner shows the stored model at once.
  node->stopDeal();
  EXPECT_FALSE(node->getIsSpinning());
  EXPECT_TRUE(node->getBankerNode(*later->getDirectionWithUid(kC))->isVisible());
  EXPECT_EQ(node->getRemainCardCount(), later->getWallCount());
  // Well past the 0.2 s after which a spin that ended by itself would have reported.
  run(2);
  EXPECT_EQ(target_->dealsFinished, 0) << "a stopped spinner deals nothing";
}

TEST_F(SeatCenterNodeTest, StoppingTheTickAlsoStopsAPendingEndOfSpinAndLeavingStopsBoth) {
  pf::setRandom(std::make_shared<aitest::FixedRandom>(0));
  auto node = compass();
  auto seat = fourSeats(kOwn, SeatTables::gameStart(), now());
  node->resetSeatData(seat, true);
  while (node->getIsSpinning()) run(1.0 / 128);
  // The glow has stopped but the report is still due 0.2 s later; stopTick() must cancel it as
  // well.
  node->stopTick();
  run(1);
  EXPECT_EQ(target_->dealsFinished, 0);

  // Now a timer is started and then a spin, and leaving the scene has to silence both.
  node->startTick(10, std::nullopt);
  node->resetSeatData(seat, true);
  ASSERT_TRUE(node->getIsSpinning());
  node->onExitTransitionStart();
  const int step = node->getSpinStep();
  // Longer than the ten seconds of the timer, so a timer left running would have reported by now.
  run(12);
  EXPECT_FALSE(node->getIsSpinning());
  EXPECT_EQ(node->getSpinStep(), step);
  EXPECT_EQ(target_->dealsFinished, 0);
  EXPECT_EQ(target_->timeouts, 0);
}

TEST_F(SeatCenterNodeTest, ScreenshotMidTurn) {
  scene_->addChild(pf::LayerColor::create(pf::Color4B{30, 100, 60, 255}), -1);
  auto node = compass();
  // Six of the ten seconds are gone, which leaves the 4 that is looked for in the picture.
  auto seat = fourSeats(kD, turnOf(kB), now() - 6);
  node->resetGameRoomData(roomOf(*seat), false);
  node->resetSeatData(seat, false);
  run(0.2);
  // Enlarged so that the strokes of the digit are wide enough to be sampled.
  node->setScale(2.5f);
  node->setPosition(static_cast<float>(displayTable.cx), static_cast<float>(displayTable.cy));
  const pf::Image shot = testsupport::screenshot("compass_mid_turn");
  ASSERT_EQ(shot.width(), 1138);
  // The seconds (4, red) stand at the centre, 10 points up.
  const auto seconds = node->getSecondsLabel();
  EXPECT_EQ(node->getShownSeconds(), 4);
  const pf::Vec2 at = node->convertToWorldSpace(seconds->getPosition());
  bool red = false;
  for (int dx = -12; dx <= 12; ++dx) {
    // Image rows count from the top and scene heights from the bottom, hence 640 - y. One red
    // pixel in the row is enough, because the digit has gaps.
    const auto p = shot.pixel(static_cast<int>(at.x) + dx, 640 - static_cast<int>(at.y));
    red = red || (p.r > 200 && p.g < 80 && p.b < 80);
  }
  EXPECT_TRUE(red) << "the red digits";
}

}  // namespace
}  // namespace mj::tabletest
