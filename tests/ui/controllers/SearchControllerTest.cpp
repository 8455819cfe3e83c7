#include "ui/controllers/SearchController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "services/utils/MsgManager.h"
#include "ui/controllers/HomeController.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatVariantRegistry.h"
#include "ui/scenes/SceneFixture.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/SkewNode.h"
#include "support/ResourcePaths.h"
#include "support/Screenshot.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

TEST(SearchGlowTest, TheLeadRunsAcrossAndBackAndTheTrailingGlowsStayOnTheTitle) {
  const float width = 200;
  EXPECT_EQ(SearchRootLayer::glowOffsets(0, width), (std::array<float, 4>{0, 35, 70, 105})) << "the trail bounces at the start";
  EXPECT_EQ(SearchRootLayer::glowOffsets(0.25f, width), (std::array<float, 4>{100, 65, 30, 5}));
  EXPECT_EQ(SearchRootLayer::glowOffsets(0.5f, width), (std::array<float, 4>{200, 165, 130, 95}));
  EXPECT_EQ(SearchRootLayer::glowOffsets(0.75f, width), (std::array<float, 4>{100, 135, 170, 195})) << "back, bounced";
  EXPECT_EQ(SearchRootLayer::glowOffsets(1.25f, width), SearchRootLayer::glowOffsets(0.25f, width)) << "once a second";
  for (int step = 0; step <= 300; ++step) {
    for (float offset : SearchRootLayer::glowOffsets(step * 0.0137f, width)) {
      EXPECT_GE(offset, 0);
      EXPECT_LE(offset, width);
    }
  }
}

class SearchControllerTest : public fixture::SceneFixture {
 protected:
  static constexpr int kOwn = 1000001;
  void SetUp() override {
    SceneFixture::SetUp();
    testsupport::useSourceResources();
    pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/");  // the map's pixel data
    if (!VKData().is_object()) VKData() = pf::Table::object();
    VKData()[kUid] = kOwn;
  }
  void enterSearch() {
    enter("SearchScene");
    step(0.016f);
  }
  SearchController& search() { return *std::dynamic_pointer_cast<SearchController>(runningScene().getController()); }
  SearchRootLayer& root() { return *search().getSearchRootLayer(); }
  // The table of a round with the own player and the others, in list order.
  static pf::Table roundTable(const std::vector<int>& uids) {
    pf::Table players = pf::Table::array(), cards = pf::Table::array();
    for (int uid : uids) {
      players.push_back({{"uid", uid}, {"isRobot", false}, {"online", true}, {"nickname", "玩家" + std::to_string(uid)}});
      cards.push_back({{"uid", uid}, {"ready", true}});
    }
    return {{"bid", uids[0]}, {"status", 1}, {"gameId", 9}, {"room", {{"hall", 202}, {"room", 2021}}}, {"players", players},
            {"playerCards", cards}};
  }
  // A round of the game type with the own player and the others, in list order.
  static void seat(int gameType, const std::vector<int>& uids) {
    gMgr().getSeatManager()->setSeatData(SeatVariantRegistry::createSeatData(gameType, roundTable(uids)));
  }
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
  seat(kGuoBiaoErRenGame, {kOwn, 11});
  sendMsg(EVENT_PUBLISH_START, BusPayload(pf::Table::object()));
  step(0.016f);
  EXPECT_EQ(shownHeads(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(root().getHead(kTopIndex)->getNameLabel()->getString(), "玩家11");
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
  for (int i = 0; i < 70; ++i) step(1.0f / 64);
  settle();
  EXPECT_EQ(runningScene().getSceneName(), "GameOnlineScene");
}

// A head shows its player's picture (the address goes to the download, the default picture
// stands in) clipped to the rounded square that the frame's opening surrounds: above, beside and
// below the opening the frame shows, and nothing of the picture beyond it. The VS stage's glow adds
// its light.
TEST_F(SearchControllerTest, AHeadShowsItsPlayersPictureWithinItsFrameAndTheVsGlowAddsLight) {
  enterSearch();
  seat(kGuoBiaoErRenGame, {kOwn, 11});
  auto& other = *gMgr().getSeatManager()->getSeatData()->getPlayerDataArr()[1];
  sendMsg(EVENT_PUBLISH_START, BusPayload(pf::Table::object()));
  step(0.016f);
  const auto head = root().getHead(kTopIndex);
  EXPECT_EQ(head->getNetImage()->getUrl().value_or(""), other.getSmallIconUrl());
  EXPECT_EQ(head->getNetImage()->getDefaultSpriteName().value_or(""), other.getDefaultIconImage());
  step(0.35f);  // landed; the VS stamp comes 0.05 s later
  ASSERT_EQ(head->getPosition(), root().getTargetPosition(kTopIndex));
  ASSERT_FALSE(root().isOver());
  const pf::Image shot = testsupport::screenshot("search_head_in_frame");
  enum Seen { kPicture, kFrame, kMap };
  struct Point {
    int dx, dy;
    Seen seen;
  };
  // Offsets from the head's centre: the avatar is 82 points square, the frame's band 7 wide round it.
  const Point points[] = {{0, 36, kPicture}, {0, 44, kFrame}, {0, 52, kMap},    {-36, 30, kPicture},
                          {-45, 30, kFrame}, {-55, 30, kMap}, {44, 30, kFrame}, {55, 30, kMap}};
  const pf::Vec2 centre = head->getPosition();
  for (const Point& point : points) {
    const auto p = shot.pixel(static_cast<int>(centre.x) + point.dx, shot.height() - 1 - (static_cast<int>(centre.y) + point.dy));
    const Seen seen = p.r > 200 && p.g > 150 && p.b < 130 ? kFrame : p.r > 150 && p.r > p.b ? kPicture : kMap;
    EXPECT_EQ(seen, point.seen) << "at (" << point.dx << ", " << point.dy << ") from the head's centre";
  }
  step(0.1f);
  ASSERT_TRUE(root().getVsGlow());
  EXPECT_EQ(root().getVsGlow()->getBlendMode(), pf::BlendMode::Additive);
}

// A nickname too wide for the bar keeps the longest start that fits with "...", whether it
// ends in a letter or a character.
TEST_F(SearchControllerTest, ALongNicknameKeepsTheLongestStartThatFitsTheBar) {
  enterSearch();
  const auto head = root().getHead(kBottomIndex);
  const struct {
    const char* nickname;
    const char* shown;
  } cases[] = {{"玩家11", "玩家11"}, {"麻将高手大师傅", "麻将高..."}, {"麻将高a手大师", "麻将高..."}, {"麻将高手a", "麻将高..."}};
  for (const auto& c : cases) {
    head->setNickname(c.nickname);
    EXPECT_EQ(head->getNameLabel()->getString(), c.shown) << c.nickname;
    EXPECT_LE(head->getNameLabel()->getContentSize().width, SearchHead::kNameWidth) << c.nickname;
  }
}

TEST_F(SearchControllerTest, TheMapGridShowsThroughTwoSlantedBandsThatSweepThereAndBackEveryTenSeconds) {
  enterSearch();
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  auto grid = root().getMapGrid();
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->getLocalZOrder(), 0);
  auto slant = std::dynamic_pointer_cast<pf::SkewNode>(grid->getStencil());
  ASSERT_TRUE(slant);
  EXPECT_FLOAT_EQ(slant->getSkewX(), SearchRootLayer::kSweepSkewX);
  EXPECT_FLOAT_EQ(slant->getSkewY(), SearchRootLayer::kSweepSkewY);
  auto across = root().getHorizontalBand(), down = root().getVerticalBand();
  EXPECT_EQ(across->getContentSize(), pf::Size(2 * visible.width, 160));
  EXPECT_EQ(down->getContentSize(), pf::Size(160, 2 * visible.height));
  // Over ten seconds each band goes its whole way and back; the way is centred on the screen, so
  // the band crosses the whole screen both ways. Frames sample the turns to within one frame's way
  // of the faster band.
  const float oneFrame = (2 * visible.width - 160) / SearchRootLayer::kSweepTime / 60;
  const pf::Vec2 start(down->getPositionX(), across->getPositionY());
  float lowest = across->getPositionY(), highest = lowest, leftmost = down->getPositionX(), rightmost = leftmost;
  for (int frame = 0; frame < 600; ++frame) {
    step(1.0f / 60);
    if (frame == 150) testsupport::screenshot("search_map_grid");  // the bands cross mid-screen
    lowest = std::min(lowest, across->getPositionY());
    highest = std::max(highest, across->getPositionY());
    leftmost = std::min(leftmost, down->getPositionX());
    rightmost = std::max(rightmost, down->getPositionX());
  }
  EXPECT_NEAR(highest - lowest, 2 * visible.height - 80, oneFrame);
  EXPECT_NEAR((lowest + highest) / 2 + 80, visible.height / 2, oneFrame);
  EXPECT_NEAR(rightmost - leftmost, 2 * visible.width - 160, oneFrame);
  EXPECT_NEAR((leftmost + rightmost) / 2 + 80, visible.width / 2, oneFrame);
  EXPECT_NEAR(down->getPositionX(), start.x, oneFrame) << "back after ten seconds";
  EXPECT_NEAR(across->getPositionY(), start.y, oneFrame);
  step(SearchRootLayer::kSweepTime / 2);
  EXPECT_GT(across->getPositionY(), start.y + 100) << "and on again, for ever";
}

TEST_F(SearchControllerTest, ThreeOthersFlyInOneAtATimeInTheListOrder) {
  enterSearch();
  // Seen from the own seat (first), the list order is right, top, left.
  seat(kGuoBiaoDaZhongGame, {kOwn, 11, 12, 13});
  sendMsg(EVENT_PUBLISH_START, BusPayload(pf::Table::object()));
  step(0.016f);
  EXPECT_EQ(shownHeads(), (std::vector<bool>{true, false, false}));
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
  auto layer = search().getSearchRootLayer();
  search().backOnClicked();
  EXPECT_EQ(runningScene().getSceneName(), "SearchScene") << "back does nothing";
  for (int i = 0; i < 15 * 8; ++i) step(0.125f);
  step(0.016f);
  settle();
  EXPECT_EQ(runningScene().getSceneName(), "HomeScene");
  EXPECT_TRUE(gMgr().getSeatManager()->isSearchFailed());
  EXPECT_FALSE(layer->isSearching());
  EXPECT_FALSE(layer->isSoundPlaying());
}

// A restore answer that gives back a table keeps the player on his way to it: a running round
// takes him to the table at once, one that has just ended is shown with its players first. An
// answer without a table sends him home.
TEST_F(SearchControllerTest, ARestoreAnswerWithATableGoesOnToItAndOneWithoutSendsThePlayerHome) {
  struct Case {
    const char* what;
    std::optional<int> status;  // of the round given back; none: no table
    const char* sceneAfter;
  };
  const Case cases[] = {{"a running table given back", kSeatLack, "GameOnlineScene"},
                        {"a table given back whose round has just ended", kSeatEnd, "GameOnlineScene"},
                        {"no table given back", std::nullopt, "HomeScene"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gMgr().getSeatManager()->setSeatData(nullptr);
    enterSearch();
    std::shared_ptr<SeatData> round;
    if (c.status) {
      // The seat driver's restore: the round model goes in, then its answer is announced.
      pf::Table table = roundTable({kOwn, 1000002});
      table["status"] = *c.status;
      round = SeatVariantRegistry::createSeatData(kGuoBiaoErRenGame, table);
      gMgr().getSeatManager()->startRestoreSeatData(round);
    }
    sendMsg(EVENT_RESPONSE_RESTORE,
            BusPayload(pf::Table{{"code", 200}, {"data", round ? round->toTable() : pf::Table()}}, round));
    for (int i = 0; i < 40; ++i) step(0.1f);
    settle();
    EXPECT_EQ(runningScene().getSceneName(), c.sceneAfter);
  }
}

TEST_F(SearchControllerTest, ConnectionFailuresGoHomeWithTheirCodes) {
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
    enterSearch();
    c.fail(search());
    settle();
    ASSERT_EQ(runningScene().getSceneName(), "HomeScene") << c.what;
    auto home = std::dynamic_pointer_cast<HomeController>(runningScene().getController());
    EXPECT_EQ(home->getFailedCode(), c.code) << c.what;
  }
}

}  // namespace
}  // namespace mj
