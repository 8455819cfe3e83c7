// The arena table root over the real socket: the standings button, the standings that open when
// the player leaves his table's settlement, the team result with the level dialog and the red
// envelope, and the way out of the final standings (luck-change offer first, relief, the gold
// offer, the lobby again).
#include <gtest/gtest.h>

#include <algorithm>

#include "services/configs/AlertIdConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "services/models/package/PackageManager.h"
#include "services/models/relief/ReliefManager.h"
#include "ui/controllers/ArenaTableFixture.h"
#include "ui/views/game/arena/BattlefieldReportNode.h"
#include "ui/views/game/arena/RedEnvelopeOpenAmin.h"
#include "ui/views/game/arena/TeamLoseAnimNode.h"
#include "ui/views/game/arena/TeamWinAnimNode.h"

namespace mj::fixture {
namespace {

// A pending luck-change offer the test sets.
struct OfferPackages : PackageManager {
  pf::Table zhuanYun;
  pf::Table getZhuanYunPackageAlertInfo() const override { return zhuanYun; }
  void setZhuanYunPackageAlertInfo(const pf::Table& info) override { zhuanYun = info; }
};

class GameArenaRootLayerTest : public ArenaTableFixture {
 protected:
  template <class Node>
  static int shown() {
    const auto& children = root().getChildren();
    return static_cast<int>(std::count_if(children.begin(), children.end(), [](const pf::NodePtr& child) {
      return std::dynamic_pointer_cast<Node>(child) != nullptr;
    }));
  }
  // All three tables played while the player looks at his own settlement, and the final
  // settlement pushed; the own team is the winner unless it was listed second.
  void arenaEndsUnderTheSettlement(const std::function<void()>& beforeTheEnd = {}) {
    ASSERT_NO_FATAL_FAILURE(sitAtOwnTable());
    playTable(1);
    ASSERT_TRUE(framesUntil([] { return settleScreen() != nullptr; }));
    playTable(2);
    playTable(3);
    ASSERT_TRUE(framesUntil([] { return session().getIsAllSeatSettleDone(); }));
    if (beforeTheEnd) beforeTheEnd();
    script->pushFinalSettle();
    ASSERT_TRUE(framesUntil([] { return gMgr().getArenaManager()->getTeamStatus() == kArenaInit; }));
  }
  // The player's arena level as the server has it, then a rise to level 4 pushed as the arena
  // ends (the level dialog waits at the table for the team result).
  void levelRises() {
    auto arena = gMgr().getArenaManager();
    ASSERT_TRUE(arena->requestArenaLevelInfo().ok);
    ASSERT_TRUE(framesUntil([&] { return arena->getArenaLevelData() && arena->getArenaLevelData()->getLevel() == 3; }));
    teams->pushLevelChange(kOwn, 4, 1250);
    ASSERT_TRUE(framesUntil([&] { return arena->getArenaLevelData()->getLevel() == 4; }));
  }
};

TEST_F(GameArenaRootLayerTest, TheStandingsButtonWithoutStandingsOnlyTellsSo) {
  ASSERT_NO_FATAL_FAILURE(matchTeam());
  ASSERT_NO_FATAL_FAILURE(enterArenaTable(false));
  ASSERT_TRUE(session().getPlayerSituationInfoArr().is_null());
  const std::size_t asked = sent(ARENA_SITUATION);
  root().getArenaUiLayer()->situationOnClicked();
  ASSERT_FALSE(statistics(kLEArenaSeatBtnClicked).empty());
  EXPECT_NE(statistics(kLEArenaSeatBtnClicked).back().find(GameArenaUiLayer::kSituationLabel), std::string::npos);
  EXPECT_EQ(toasts(), std::vector<std::string>{GameArenaRootLayer::kNoStandingsToast});
  EXPECT_EQ(root().getSituationSettleLayer(), nullptr);
  EXPECT_TRUE(framesUntil([&] { return sent(ARENA_SITUATION) == asked + 1; }));
  ASSERT_TRUE(framesUntil([] { return !session().getPlayerSituationInfoArr().is_null(); })) << "the answer came";
  EXPECT_EQ(root().getSituationSettleLayer(), nullptr) << "the answer opens no panel";
}

TEST_F(GameArenaRootLayerTest, TheStandingsButtonAfterAllTablesSettledOpensWithoutARequest) {
  ASSERT_NO_FATAL_FAILURE(sitAtOwnTable());
  for (int t = 1; t <= 3; ++t) playTable(t);
  ASSERT_TRUE(framesUntil([] { return session().getIsAllSeatSettleDone(); }));
  frames(0.3);
  const std::size_t asked = sent(ARENA_SITUATION);
  root().getArenaUiLayer()->situationOnClicked();
  ASSERT_NE(root().getSituationSettleLayer(), nullptr);
  EXPECT_TRUE(root().getSituationSettleLayer()->getIsAllDone());
  frames(0.3);
  EXPECT_EQ(sent(ARENA_SITUATION), asked);
  EXPECT_FALSE(session().getIsAllSeatSettleDone()) << "the mark is taken";
}

TEST_F(GameArenaRootLayerTest, LeavingTheOwnSettlementWhileOthersPlayOpensTheLiveStandingsAndTheEndPlaysTheResult) {
  ASSERT_NO_FATAL_FAILURE(sitAtOwnTable());
  playTable(1);
  ASSERT_NO_FATAL_FAILURE(leaveSettleScreen());
  ASSERT_NE(root().getSituationSettleLayer(), nullptr);
  EXPECT_FALSE(root().getSituationSettleLayer()->getIsAllDone());
  EXPECT_TRUE(root().getIsShowedSeatSettle());
  EXPECT_EQ(shown<TeamWinAnimNode>() + shown<TeamLoseAnimNode>(), 0);
  // The other tables end and the final settlement plays the result over the table.
  playTable(2);
  playTable(3);
  script->pushFinalSettle();
  ASSERT_TRUE(framesUntil([] { return shown<TeamWinAnimNode>() == 1; }));
  EXPECT_NE(root().getSituationSettleLayer(), nullptr);
  EXPECT_FALSE(root().getIsShowedSeatSettle());
}

TEST_F(GameArenaRootLayerTest, BattlefieldBannersComeOneAfterAnotherOldestFirstWithNoneDropped) {
  ASSERT_NO_FATAL_FAILURE(sitAtOwnTable());
  // Another table settles with two winners over one loser: two reports, the larger win first; a
  // third report comes while the first banner plays.
  const auto& rows = session().getGroupSeatPlayerInfoArr();
  const int loser = rows[1][1]->getUid();
  session().generateBattlefieldReport(pf::Table::array({{{"uid", kMateA}, {"deltaGold", 500}, {"gold", 40500}},
                                                        {{"uid", rows[1][2]->getUid()}, {"deltaGold", 400}, {"gold", 50400}},
                                                        {{"uid", loser}, {"deltaGold", -900}, {"gold", 49100}}}),
                                      false);
  EXPECT_EQ(shown<BattlefieldReportNode>(), 0) << "only a broke loser makes a report during the round";
  session().generateBattlefieldReport(pf::Table::array({{{"uid", kMateA}, {"deltaGold", 500}, {"gold", 40500}},
                                                        {{"uid", rows[1][2]->getUid()}, {"deltaGold", 400}, {"gold", 50400}},
                                                        {{"uid", loser}, {"deltaGold", -900}, {"gold", 49100}}}),
                                      true);
  std::vector<std::pair<double, std::string>> banners;  // when each banner came up, with its gold
  const pf::Node* last = nullptr;
  const double start = pf::Director::getInstance().getScheduler().getTime();
  bool third = false;
  for (int i = 0; i < 6 * 64; ++i) {
    const auto& banner = root().getBattlefieldReportNode();
    EXPECT_LE(shown<BattlefieldReportNode>(), 1) << "banners never overlap";
    if (banner && banner.get() != last) {
      last = banner.get();
      banners.emplace_back(pf::Director::getInstance().getScheduler().getTime() - start,
                           banner->getGoldLabel()->getString());
    }
    if (!third && banner) {
      third = true;
      session().generateBattlefieldReport(
          pf::Table::array({{{"uid", kMateB}, {"deltaGold", 700}, {"gold", 30700}},
                            {{"uid", rows[2][1]->getUid()}, {"deltaGold", -700}, {"gold", 49300}}}),
          true);
    }
    frame(1.0f / 64);
  }
  ASSERT_EQ(banners.size(), 3u);
  EXPECT_NE(banners[0].second.find("500"), std::string::npos) << banners[0].second;
  EXPECT_NE(banners[1].second.find("400"), std::string::npos) << banners[1].second;
  EXPECT_NE(banners[2].second.find("700"), std::string::npos) << banners[2].second;
  for (std::size_t k = 1; k < banners.size(); ++k) {
    EXPECT_NEAR(banners[k].first - banners[k - 1].first, BattlefieldReportNode::kEndAt, 0.05) << k;
  }
  EXPECT_EQ(session().getBattlefieldReportCount(), 0u);
}

// The team result after the player leaves his settlement with all three tables done.
struct ResultCase {
  const char* what;
  bool ownTeamWins;
  bool levelChange;
};

void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.what; }

class ArenaTeamResult : public GameArenaRootLayerTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ArenaTeamResult, PlaysTheAnimationThenTheLevelDialogAndTheEnvelope) {
  const ResultCase c = GetParam();
  // The banker of each table wins it: the team listed first takes the arena.
  if (!c.ownTeamWins) script->plugInto(*teams, {kArenaId, kRoom, 1000, 1000}, 1);
  ASSERT_NO_FATAL_FAILURE(arenaEndsUnderTheSettlement([&] {
    if (c.levelChange) levelRises();
  }));
  EXPECT_EQ(shown<TeamWinAnimNode>() + shown<TeamLoseAnimNode>(), 0) << "nothing while the settlement shows";
  ASSERT_NO_FATAL_FAILURE(leaveSettleScreen());
  ASSERT_NE(root().getSituationSettleLayer(), nullptr);
  EXPECT_TRUE(root().getSituationSettleLayer()->getIsAllDone());
  if (!c.ownTeamWins) {
    EXPECT_EQ(shown<TeamLoseAnimNode>(), 1);
    ASSERT_TRUE(framesUntil([] { return shown<TeamLoseAnimNode>() == 0; }));
    frames(4);
    EXPECT_EQ(shown<RedEnvelopeOpenAmin>(), 0);
    EXPECT_TRUE(dialogs().empty()) << "no level dialog after a loss";
    return;
  }
  EXPECT_EQ(shown<TeamWinAnimNode>(), 1);
  ASSERT_TRUE(framesUntil([] { return shown<TeamWinAnimNode>() == 0; }));
  const bool dialog = !dialogs().empty() && dialogs().back() == AlertId::kArenaLevelChange;
  EXPECT_EQ(dialog, c.levelChange);
  if (c.levelChange) {
    EXPECT_EQ(shown<RedEnvelopeOpenAmin>(), 0);
    frames(GameArenaRootLayer::kRedEnvelopeDelay - 0.1);
    EXPECT_EQ(shown<RedEnvelopeOpenAmin>(), 0);
    frames(0.2);
  }
  EXPECT_EQ(shown<RedEnvelopeOpenAmin>(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArenaTeamResult,
                         ::testing::Values(ResultCase{"WinWithLevelChange", true, true},
                                           ResultCase{"WinWithoutLevelChange", true, false},
                                           ResultCase{"Loss", false, true}),
                         [](const auto& info) { return std::string(info.param.what); });

// The final standings' two buttons.
struct WayOutCase {
  const char* what;
  bool replay;        // "再打一局", else the close button
  bool zhuanYun;      // a luck-change offer is pending
  long long shortfall;  // gold below the room's minimum (room 5042: 30000)
  std::vector<int> dialogs;
  const char* scene;
};

void PrintTo(const WayOutCase& c, std::ostream* os) { *os << c.what; }

class ArenaWayOut : public GameArenaRootLayerTest, public ::testing::WithParamInterface<WayOutCase> {
 protected:
  void SetUp() override {
    GameArenaRootLayerTest::SetUp();
    gMgr().clearManager(kPackageManagerPath);
    gMgr().registerFactory<OfferPackages, PackageManager>(kPackageManagerPath);
    packages = std::static_pointer_cast<OfferPackages>(gMgr().getPackageManager());
  }
  std::shared_ptr<OfferPackages> packages;
};

TEST_P(ArenaWayOut, OffersComeFirstAndTheGoldIsChecked) {
  const WayOutCase c = GetParam();
  ASSERT_NO_FATAL_FAILURE(arenaEndsUnderTheSettlement());
  ASSERT_NO_FATAL_FAILURE(leaveSettleScreen());
  auto panel = root().getSituationSettleLayer();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->getIsAllDone());
  frames(8);  // the team result and the envelope have played
  table()->getAlertRootLayer()->popAllAlertLayer(true);
  frames(0.2);
  if (c.zhuanYun) packages->zhuanYun = pf::Table{{"gid", 7}};
  gMgr().getReliefManager()->setNetReliefData(
      ReliefData::create({{"relief", {3600}}, {"index", 1}, {"goldPer", 2000}, {"maxAwardTimes", 2}, {"didAwardTimes", 0}}));
  gMgr().getArenaManager()->setSelectedRoomId(5042);
  gMgr().getUserManager()->setGold(30000 - c.shortfall);
  if (c.replay) {
    root().situationBackTeamOnClicked(*panel);
  } else {
    root().situationBackSeatOnClicked(*panel, panel->getIsAllDone());
  }
  frames(0.5);
  EXPECT_EQ(sceneName(), c.scene);
  if (std::string(c.scene) != "GameArenaScene") return;
  EXPECT_EQ(dialogs(), c.dialogs);
  EXPECT_TRUE(packages->zhuanYun.is_null()) << "an offer shows once";
  // The close button closes the panel; "再打一局" leaves it open while the player stays.
  EXPECT_EQ(root().getSituationSettleLayer(), c.replay ? panel : nullptr);
  if (c.shortfall > GameArenaRootLayer::kReliefShortfall) {
    const auto labels = statistics(kLEPayAlertShowed);
    ASSERT_FALSE(labels.empty());
    EXPECT_NE(labels.back().find(GameArenaRootLayer::kReplayGoldReason), std::string::npos) << labels.back();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArenaWayOut,
    ::testing::Values(
        WayOutCase{"LeaveWithAnOffer", false, true, 0, {AlertId::kZhuanYunPackageAlertLayer}, "GameArenaScene"},
        WayOutCase{"ReplayWithAnOffer", true, true, 0, {AlertId::kZhuanYunPackageAlertLayer}, "GameArenaScene"},
        WayOutCase{"Replay3000Short", true, false, 3000, {AlertId::kGoldRelief}, "GameArenaScene"},
        WayOutCase{"Replay3001Short", true, false, 3001, {AlertId::kArenaGoldNotEnough}, "GameArenaScene"},
        WayOutCase{"Leave", false, false, 0, {}, "ArenaHomeScene"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace mj::fixture
