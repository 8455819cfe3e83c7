// The arena season board's page in the leaderboard window: the countdown text, which rows a running,
// ended or later season shows, paging a season again from rank 1, and the empty place's toast.
#include <gtest/gtest.h>

#include "platform/render/SpriteFrameCache.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/rankarena/RankarenaManager.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/views/rank/RankScreenFixture.h"
#include "ui/views/rankarena/RankarenaContentNode.h"
#include "ui/views/rankarena/RankarenaRankTableCell.h"

namespace mj::fixture {
namespace {

// Opens the arena board through a login, the season request and the leaderboard window, then
// drives it with taps and reads the page's nodes. openArena fills the loopback server with three
// seasons, their prize tiers and players before anything is requested, and returns the page or
// null. The ids below name the seasons in the strip, in the server's tables and in the recorded
// requests. Season times are offsets from the clock at opening, so countdown checks depend on how
// little time the test lets pass.
constexpr int kTab = 50;
constexpr int kEnded = 2;
constexpr int kRunning = 3;
constexpr int kLater = 4;

// Writes a Unix time as local time, 19 characters and the terminator in a buffer of 32. The
// countdown checks hold only if the text is read back in the same time zone.
std::string stamp(std::int64_t at) {
  const std::time_t t = static_cast<std::time_t>(at);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

class RankarenaContentNodeTest : public RankScreenFixture {
 protected:
  // The arena board with an ended season (own rank 2, in the second tier), a running one and a later one.
  std::shared_ptr<RankarenaContentNode> openArena() {
    logInWithTournament();
    const std::int64_t now = VKTime::GetCurrentTime();
    // from and to are seconds relative to now, and extra brings what differs between seasons, such
    // as the own rank and score.
    auto season = [&](int id, std::int64_t from, std::int64_t to, pf::Table extra) {
      extra.update(pf::Table{{"id", id}, {"name", "第" + std::to_string(id) + "赛季"}, {"showStartTime", stamp(now + from)},
                             {"showEndTime", stamp(now + to)}, {"awardConfig", "a" + std::to_string(id)}, {"rankCount", 10}});
      return extra;
    };
    ranks->arenaTab = {{"id", kTab}, {"seq", 0}, {"title", "竞技场"}, {"subTitle", "赛季榜"}, {"desc", "赛季积分排名"}};
    // The running season began 12 hours ago and ends in a day. The later one starts in 1 day, 1
    // hour and 61 seconds, which leaves about a minute before its countdown drops below 1天1小时.
    ranks->seasons = {{"prevSeasons", {season(kEnded, -20 * 86400, -86400, {{"rank", 2}, {"value", 800}, {"hasAward", true}})}},
                      {"currSeason", season(kRunning, -86400 / 2, 86400, {{"rank", 7}, {"value", 900}})},
                      {"nextSeasons", {season(kLater, 86400 + 3600 + 61, 40 * 86400, {})}}};
    // The later season gets neither tiers nor players.
    for (int id : {kEnded, kRunning}) {
      // Rank 1 has a tier of its own and ranks 2 to 10 share the second, so the ended season's own
      // rank 2 earns item 7302.
      ranks->arenaAwards[id] = pf::Table::array(
          {{{"min", 1}, {"max", 1}, {"items", {{{"id", 7301}, {"count", 1}}}}}, {{"min", 2}, {"max", 10}, {"items", {{{"id", 7302}, {"count", 1}}}}}});
      // Four players on a board of ten: row index 4 is the first empty place.
      for (int rank = 1; rank <= 4; ++rank) {
        ranks->arenaRows[id].push_back({{"rank", rank}, {"value", 1000 - rank}, {"uid", 80000 + rank}, {"nickname", "选手" + std::to_string(rank)}});
      }
    }
    setValue(ArenaManager::kArenaOpenKey, true);
    // The seasons, tiers and rows above must be in place by now, since the answer is made from
    // them.
    gMgr().getRankarenaManager()->requestRankArenaInfoConfig();
    // Null makes the caller's ASSERT_TRUE(page) end the test before the page is used.
    if (!framesUntil([] { return gMgr().getRankarenaManager()->getCurrentSeasonData() != nullptr; })) return nullptr;
    frames(0.3);
    board = openBoard(kTab);
    frames(0.3);
    return board ? std::dynamic_pointer_cast<RankarenaContentNode>(board->getCurrentContentLayer()) : nullptr;
  }
  // Does nothing when no cell has the id, so callers check the shown season or its nodes
  // afterwards.
  void tapSeason(RankarenaContentNode& page, int id) {
    for (const auto& cell : page.getSeasonMenu()->getCellList()) {
      if (cell->getData()->getId() == id) tapOn(*cell, 0.5);
    }
  }
  // Returns the start ranks in the order the requests arrived, so an earlier count can serve as
  // the index of the next request.
  std::vector<int> askedRowsFrom(int seasonId) const {
    std::vector<int> starts;
    for (const auto& r : server->receivedNamed("rankarena_season_player_list")) {
      if (r.record.value("seasonId", 0) == seasonId) starts.push_back(r.record.value("startRank", 0));
    }
    return starts;
  }

  std::shared_ptr<RankAlertLayer> board;
};

TEST_F(RankarenaContentNodeTest, TheCountdownWritesEveryPartAboveZeroAndAlwaysTheSeconds) {
  struct Case {
    std::int64_t left;
    const char* text;
  };
  // Parts that are zero are dropped, not written: 40 days and 5 seconds has neither hours nor
  // minutes. The seconds stay even at 0.
  const Case cases[] = {{86400 + 3600 + 61, "剩余1天1小时1分1秒"}, {59, "剩余59秒"}, {40 * 86400 + 5, "剩余40天5秒"}, {0, "剩余0秒"}};
  for (const Case& c : cases) EXPECT_EQ(RankarenaWaitStartNode::remainText(c.left), c.text) << c.left;
}

TEST_F(RankarenaContentNodeTest, ARunningSeasonShowsEnterAndAnEndedOneItsPrizeOnly) {
  auto page = openArena();
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->getSeasonData());
  EXPECT_EQ(page->getSeasonData()->getId(), kRunning) << "every reset returns to the current season";
  EXPECT_EQ(page->getDescLabel()->getString(), "赛季积分排名");
  EXPECT_TRUE(page->getSelfNode()->isVisible());
  EXPECT_TRUE(page->getSelfNode()->getEnterButton()->isVisible());
  // The own rank 7 lies in the second tier, yet the prize stays hidden while the season runs.
  EXPECT_FALSE(page->getSelfNode()->getParts().award->isVisible());
  EXPECT_FALSE(page->getWaitStartNode()->isVisible());

  tapSeason(*page, kEnded);
  ASSERT_EQ(page->getSeasonData()->getId(), kEnded);
  ASSERT_TRUE(framesUntil([&] {
    page->showSeason(page->getSeasonData());  // the tiers' answer carries no event the page hears
    return page->getSelfNode()->getAwardData() != nullptr;
  }));
  EXPECT_FALSE(page->getSelfNode()->getEnterButton()->isVisible());
  EXPECT_TRUE(page->getSelfNode()->getParts().award->isVisible()) << "a tier holds the own rank";

  tapSeason(*page, kLater);
  EXPECT_TRUE(page->getWaitStartNode()->isVisible());
  EXPECT_FALSE(page->getRankList()->isVisible());
  EXPECT_FALSE(page->getSelfNode()->isVisible());
  // rfind with position 0 tests the beginning only. Minutes and seconds are left out because the
  // clock has moved on since the season was set up.
  EXPECT_EQ(page->getWaitStartNode()->getTimeLabel()->getString().rfind("剩余1天1小时", 0), 0u)
      << page->getWaitStartNode()->getTimeLabel()->getString();
}

TEST_F(RankarenaContentNodeTest, TheSeasonStripShowsEndedBlueWithItsPrizeRunningGreenAndLaterRed) {
  auto page = openArena();
  ASSERT_TRUE(page);
  const auto& cells = page->getSeasonMenu()->getCellList();
  // Guards cases[i] below, which is indexed by the strip's own size.
  ASSERT_EQ(cells.size(), 3u);
  struct Case {
    int season;
    const char* name;
    const char* face;
    pf::Color4B text;
    bool arrow;
    bool prize;
  };
  const Case cases[] = {
      {kEnded, "上赛季", "btn_tab4_blue_normal.png", {255, 255, 255, 255}, false, true},
      {kRunning, "本赛季", "btn_tab4_green_normal.png", {255, 255, 255, 255}, true, false},
      {kLater, "下赛季", "btn_tab4_red_normal.png", {250, 232, 166, 255}, true, false},
  };
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.season);
    const auto& cell = cells[i];
    ASSERT_EQ(cell->getData()->getId(), c.season);
    EXPECT_EQ(cell->getNormalFace()->getSpriteFrame(), pf::SpriteFrameCache::getInstance().getSpriteFrameByName(c.face));
    EXPECT_EQ(cell->getTitleLabel()->getString(), c.name);
    // Green alone tells the two text colours apart: 255 against 232.
    EXPECT_EQ(cell->getTitleLabel()->getTextColor().g, c.text.g);
    EXPECT_EQ(cell->getArrow()->isVisible(), c.arrow);
    EXPECT_EQ(cell->getAwardMark()->isVisible(), c.prize);
  }
}

TEST_F(RankarenaContentNodeTest, ASeasonShownAgainIsPagedFromRankOneAndAnEmptyPlaceToastsThatItIsFree) {
  auto page = openArena();
  ASSERT_TRUE(page);
  ASSERT_TRUE(framesUntil([&] { return page->getRankList()->getDataSource().size() == 4; }));
  // Everything asked so far is counted, so starts[asked] below is the first request made after
  // this point.
  const std::size_t asked = askedRowsFrom(kRunning).size();
  tapSeason(*page, kEnded);
  EXPECT_EQ(page->getSeasonData()->getId(), kEnded);
  tapSeason(*page, kRunning);
  ASSERT_TRUE(framesUntil([&] { return page->getRankList()->getDataSource().size() == 4; }));
  const auto starts = askedRowsFrom(kRunning);
  // Also keeps starts[asked] inside the vector.
  ASSERT_GT(starts.size(), asked) << "the running season's rows were asked again";
  EXPECT_EQ(starts[asked], 1) << "from rank 1";

  // Brings row 4 into view, so that the table has a cell for it to tap.
  page->getRankList()->getTableView()->scrollToCellWithIndex(3);
  frames(0.1);
  auto empty = std::dynamic_pointer_cast<RankarenaRankTableCell>(page->getRankList()->getTableView()->cellAtIndex(4));
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->getParts().nickname->getString(), "虚位以待");
  tapOn(*empty->getPressButton());
  const auto shown = testsupport::toastTexts(controller());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "虚位以待"), shown.end());
}

TEST_F(RankarenaContentNodeTest, ATapAnywhereOnARowOpensItsPlayersCardAndThePrizeIconOnlyTheItemCard) {
  auto page = openArena();
  ASSERT_TRUE(page);
  ASSERT_TRUE(framesUntil([&] { return page->getRankList()->getDataSource().size() == 4; }));
  auto row = std::dynamic_pointer_cast<RankarenaRankTableCell>(page->getRankList()->getTableView()->cellAtIndex(1));
  ASSERT_TRUE(row && row->getData());
  // Index 1 is rank 2, hence uid 80002.
  ASSERT_EQ(row->getData()->getUid(), 80002);
  expectRowTapsOpen(*row, 80002);
}

TEST_F(RankarenaContentNodeTest, EnterFromAnotherScreenGoesToTheArenaHome) {
  auto page = openArena();
  ASSERT_TRUE(page);
  tapOn(*page->getSelfNode()->getEnterButton(), 0.1);
  // The controller is looked up again on each try, because entering replaces the current screen.
  ASSERT_TRUE(framesUntil([] { return controller().getClassName() == "ArenaHomeController"; }));
}

// Asserts only that the page and its four rows appear; the saved picture is not compared with
// anything here.
TEST_F(RankarenaContentNodeTest, TheArenaPageScreenshot) {
  auto page = openArena();
  ASSERT_TRUE(page);
  ASSERT_TRUE(framesUntil([&] { return page->getRankList()->getDataSource().size() == 4; }));
  frames(0.5);
  testsupport::screenshot("rankarena_page");
}

}  // namespace
}  // namespace mj::fixture
