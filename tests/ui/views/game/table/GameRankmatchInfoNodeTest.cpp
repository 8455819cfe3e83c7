/*
 * Checks the ranking match panel at the table and the tip that flies off when a rank or score
 * rises. Match data goes in through resetData, which picks one of three states: invitation,
 * waiting for the start, or ranking. The state is then read back from labels, flags and face
 * scales. Time comes from a server clock tied to the scheduler, so stepping frames moves countdown
 * and animations together. The static text helpers are checked without a panel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "ui/uikit/RichLabel.h"
#include "services/utils/VKTime.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/table/GameRankmatchInfoNode.h"
#include "ui/views/game/table/RankChangeTipNode.h"

namespace mj {
namespace {

using State = GameRankmatchInfoNode::State;

// The panel in the running scene, with the server clock running with the virtual clock in whole
// seconds from kStart on.
class GameRankmatchInfoNodeTest : public testsupport::SeatViewFixture {
 protected:
  static constexpr std::int64_t kStart = 1700000000;
  static constexpr int kHall = 3;

  // The clock is in place before the panel is made, so the panel never sees the device's real
  // time.
  void SetUp() override {
    SeatViewFixture::SetUp();
    VKTime::reset();
    // The clock's seconds turn over on whole seconds of the virtual clock from here on.
    const double origin = schedulerTime();
    // The origin is copied into the function, since the local variable is gone when the clock is
    // read. Rounding down gives whole seconds: 1.05 s after the start reads as kStart + 1.
    VKTime::setDeviceClock([origin] { return kStart + static_cast<std::int64_t>(std::floor(schedulerTime() - origin)); });
    panel_ = std::make_shared<GameRankmatchInfoNode>();
    panel_->setHallId(kHall);
    scene_->addChild(panel_);
  }
  // Lets go of the panel first, then takes the clock away, as the clock reads the scheduler and
  // must not stay set for later tests.
  void TearDown() override {
    panel_.reset();
    VKTime::setDeviceClock(nullptr);
    VKTime::reset();
    SeatViewFixture::TearDown();
  }
  static double schedulerTime() { return pf::Director::getInstance().getScheduler().getTime(); }
  // Data of a player signed up in this hall. The start is relative to the current server time, so
  // a negative value means a match already running; fields in extra replace the defaults of the
  // same name.
  static pf::Table signedUp(std::int64_t startIn, pf::Table extra = pf::Table::object()) {
    pf::Table data = {{"matchName", "周赛"},
                      {"signupHallIds", {1, kHall}},
                      {"startTimestamp", VKTime::GetCurrentTime() + startIn},
                      {"valueFormat", "胜%s局"},
                      {"status", 1}};
    data.update(extra);
    return data;
  }
  // A label without text reads as an empty string, so a missing line fails the comparison and does
  // not throw.
  std::string top() const { return panel_->getTopLabel()->getString().value_or(""); }
  std::string bottom() const { return panel_->getBottomLabel()->getString().value_or(""); }

  std::shared_ptr<GameRankmatchInfoNode> panel_;
};

TEST_F(GameRankmatchInfoNodeTest, RemainingTimeReadsInTheTwoLargestNaturalUnits) {
  struct Case {
    std::int64_t seconds;
    const char* text;
  } cases[] = {{86400, "剩余23时60分"},      {86400 + 1800, "剩余24时30分"}, {2 * 86400, "剩余1天24时"},
               {3600 + 20, "剩余60分20秒"},  {3600, "剩余59分60秒"},         {120, "剩余1分60秒"},
               {60, "剩余1分0秒"},            {59, "剩余59秒"},               {25 * 86400 + 3 * 3600, "剩余25天3时"},
               {0, "剩余0秒"},                {-5, "剩余0秒"}};
  // Exact multiples keep the smaller unit full: 3600 reads as 59 minutes 60 seconds and two days
  // as 1 day 24 hours. Just above an hour the minutes stay, so 3620 gives 60 minutes 20 seconds.
  // One minute is written with 0 seconds, and a time already past counts as 0.
  for (const Case& c : cases) EXPECT_EQ(GameRankmatchInfoNode::remainTimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(GameRankmatchInfoNodeTest, StateFollowsTheSignUpAndTheStart) {
  struct Case {
    const char* name;
    pf::Table data;
    State state;
    bool signUp, breathing;
  } cases[] = {
      {"no round", {{"matchName", "周赛"}, {"signupHallIds", {kHall}}}, State::kInvitation, false, true},
      {"other hall", signedUp(10, {{"signupHallIds", {1, 2}}}), State::kInvitation, false, true},
      {"no hall list", [] { auto d = signedUp(10); d.erase("signupHallIds"); return d; }(), State::kInvitation, false, true},
      {"waiting", signedUp(10), State::kWaiting, true, false},
      {"started", signedUp(0), State::kRanking, true, false},
  };
  // No frame runs inside the loop, so the start that was 10 seconds ahead when the rows were built
  // is still ahead. A start equal to the current second already counts as started.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    panel_->resetData(c.data);
    EXPECT_EQ(panel_->getState(), c.state);
    EXPECT_EQ(panel_->getIsSignUp(), c.signUp);
    EXPECT_EQ(panel_->getIsBreathing(), c.breathing);
    // The countdown belongs to waiting alone; in the other two states it must have been stopped by
    // the reset.
    EXPECT_EQ(panel_->getIsCounting(), c.state == State::kWaiting);
  }
}

TEST_F(GameRankmatchInfoNodeTest, InvitationFlipsToThePrizePoolOnlyWithBothBackTexts) {
  panel_->resetData({{"matchName", "周赛"}});
  EXPECT_EQ(top(), "打牌<div fontcolor=#fffc00>周赛</div>");
  EXPECT_EQ(bottom(), "点击<div fontcolor=#fffc00>报名</div>");
  EXPECT_FALSE(panel_->getIsFlipping());
  // The back face carries a default heading even when there is no prize text and it is not turned
  // up.
  EXPECT_EQ(panel_->getBackTopLabel()->getString(), "今日奖池");

  panel_->resetData({{"matchName", "周赛"}, {"tableBehindTop", "总奖池"}, {"tableBehindBottom", "500元"}});
  EXPECT_TRUE(panel_->getIsFlipping());
  EXPECT_EQ(panel_->getBackTopLabel()->getString(), "总奖池");
  EXPECT_EQ(panel_->getBackBottomLabel()->getString(), "500元");
  // Follows one whole cycle: at 4.9 s the front still shows, at 5.9 s the back has taken over, and
  // at 10.1 s the front is up again. The checks keep clear of the turns, where the scale lies
  // between 0 and 1.
  step(4.9f);
  EXPECT_FLOAT_EQ(panel_->getFrontFace()->getScaleX(), 1) << "the flip falls 5 s into the cycle";
  step(1.0f);
  EXPECT_FLOAT_EQ(panel_->getFrontFace()->getScaleX(), 0);
  EXPECT_FLOAT_EQ(panel_->getBackFace()->getScaleX(), 1);
  step(4.2f);
  EXPECT_FLOAT_EQ(panel_->getFrontFace()->getScaleX(), 1);
  EXPECT_FLOAT_EQ(panel_->getBackFace()->getScaleX(), 0);
}

TEST_F(GameRankmatchInfoNodeTest, CountdownRunsToTheStartThenTheRankShows) {
  panel_->resetData(signedUp(2, {{"rank", 4}, {"value", 9}}));
  // A frame without time is enough for the first tick, so the countdown stands at the full 2
  // seconds.
  step(0);
  EXPECT_EQ(bottom(), "等待开始");
  EXPECT_FALSE(panel_->getTopLabel()->isVisible()) << "the countdown covers the top line from its first tick";
  EXPECT_EQ(panel_->getCountdownLabel()->getString(), "剩余2秒");
  // Each step is a little over a second to land past the change: 1.05 leaves 1, 2.10 leaves 0, and
  // 3.15 is beyond the start. Second 0 still counts as waiting; the rank appears one second later.
  step(1.05f);
  EXPECT_EQ(panel_->getCountdownLabel()->getString(), "剩余1秒");
  step(1.05f);
  EXPECT_EQ(panel_->getCountdownLabel()->getString(), "剩余0秒") << "the start second itself";
  EXPECT_EQ(panel_->getState(), State::kWaiting);
  step(1.05f);
  EXPECT_EQ(panel_->getState(), State::kRanking);
  EXPECT_FALSE(panel_->getIsCounting());
  EXPECT_TRUE(panel_->getTopLabel()->isVisible());
  EXPECT_FALSE(panel_->getCountdownLabel()->isVisible());
  EXPECT_EQ(bottom(), "我:第<div fontcolor=#fffc00>4</div>名/胜<div fontcolor=#fffc00>9</div>局");
}

TEST_F(GameRankmatchInfoNodeTest, RankLinesShowTheCrownOrTheEntryAhead) {
  struct Case {
    int rank, value, previousRank, previousValue;
    const char *top, *bottom;
  } cases[] = {
      {1, 30, 2, 25, GameRankmatchInfoNode::kCrownLine,
       "我:第<div fontcolor=#fffc00>1</div>名/胜<div fontcolor=#fffc00>30</div>局"},
      {0, 3, 0, 0, "无人上榜", "我:未上榜/胜<div fontcolor=#fffc00>3</div>局"},
      {7, 12, 6, 14, "第<div fontcolor=#fffc00>6</div>名/胜<div fontcolor=#fffc00>14</div>局",
       "我:第<div fontcolor=#fffc00>7</div>名/胜<div fontcolor=#fffc00>12</div>局"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    // The start lies 60 seconds back, which puts the panel in the ranking state at once. Rank 1
    // has nobody ahead and gets the crown line, rank 0 stands for not being listed, and rank 7
    // shows the entry at 6.
    panel_->resetData(signedUp(-60, {{"rank", c.rank},
                                     {"value", c.value},
                                     {"previousRank", c.previousRank},
                                     {"previousValue", c.previousValue}}));
    EXPECT_EQ(top(), c.top);
    EXPECT_EQ(bottom(), c.bottom);
    // Long lines are scaled down to fit, so the width is compared after scaling, with a small
    // allowance for rounding.
    for (const auto& line : {panel_->getTopLabel(), panel_->getBottomLabel()})
      EXPECT_LE(line->getContentSize().width * line->getScale(), GameRankmatchInfoNode::kLineWidth + 0.01f);
  }
}

TEST_F(GameRankmatchInfoNodeTest, ServerTextsStayTextInTheMarkup) {
  panel_->resetData({{"matchName", "<img src='x.png'/>杯"}});
  EXPECT_EQ(top(), "打牌<div fontcolor=#fffc00>＜img src='x.png'/＞杯</div>") << "the name is shown, not parsed";

  struct Case {
    const char* format;
    const char* written;
  } cases[] = {
      {"胜%s局", "胜<div fontcolor=#fffc00>5</div>局"},
      {"%d%n分%s%s", "%d%n分<div fontcolor=#fffc00>5</div>%s"},
      {"积分", "积分"},
      {"<div fontsize=90>%s</div>", "＜div fontsize=90＞<div fontcolor=#fffc00>5</div>＜/div＞"},
  };
  // The first %s takes the value and later ones stay as written, as do other conversions such as
  // %d. Angle brackets from the format become full-width signs, so the only markup left is the
  // coloured value.
  for (const Case& c : cases) EXPECT_EQ(GameRankmatchInfoNode::formatValue(c.format, 5), c.written) << c.format;
  panel_->resetData(signedUp(-60, {{"rank", 2}, {"value", 5}, {"valueFormat", "%d%n%s%s"}}));
  EXPECT_EQ(bottom(), "我:第<div fontcolor=#fffc00>2</div>名/%d%n<div fontcolor=#fffc00>5</div>%s")
      << "a format with printf conversions is shown, not run";
}

TEST_F(GameRankmatchInfoNodeTest, HintBubbleOnlyForASignedUpPlayer) {
  panel_->resetData({{"matchName", "周赛"}});
  panel_->showTip();
  EXPECT_FALSE(panel_->getTipBubble()->isVisible()) << "the invitation never shows the bubble";
  // The request made during the invitation must not be remembered; the bubble comes with a new
  // call once the player is signed up.
  panel_->resetData(signedUp(-60));
  panel_->showTip();
  EXPECT_TRUE(panel_->getTipBubble()->isVisible());
  panel_->hideTip();
  EXPECT_FALSE(panel_->getTipBubble()->isVisible());
}

TEST_F(GameRankmatchInfoNodeTest, HitAnimationCallsBackAfterItsThreeFrames) {
  int calls = 0;
  panel_->playAnim([&] { ++calls; });
  // The total time counts: nothing at 0.4 s, one call by 0.5 s.
  step(0.4f);
  EXPECT_EQ(calls, 0);
  step(0.1f);
  EXPECT_EQ(calls, 1);
}

TEST_F(GameRankmatchInfoNodeTest, RankTipShowsTheGainsItHasAndRemovesItselfAfterItsFlight) {
  struct Case {
    int pm, jf;
    bool score, rank;
  } cases[] = {{2, 5, true, true}, {0, 5, true, false}, {-1, 5, true, false}, {3, 0, false, true}};
  for (const Case& c : cases) {
    // Builds a label for the failure message from both numbers, for example 205 for the first row
    // and -95 for the third.
    SCOPED_TRACE(c.pm * 100 + c.jf);
    // The first number feeds the rank line and the second the score line. A line is made for a
    // gain above zero only, so -1 leaves the rank line out just as 0 does.
    auto tip = RankChangeTipNode::create(c.pm, c.jf);
    EXPECT_EQ(tip->getScoreLine() != nullptr, c.score);
    EXPECT_EQ(tip->getRankLine() != nullptr, c.rank);
    // Two lines stand 18 points above and below the middle, while a single line takes the middle
    // itself.
    if (c.score && c.rank) {
      EXPECT_FLOAT_EQ(tip->getScoreLine()->getPositionY(), 18);
      EXPECT_FLOAT_EQ(tip->getRankLine()->getPositionY(), -18);
    } else {
      EXPECT_FLOAT_EQ((c.score ? tip->getScoreLine() : tip->getRankLine())->getPositionY(), 0);
    }
  }
  auto tip = RankChangeTipNode::create(1, 1);
  tip->setPosition(569, 490);
  scene_->addChild(tip);
  int arrived = 0;
  // The target is a point in the scene and not in the tip, which is why the spark's position is
  // converted before it is compared.
  tip->playAnim(100, 600, [&] { ++arrived; });
  step(0.5f);
  EXPECT_EQ(arrived, 0);
  // The arrival falls between 0.5 and 0.65 s. The tip is then still in the scene, because its
  // burst plays after the callback.
  step(0.15f);
  EXPECT_EQ(arrived, 1);
  const pf::Vec2 spark = tip->convertToWorldSpace(tip->getSpark()->getPosition());
  EXPECT_NEAR(spark.x, 100, 1);
  EXPECT_NEAR(spark.y, 600, 1);
  EXPECT_NE(tip->getParent(), nullptr);
  step(0.7f);
  // The test's own pointer keeps the tip alive after it has left the scene, so its parent can
  // still be asked for.
  EXPECT_EQ(tip->getParent(), nullptr) << "the tip removes itself after its burst";
}

}  // namespace
}  // namespace mj
