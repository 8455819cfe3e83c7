// Screens of the ranked matches, drawn by the software renderer: a model's page with its strip,
// medals, prize places and own row; a round that has not started with its countdown; the
// ranked-match window with its rules, shown by themselves once per tournament.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "support/ScreenBox.h"
#include "support/Screenshot.h"

#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/rank/RankScreenFixture.h"
#include "ui/views/rankmatch/RankmatchAlertLayer.h"
#include "ui/views/rankmatch/RankmatchContentNode.h"

namespace mj::fixture {
namespace {

class RankmatchScreenshotTest : public RankScreenFixture {
 protected:
  // Each successful cast adds 1, so this counts the open alerts that are a NormalAlertLayer. The
  // number stands for the rules as long as a test opens no other alert of that class.
  int rulesShown() const {
    int count = 0;
    for (const auto& alert : alerts().getAlertArr()) count += std::dynamic_pointer_cast<NormalAlertLayer>(alert) != nullptr;
    return count;
  }
};

TEST_F(RankmatchScreenshotTest, AModelPageShowsItsStripMedalsPrizePlacesAndTheOwnRow) {
  // The callback leaves kRound2 with exactly three places. A failed ASSERT inside a helper returns
  // from that helper alone; ASSERT_NO_FATAL_FAILURE makes it end the test body as well.
  ASSERT_NO_FATAL_FAILURE(logInWithTournament({}, [this] { ranks->places[kRound2].resize(3); }));
  auto board = openBoard(kModel);
  ASSERT_TRUE(board);
  auto page = std::dynamic_pointer_cast<RankmatchContentNode>(board->getCurrentContentLayer());
  ASSERT_TRUE(page);
  // Both conditions are needed: ten rows with more still to come would be a partly loaded list.
  ASSERT_TRUE(framesUntil([&] { return page->getRankList()->getRankCount() == 10 && !page->getRankList()->getHasMore(); }));
  frames(0.5);
  EXPECT_TRUE(page->getSelfNode()->getSignupButton()->isVisible());
  testsupport::screenshot("rankmatch_model_page");
}

// Beside the total tab the strip's last visible round fades out under its shade: across the shade
// no column breaks off from the one before it, and the shade is darkest against the total tab.
TEST_F(RankmatchScreenshotTest, TheRoundTabBesideTheTotalTabFadesIntoItRatherThanBreakingOff) {
  ASSERT_NO_FATAL_FAILURE(logInWithTournament());
  auto board = openBoard(kModel);
  ASSERT_TRUE(board);
  frames(0.5);
  auto page = std::dynamic_pointer_cast<RankmatchContentNode>(board->getCurrentContentLayer());
  // The pointer is tested first, so a failed cast ends the test before the menu is reached; the
  // total cell is dereferenced below.
  ASSERT_TRUE(page && page->getRoundMenu()->getTotalCell());
  const pf::Image shot = testsupport::screenshot("rankmatch_strip_beside_total");
  const pf::Rect grid = testsupport::screenBox(*page->getRoundMenu()->getListView());
  const pf::Rect total = testsupport::screenBox(*page->getRoundMenu()->getTotalCell());
  ASSERT_NEAR(grid.getMaxX(), total.getMinX(), 1) << "the rounds reach the total tab";
  // Screen boxes measure y upwards from the bottom, image rows count downwards from the top, hence
  // the flip. In a shot 640 high with the grid's bottom at 500, the row read is 640 - 1 - 516 =
  // 123.
  const int y = shot.height() - 1 - static_cast<int>(grid.getMinY() + 16);  // on a tab's face, under its title
  // The brightness of a column is the plain sum of its red, green and blue.
  auto level = [&](int x) {
    const auto p = shot.pixel(x, y);
    return p.r + p.g + p.b;
  };
  // The 41 columns read end two pixels short of the total tab, which keeps its own edge out of the
  // measurement. With that tab at x = 300 they run from 258 to 298.
  const int right = static_cast<int>(total.getMinX()) - 2, left = right - 40;
  int steepest = 0, darkest = left;
  for (int x = left; x < right; ++x) {
    steepest = std::max(steepest, std::abs(level(x + 1) - level(x)));
    // With <= the later of two equally dark columns wins, so a shade that ends in a flat dark
    // stretch still reports its right end.
    if (level(x + 1) <= level(darkest)) darkest = x + 1;
  }
  EXPECT_LT(steepest, 20) << "the tab breaks off at a hard edge";
  EXPECT_GE(darkest, right - 2) << "the shade is darkest against the total tab";
}

TEST_F(RankmatchScreenshotTest, ANotStartedNextRoundShowsItsCountdownAndTheSignUpButton) {
  // The rounds are given as start and end in seconds: two lie in the past, and the third starts in
  // 5400 s and lasts 3600 s, so there is a next round but none running.
  ASSERT_NO_FATAL_FAILURE(logInWithTournament(
      {}, [this] { roundTimes({{-3 * 3600, -2 * 3600}, {-2 * 3600, -3600}, {5400, 9000}}); }));
  auto board = openBoard(kModel);
  ASSERT_TRUE(board);
  frames(0.5);
  auto page = std::dynamic_pointer_cast<RankmatchContentNode>(board->getCurrentContentLayer());
  ASSERT_TRUE(page && page->getWaitStartNode()->isVisible());
  testsupport::screenshot("rankmatch_wait_start");
}

TEST_F(RankmatchScreenshotTest, TheRankedMatchWindowShowsItsRulesOncePerTournament) {
  ASSERT_NO_FATAL_FAILURE(logInWithTournament());
  // Clears the stored id, so the opening below counts as the first for this tournament.
  setValue(kRankmatchAutoShowRuleId, nullptr);
  RankmatchAlertOpeners(alerts()).showRankmatchAlert(std::nullopt);
  frames(0.5);
  auto window = open<RankmatchAlertLayer>();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->getSelectedTabId(), kModel);
  EXPECT_EQ(rulesShown(), 1) << "the first opening for the tournament";
  testsupport::screenshot("rankmatch_window_rules");

  EXPECT_TRUE(alerts().backKeyOnClicked());  // closes the rules, not the window
  frames(0.3);
  EXPECT_TRUE(open<RankmatchAlertLayer>());
  // Taken before the window closes, so the comparison at the end covers both the closing and the
  // second opening.
  const std::size_t profiles = asked("rankmatch_get_profile");
  window->closeOnClicked(nullptr);
  frames(0.3);
  EXPECT_FALSE(open<RankmatchAlertLayer>());
  RankmatchAlertOpeners(alerts()).showRankmatchAlert(std::nullopt);
  frames(0.5);
  EXPECT_EQ(rulesShown(), 0) << "not again for the same tournament";
  EXPECT_EQ(asked("rankmatch_get_profile"), profiles) << "closed away from a table, it asks nothing";
}

TEST_F(RankmatchScreenshotTest, ClosedOnATableTheWindowAsksForTheOwnProfileAgain) {
  ASSERT_NO_FATAL_FAILURE(logInWithTournament());
  // The window is opened over a table scene here, which is what makes its closing ask for the
  // profile.
  ASSERT_TRUE(app_->enterScene("GameSingleScene", std::nullopt, "", 0));
  frames(0.5);
  RankmatchAlertOpeners(alerts()).showRankmatchAlert(std::nullopt);
  frames(0.5);
  auto window = open<RankmatchAlertLayer>();
  ASSERT_TRUE(window);
  // Read after the window has opened, so requests made by the opening itself are not counted as
  // the one expected from closing.
  const std::size_t profiles = asked("rankmatch_get_profile");
  window->closeOnClicked(nullptr);
  ASSERT_TRUE(framesUntil([&] { return asked("rankmatch_get_profile") == profiles + 1; }))
      << "the table's own row follows the ranked match";
  EXPECT_FALSE(open<RankmatchAlertLayer>());
}

}  // namespace
}  // namespace mj::fixture
