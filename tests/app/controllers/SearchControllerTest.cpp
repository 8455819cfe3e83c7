/*
 * Follows the search screen from its opening to the table or back home. Each test opens the scene
 * and moves the virtual clock by hand. For a found table, seat() first stores a round in the seat
 * manager, then EVENT_PUBLISH_START makes the screen show its players; the heads fly in, the VS
 * stage follows and the online table opens. The failure tests send no start: they let the time run
 * out or call the controller's connection handlers, and check what the home scene is told. The
 * title's glow is tested apart, as plain arithmetic.
 */
#include "app/controllers/SearchController.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/ManagerRegistry.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/models/seat/mahjongLogic/MjGameType.h"
#include "app/utils/MsgManager.h"
#include "app/controllers/HomeController.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/SeatVariantRegistry.h"
#include "app/scenes/SceneFixture.h"
#include "app/utils/LocalDataKeys.h"
#include "app/utils/VKData.h"
#include "platform/files/FileUtils.h"
#include "support/ResourcePaths.h"
#include "support/Screenshot.h"

namespace mj {
namespace {

// The lead covers twice the width in one second, folded back at the far edge, and each further
// glow trails by another 35. At 0.25 s the lead is at 100 and the last one at 100 - 105 = -5,
// which bounces to 5. At 0.75 s the unfolded lead is at 300, so the next glow is at 265, which
// folds to 400 - 265 = 135.
TEST(SearchGlowTest, TheLeadRunsAcrossAndBackAndTheTrailingGlowsStayOnTheTitle) {
  const float width = 200;
  EXPECT_EQ(SearchRootLayer::glowOffsets(0, width), (std::array<float, 4>{0, 35, 70, 105})) << "the trail bounces at the start";
  EXPECT_EQ(SearchRootLayer::glowOffsets(0.25f, width), (std::array<float, 4>{100, 65, 30, 5}));
  EXPECT_EQ(SearchRootLayer::glowOffsets(0.5f, width), (std::array<float, 4>{200, 165, 130, 95}));
  EXPECT_EQ(SearchRootLayer::glowOffsets(0.75f, width), (std::array<float, 4>{100, 135, 170, 195})) << "back, bounced";
  EXPECT_EQ(SearchRootLayer::glowOffsets(1.25f, width), SearchRootLayer::glowOffsets(0.25f, width)) << "once a second";
  // 300 steps of 0.0137 s span a little over four rounds, at points that do not line up from one
  // round to the next.
  for (int step = 0; step <= 300; ++step) {
    for (float offset : SearchRootLayer::glowOffsets(step * 0.0137f, width)) {
      EXPECT_GE(offset, 0);
      EXPECT_LE(offset, width);
    }
  }
}

class SearchControllerTest : public fixture::SceneFixture {
 protected:
  // The uid stored as the logged-in player's. Tests put it first in the list given to seat().
  static constexpr int kOwn = 1000001;
  void SetUp() override {
    SceneFixture::SetUp();
    testsupport::useSourceResources();
    pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR "/");  // the map's pixel data
    // The shared data may not be an object yet; it is made one before a key is written.
    if (!VKData().is_object()) VKData() = pf::Table::object();
    VKData()[kUid] = kOwn;
  }
  void enterSearch() {
    enter("SearchScene");
    step(0.016f);
  }
  // Valid only while the search scene runs: the cast result is used unchecked, so after a scene
  // change this must not be called.
  SearchController& search() { return *std::dynamic_pointer_cast<SearchController>(runningScene().getController()); }
  SearchRootLayer& root() { return *search().getSearchRootLayer(); }
  // A round of the game type with the own player and the others, in list order.
  static void seat(int gameType, const std::vector<int>& uids) {
    // The two lists are tied together by uid. The first uid also becomes the bid, so the list must
    // not be empty.
    pf::Table players = pf::Table::array(), cards = pf::Table::array();
    for (int uid : uids) {
      players.push_back({{"uid", uid}, {"isRobot", false}, {"online", true}, {"nickname", "玩家" + std::to_string(uid)}});
      cards.push_back({{"uid", uid}, {"ready", true}});
    }
    auto round = SeatVariantRegistry::createSeatData(
        gameType, {{"bid", uids[0]}, {"status", 1}, {"gameId", 9}, {"room", {{"hall", 202}, {"room", 1}}}, {"players", players},
                   {"playerCards", cards}});
    gMgr().getSeatManager()->setSeatData(round);
  }
  // Right, top, left; the own head at the bottom is left out.
  std::vector<bool> shownHeads() {
    std::vector<bool> shown;
    for (int direction : {kRightIndex, kTopIndex, kLeftIndex}) shown.push_back(root().getHead(direction)->isVisible());
    return shown;
  }
};

TEST_F(SearchControllerTest, ATwoPlayerTableFillsOnlyTheTopHeadAndTheTableFollowsTheVsStage) {
  enterSearch();
  EXPECT_TRUE(root().isSearching());
  EXPECT_TRUE(root().getHead(kBottomIndex)->isVisible());
  // Stored before the message goes out, because the message itself carries an empty table and the
  // players come from the stored round.
  seat(kGuoBiaoErRenGame, {kOwn, 11});
  sendMsg(EVENT_PUBLISH_START, BusPayload(pf::Table::object()));
  step(0.016f);
  EXPECT_EQ(shownHeads(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(root().getHead(kTopIndex)->getNameLabel()->getString(), "玩家11");
  // Half of the 0.4 s flight: the head is on its way and the VS stage must not have begun.
  step(0.2f);
  testsupport::screenshot("search_heads_flying");
  EXPECT_FALSE(root().isOver());
  step(0.2f);
  EXPECT_TRUE(root().isOver()) << "VS 0.4 s after the reload";
  EXPECT_FALSE(root().isSearching());
  EXPECT_FALSE(root().isSoundPlaying());
  EXPECT_EQ(root().getHead(kTopIndex)->getPosition(), root().getTargetPosition(kTopIndex));
  step(0.25f);
  testsupport::screenshot("search_vs");
  // 70 steps of 1/64 s give about 1.09 s in small frames, enough for the VS stage to run out and
  // the scene change to begin.
  for (int i = 0; i < 70; ++i) step(1.0f / 64);
  settle();
  EXPECT_EQ(runningScene().getSceneName(), "GameOnlineScene");
}

TEST_F(SearchControllerTest, ThreeOthersFlyInOneAtATimeInTheListOrder) {
  enterSearch();
  // Seen from the own seat (first), the list order is right, top, left.
  seat(kGuoBiaoDaZhongGame, {kOwn, 11, 12, 13});
  sendMsg(EVENT_PUBLISH_START, BusPayload(pf::Table::object()));
  step(0.016f);
  EXPECT_EQ(shownHeads(), (std::vector<bool>{true, false, false}));
  // One flight takes 0.4 s, and the short step after it lets the next head appear. Three heads
  // therefore take about 1.2 s before the VS stage.
  step(0.4f);
  step(0.016f);
  EXPECT_EQ(shownHeads(), (std::vector<bool>{true, true, false}));
  step(0.4f);
  step(0.016f);
  EXPECT_EQ(shownHeads(), (std::vector<bool>{true, true, true}));
  EXPECT_FALSE(root().isOver());
  step(0.4f);
  step(0.016f);
  EXPECT_TRUE(root().isOver());
}

TEST_F(SearchControllerTest, NoStartWithinFifteenSecondsSendsThePlayerHomeAndStopsTheSound) {
  enterSearch();
  // Held here because the scene is replaced below, and the old layer is still asked whether it
  // stopped.
  auto layer = search().getSearchRootLayer();
  search().backOnClicked();
  EXPECT_EQ(runningScene().getSceneName(), "SearchScene") << "back does nothing";
  // 120 steps of 0.125 s make exactly 15 s, as 0.125 has no rounding error in binary; the short
  // step after them passes the limit.
  for (int i = 0; i < 15 * 8; ++i) step(0.125f);
  step(0.016f);
  settle();
  EXPECT_EQ(runningScene().getSceneName(), "HomeScene");
  EXPECT_TRUE(gMgr().getSeatManager()->isSearchFailed());
  EXPECT_FALSE(layer->isSearching());
  EXPECT_FALSE(layer->isSoundPlaying());
}

TEST_F(SearchControllerTest, ConnectionFailuresGoHomeWithTheirCodes) {
  // The handlers are called directly with empty payloads, so the code passed to the home scene
  // depends on which handler ran.
  struct Case {
    const char* what;
    std::function<void(SearchController&)> fail;
    int code;
  };
  const Case cases[] = {
      {"socket closed", [](SearchController& c) { c.socketClosed(BusPayload(pf::Table::object())); }, 4},
      {"connect failed", [](SearchController& c) { c.socketConnectFailed(BusPayload(pf::Table::object())); }, 5},
      {"HTTP failed", [](SearchController& c) { c.httpRequestFailed(BusPayload(pf::Table::object())); }, 6},
      {"network changed", [](SearchController& c) { c.networkStatusChanged(0); }, 7},
  };
  for (const Case& c : cases) {
    // The case before ended on the home scene, so the search is opened again each time.
    enterSearch();
    c.fail(search());
    settle();
    // Has to stop the test on failure: the cast below gives null for another controller and is
    // used unchecked.
    ASSERT_EQ(runningScene().getSceneName(), "HomeScene") << c.what;
    auto home = std::dynamic_pointer_cast<HomeController>(runningScene().getController());
    EXPECT_EQ(home->getFailedCode(), c.code) << c.what;
  }
}

}  // namespace
}  // namespace mj
