// The paged leaderboard lists: rows and their heights, when the next page is asked for, that an
// appended page leaves the rows on screen, and the ranked-match rows for players, prize places and
// the foot.
#include <gtest/gtest.h>

#include <set>

#include "platform/render/ScreenCapture.h"
#include "ui/views/rank/RankScreenFixture.h"
#include "ui/views/rankmatch/RankmatchRankTableCell.h"
#include "ui/views/rankmatch/RankmatchRankTableView.h"

namespace mj::fixture {
namespace {

// Builds ranked-match lists directly and questions them through the table callbacks: how many
// cells there are, how high each is and which cell an index gives. places supplies consecutive
// ranks, and list joins them with a has-more flag and a board size, so a loading state can be set
// up without opening the leaderboard window. Tests that count requests or read prize tiers log in
// first, since the loopback server answers those. The closing tests look at single parts of a row,
// its score frame and its rank text.
std::vector<RankmatchRankDataPtr> places(int from, int count) {
  std::vector<RankmatchRankDataPtr> rows;
  for (int rank = from; rank < from + count; ++rank) {
    // The uid carries the rank (rank 2 gives 90002). The city stays empty on purpose: the region
    // check further down expects 未知 for it.
    rows.push_back(RankmatchRankData::create(
        {{"rank", rank}, {"value", 1000 - rank}, {"uid", 90000 + rank}, {"nickname", "玩家" + std::to_string(rank)}, {"city", ""}}));
  }
  return rows;
}

class RankTableViewTest : public RankScreenFixture {
 protected:
  // The loaded rows start at rank 1, and 0 gives an empty list. The default height of 440 shows
  // five rows of 88.
  std::shared_ptr<RankmatchRankTableView> list(int loaded, bool hasMore, int rankCount, float height = 440) {
    auto view = RankmatchRankTableView::create(pf::Size(648, height));
    view->setRows(places(1, loaded));
    view->setHasMore(hasMore);
    view->setRankCount(rankCount);
    view->setModelId(kModel);
    view->setRoundId(kRound2);
    view->setRankConfig("r1");
    return view;
  }
  // Keeps the table's own order, so comparing two results also compares which row comes first.
  static std::vector<std::size_t> shownRows(RankTableView& view) {
    std::vector<std::size_t> rows;
    for (const auto& cell : view.getTableView()->getCellsInUse()) rows.push_back(cell->getIdx());
    return rows;
  }
};

TEST_F(RankTableViewTest, RowCountAndTheLastRowsHeightFollowLoadedRowsMoreAndBoardSize) {
  struct Case {
    int loaded;
    bool hasMore;
    int rankCount;
    std::size_t rows;
    float lastHeight;
  };
  const Case cases[] = {
      {23, true, 100, 24, 88},   // the loading row
      {23, false, 100, 101, 0},  // 77 empty places, then the 0-high end row
      {120, false, 100, 121, 0}, // every loaded player shows
      {0, false, 0, 1, 0},
  };
  // While more is to come the count is loaded + 1 and the board size plays no part: 23 gives 24.
  // Otherwise it is the larger of loaded and board size, plus the end row: 23 of 100 gives 101,
  // 120 of 100 gives 121.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loaded);
    auto view = list(c.loaded, c.hasMore, c.rankCount);
    pf::TableView& table = *view->getTableView();
    ASSERT_EQ(view->numberOfCellsInTableView(table), c.rows);
    EXPECT_FLOAT_EQ(view->tableCellSizeForIndex(table, c.rows - 1).height, c.lastHeight);
    // With a single row, row 0 is itself the 0-high end row, so only longer lists start with an
    // 88-high one.
    EXPECT_FLOAT_EQ(view->tableCellSizeForIndex(table, 0).height, c.rows > 1 ? 88.f : 0.f);
  }
}

TEST_F(RankTableViewTest, TheNextPageIsAskedWhenTheRowFiveBeforeTheLastLoadedIsBuilt) {
  ASSERT_NO_FATAL_FAILURE(logInWithTournament());
  struct Case {
    int loaded;
    std::size_t pagingRow;
  };
  // The row that asks is loaded - 5 as a zero-based index: 23 gives 18. With 3 loaded that would
  // be -2, so row 0 has to ask instead.
  for (const Case c : {Case{23, 18}, Case{3, 0}}) {
    SCOPED_TRACE(c.loaded);
    auto view = list(c.loaded, true, 10);
    pf::TableView& table = *view->getTableView();
    const std::size_t before = asked("rankmatch_get_rank_list");
    // Row 0 has no row before it, and 0 - 1 in std::size_t would wrap to a huge index.
    if (c.pagingRow > 0) view->tableCellAtIndex(table, c.pagingRow - 1);
    view->tableCellAtIndex(table, c.pagingRow + 1);
    // Gives a wrongly sent request time to reach the server before the count is compared.
    frames(0.1);
    EXPECT_EQ(asked("rankmatch_get_rank_list"), before) << "other rows ask nothing";
    view->tableCellAtIndex(table, c.pagingRow);
    frames(0.1);
    // Has to stop the test on failure, because back() below needs at least one received request.
    ASSERT_EQ(asked("rankmatch_get_rank_list"), before + 1);
    const auto request = server->receivedNamed("rankmatch_get_rank_list").back().record;
    EXPECT_EQ(request.value("roundId", 0), kRound2);
  }
}

TEST_F(RankTableViewTest, AnAppendedPageWithKeepOffsetLeavesTheSameRowsOnScreen) {
  auto view = list(23, true, 100);
  view->reloadListView(false);
  view->getTableView()->scrollToCellWithIndex(10);
  const auto before = shownRows(*view);
  ASSERT_FALSE(before.empty());
  // The row indexes would still match after a shift of less than a row, so the height on screen is
  // remembered as well.
  const float topOfFirst = view->getTableView()->cellAtIndex(before.front())->convertToWorldSpace(pf::Vec2()).y;
  // Replaces the whole list: ranks 1 to 23 come again unchanged and ten more follow them.
  view->setRows(places(1, 33));
  view->reloadListView(true);
  EXPECT_EQ(shownRows(*view), before);
  EXPECT_FLOAT_EQ(view->getTableView()->cellAtIndex(before.front())->convertToWorldSpace(pf::Vec2()).y, topOfFirst);
}

TEST_F(RankTableViewTest, RowsShowPlayersPrizePlacesAndTheFoot) {
  ASSERT_NO_FATAL_FAILURE(logInWithTournament());
  matches().requestGetRankConfig(1, kModel, kRound2, "r1");
  // The tiers arrive some frames after the request, and the board size passed to list below is
  // read from them.
  ASSERT_TRUE(framesUntil([] { return matches().getRankCountWithConfig("r1") == 10; }));
  auto view = list(3, false, matches().getRankCountWithConfig("r1"));
  pf::TableView& table = *view->getTableView();
  ASSERT_EQ(view->numberOfCellsInTableView(table), 11u) << "3 players, 7 prize places, the foot";
  auto cellAt = [&](std::size_t idx) { return std::dynamic_pointer_cast<RankmatchRankTableCell>(view->tableCellAtIndex(table, idx)); };
  struct Case {
    std::size_t idx;
    std::string nickname;
    bool content;
    std::string tip;
  };
  // The indexes sit on the borders: 0 and 2 are the first and last player, 3 and 9 the first and
  // last empty place, 10 the foot.
  const Case cases[] = {
      {0, "玩家1", true, ""}, {2, "玩家3", true, ""}, {3, "虚位以待", true, ""}, {9, "虚位以待", true, ""},
      {10, "", false, "主人，已经到底啦~"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idx);
    auto cell = cellAt(c.idx);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->getRootNode()->isVisible(), c.content);
    EXPECT_EQ(cell->getTipsLabel()->isVisible(), !c.content);
    if (c.content) {
      EXPECT_EQ(cell->getParts().nickname->getString(), c.nickname);
      EXPECT_TRUE(cell->getRankConfigData()) << "each of the ten places has its tier";
      EXPECT_TRUE(cell->getParts().award->getTierData());
    } else {
      EXPECT_EQ(cell->getTipsLabel()->getString(), c.tip);
      EXPECT_LT(cell->getTipsLabel()->getPositionY(), 0) << "under the 0-high foot";
    }
  }
  // Rows 0 and 3 were built and checked for null in the loop above, which is why the cast result
  // is used directly here.
  EXPECT_EQ(cellAt(0)->getParts().region->getString(), "未知") << "an empty city in the list";
  EXPECT_EQ(cellAt(3)->getParts().rank->getString().value_or(""), "4");

  // With nothing loaded and more to come, row 0 is the loading row even though the board has ten
  // places. It is 88 high, so its text sits in the middle at 44, unlike the foot's.
  auto loading = list(0, true, 10);
  auto foot = std::dynamic_pointer_cast<RankmatchRankTableCell>(loading->tableCellAtIndex(*loading->getTableView(), 0));
  EXPECT_EQ(foot->getTipsLabel()->getString(), "正在加载更多排名...");
  EXPECT_FLOAT_EQ(foot->getTipsLabel()->getPositionY(), 44);
}

// The score frame's rim runs straight along the top and the bottom: no step where its stretched
// middle meets a corner.
TEST_F(RankTableViewTest, TheScoreFramesRimRunsStraight) {
  auto view = list(3, false, 10);
  auto cell = std::dynamic_pointer_cast<RankmatchRankTableCell>(view->tableCellAtIndex(*view->getTableView(), 0));
  ASSERT_TRUE(cell);
  pf::Node& frame = *cell->getParts().scoreFrame;
  frame.setAnchorPoint(pf::Vec2());
  frame.setPosition(0, 0);
  const auto w = static_cast<int>(RankRowParts::kScoreWidth), h = static_cast<int>(RankRowParts::kScoreHeight);
  const pf::Image picture = pf::ScreenCapture::captureNode(frame, w, h);
  // The first row from the top (and from the bottom) where the rim is drawn, by column.
  const auto rimRow = [&](int x, bool fromTop) {
    for (int i = 0; i < h; ++i) {
      const int y = fromTop ? i : h - 1 - i;
      const pf::Image::Pixel p = picture.pixel(x, y);
      // Any lit colour channel counts as the rim; alpha is not looked at.
      if (p.r + p.g + p.b > 0) return i;
    }
    // A blank column yields h, which is no valid row, so it can't pass for a rim at row 0.
    return h;
  };
  for (const bool fromTop : {true, false}) {
    SCOPED_TRACE(fromTop ? "top" : "bottom");
    std::set<int> rows;
    // The cap columns at both ends hold the corners and are left out. The set folds equal rows
    // together, so one column starting a pixel further in would give {0, 1}.
    for (int x = RankRowParts::kScoreFrameCap; x < w - RankRowParts::kScoreFrameCap; ++x) rows.insert(rimRow(x, fromTop));
    EXPECT_EQ(rows, std::set<int>{0});
  }
}

TEST_F(RankTableViewTest, RankTextsAreMedalsForTheFirstThreeAndNumbersAfter) {
  EXPECT_EQ(RankmatchRankTableCell::getRankString(0, 1), "未上榜");
  EXPECT_NE(RankmatchRankTableCell::getRankString(1, 1).find("public_phb_01.png"), std::string::npos);
  // Only a part of the text is searched, so further digits after 0.45 would pass too.
  EXPECT_NE(RankmatchRankTableCell::getRankString(3, 0.45f).find("scale=0.45"), std::string::npos);
  EXPECT_EQ(RankmatchRankTableCell::getRankString(4, 1), "4");
}

}  // namespace
}  // namespace mj::fixture
