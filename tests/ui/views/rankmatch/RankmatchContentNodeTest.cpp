// A ranked-match model's page in the leaderboard window: which round opens, the strip's colours, the
// countdown, sign-up and enter, against the loopback server's sample tournament.
#include <gtest/gtest.h>

#include "platform/render/SpriteFrameCache.h"
#include "services/models/rankmatch/RankmatchRoundStatusConfig.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/rank/RankScreenFixture.h"
#include "ui/views/rankmatch/RankmatchContentNode.h"
#include "ui/views/rankmatch/RankmatchRankTableCell.h"

namespace mj::fixture {
namespace {

// Opens the sample tournament's model page in the leaderboard window and checks it by tapping and
// reading its nodes. openModel logs in, optionally with another profile or changed server data,
// opens the board on kModel and returns the current page, or null if it is of another kind. Round
// times are given relative to the clock, so one test can have every round ended and another wait
// for the next. Sign-up runs as a parameterised suite on the same fixture, and the final tests tap
// rows, prize icons and the rules button.
class RankmatchContentNodeTest : public RankScreenFixture {
 protected:
  // Both arguments go on to the login, so the changed profile, round times or places are set
  // before the window opens.
  std::shared_ptr<RankmatchContentNode> openModel(const pf::Table& profile = pf::Table::object(),
                                                  const std::function<void()>& adjust = {}) {
    logInWithTournament(profile, adjust);
    board = openBoard(kModel);
    frames(0.3);
    return board ? std::dynamic_pointer_cast<RankmatchContentNode>(board->getCurrentContentLayer()) : nullptr;
  }
  // Compares with the cached frame of that name, so the face must come from the shared sprite
  // frame cache.
  static bool shows(const pf::SpritePtr& face, const char* frame) {
    return face->getSpriteFrame() == pf::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
  }
  std::vector<std::string> toasts() const { return testsupport::toastTexts(controller()); }
  static std::string waitText(RankmatchContentNode& page) { return page.getWaitStartNode()->getTimeLabel()->getString(); }

  std::shared_ptr<RankAlertLayer> board;
};

TEST_F(RankmatchContentNodeTest, TheRunningRoundOpensGreenWithEndedRoundsOrangeAndLaterOnesRed) {
  auto page = openModel();
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->getRoundData());
  EXPECT_EQ(page->getRoundData()->getId(), kRound2);
  const auto& cells = page->getRoundMenu()->getCellList();
  // The total board has a cell of its own, reached by getTotalCell, so this list holds the three
  // rounds only. The check also guards the indexes used below.
  ASSERT_EQ(cells.size(), 3u);
  struct Case {
    std::size_t cell;
    const char* face;
    pf::Color4B text;
    bool arrow;
  };
  const Case cases[] = {
      {0, "btn_tab4_orange_normal.png", {255, 255, 255, 255}, false},
      {1, "btn_tab4_green_normal.png", {255, 255, 255, 255}, true},
      {2, "btn_tab4_red_normal.png", {250, 232, 166, 255}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    EXPECT_TRUE(shows(cells[c.cell]->getNormalFace(), c.face));
    // Red alone tells the colours apart: 255 against 250.
    EXPECT_EQ(cells[c.cell]->getTitleLabel()->getTextColor().r, c.text.r);
    EXPECT_EQ(cells[c.cell]->getArrow()->isVisible(), c.arrow);
  }
  EXPECT_TRUE(cells[1]->getSelected());
  EXPECT_TRUE(page->getSelfNode()->isVisible());
  EXPECT_FALSE(page->getWaitStartNode()->isVisible());
  EXPECT_TRUE(page->getSelfNode()->getSignupButton()->isVisible()) << "not signed up for the running round";
  EXPECT_FALSE(page->getSelfNode()->getParts().award->isVisible());
  EXPECT_TRUE(page->getRoundMenu()->getTotalCell()->isVisible());
}

TEST_F(RankmatchContentNodeTest, WhenEveryRoundHasEndedTheTotalBoardOpensWithItsPrize) {
  // Each pair is a round's start and end in seconds from now; the last round ended two hours ago.
  auto page = openModel({}, [this] { roundTimes({{-5 * 3600, -4 * 3600}, {-4 * 3600, -3 * 3600}, {-3 * 3600, -2 * 3600}}); });
  ASSERT_TRUE(page && page->getRoundData());
  EXPECT_TRUE(page->getRoundData()->getIsTotal());
  EXPECT_EQ(page->getRoundData()->getId(), kTotal);
  EXPECT_TRUE(page->getRoundMenu()->getTotalCell()->getSelected());
  EXPECT_TRUE(page->getSelfNode()->isVisible());
  EXPECT_FALSE(page->getSelfNode()->getSignupButton()->isVisible());
  EXPECT_FALSE(page->getSelfNode()->getEnterButton()->isVisible());
  for (const auto& cell : page->getRoundMenu()->getCellList()) EXPECT_TRUE(shows(cell->getNormalFace(), "btn_tab4_orange_normal.png"));
}

TEST_F(RankmatchContentNodeTest, TheCountdownReadsTheTimeLeftWithAZeroPartBorrowedFromTheOneAbove) {
  struct Case {
    std::int64_t left;
    const char* text;
  };
  // Two units are shown, and a zero in the lower one takes from the one above. One day is 1天0时,
  // then 24时0分, then 23时60分; 120 seconds turn from 2分0秒 into 1分60秒. Exactly 60 seconds is the
  // exception and stays 1分0秒, and below a minute only seconds remain. Negative time reads as 0秒.
  const Case cases[] = {
      {86400 + 3600 + 61, "1天1时"}, {86400, "23时60分"}, {86400 + 60, "24时1分"}, {3600, "59分60秒"},
      {120, "1分60秒"},             {60, "1分0秒"},     {59, "59秒"},           {30 * 86400 + 5 * 3600, "30天5时"},
      {0, "0秒"},                   {-5, "0秒"},
  };
  for (const Case& c : cases) EXPECT_EQ(RankmatchWaitStartNode::remainText(c.left), c.text) << c.left;
}

TEST_F(RankmatchContentNodeTest, TheNextRoundCountsDownWithItsButtonAndShowsRunningOnceItStarts) {
  // Two rounds are over and the third starts in an hour, so none is running.
  auto page = openModel({}, [this] { roundTimes({{-3 * 3600, -2 * 3600}, {-2 * 3600, -3600}, {3600, 2 * 3600}}); });
  ASSERT_TRUE(page && page->getRoundData());
  EXPECT_EQ(page->getRoundData()->getId(), kRound3) << "no round runs: the next one opens";
  EXPECT_TRUE(page->getWaitStartNode()->isVisible());
  EXPECT_FALSE(page->getSelfNode()->isVisible());
  // Worked out anew at each call, so it follows both the frames that pass and the jump of the
  // clock below.
  auto left = [&] { return page->getRoundData()->getStartTimestamp() - VKTime::GetCurrentTime(); };
  // The expected text is built from the time left right now, since opening the window has already
  // used up some of the hour.
  EXPECT_EQ(waitText(*page), std::string(RankmatchWaitStartNode::kPrefix) + RankmatchWaitStartNode::remainText(left()));
  EXPECT_TRUE(page->getWaitStartNode()->getSignupPart()->isVisible());
  EXPECT_TRUE(page->getWaitStartNode()->getSignupButton()->isVisible());
  EXPECT_TRUE(shows(page->getRoundMenu()->getCellList()[2]->getNormalFace(), "btn_tab4_green_normal.png"));
  EXPECT_FALSE(page->getRankList()->getHasMore()) << "no paging before the start";

  const std::int64_t before = left();
  frames(2.0);
  EXPECT_EQ(left(), before - 2);
  EXPECT_EQ(waitText(*page), std::string(RankmatchWaitStartNode::kPrefix) + RankmatchWaitStartNode::remainText(before - 2))
      << "once a second";
  // Jumps the clock to one second before the start: with 3598 seconds left it moves on by 3597.
  // The next second then shows 0秒, and the one after it switches the page to the running round.
  shift += left() - 1;
  frames(1.0);
  EXPECT_EQ(waitText(*page), "距离活动开始:剩余0秒") << "the start second itself";
  frames(1.0);
  EXPECT_EQ(page->getRoundData()->getStatus(), RankmatchRoundMatching);
  EXPECT_FALSE(page->getWaitStartNode()->isVisible()) << "the round now runs";
  EXPECT_TRUE(page->getSelfNode()->isVisible());
  // The hidden countdown node is still readable and holds its closing text.
  EXPECT_EQ(waitText(*page), "马上开始");
}

TEST_F(RankmatchContentNodeTest, ARoundThatIsNotTheNextShowsItsCountdownWithoutAButton) {
  auto page = openModel();
  ASSERT_TRUE(page);
  // Round 2 is running here, so round 3 is still to come but can't be signed up for from its
  // countdown.
  tapOn(*page->getRoundMenu()->getCellList()[2]);
  EXPECT_EQ(page->getRoundData()->getId(), kRound3);
  EXPECT_TRUE(page->getWaitStartNode()->isVisible());
  EXPECT_FALSE(page->getWaitStartNode()->getSignupPart()->isVisible());
  tapOn(*page->getRoundMenu()->getCellList()[2]);
  EXPECT_EQ(page->getRoundData()->getId(), kRound3) << "the selected tab ignores a tap";
}

// One sign-up attempt and its expected outcome. what becomes part of the test's name, so it may
// hold only letters, digits and underscores. requests is 0 or 1 and also decides whether the test
// waits for the enter button; an empty toast means that no toast is checked.
struct SignUpCase {
  const char* what;
  bool guest;
  pf::Table profile;
  std::size_t requests;
  std::string toast;
  bool dialog;
};

// WithParamInterface adds GetParam to the page fixture, so each case runs with its own login and
// window.
class RankmatchSignUpTest : public RankmatchContentNodeTest, public ::testing::WithParamInterface<SignUpCase> {};

TEST_P(RankmatchSignUpTest, SignUpAsksTheServerOrTellsWhyNot) {
  const SignUpCase& c = GetParam();
  auto page = openModel(c.profile);
  ASSERT_TRUE(page);
  // Set after the page has opened, so the guest case too starts from a visible sign-up button and
  // differs only at the tap.
  setValue(kIsGuest, c.guest);
  // Counted once the window is open, so only dialogs raised by the tap make a difference.
  const std::size_t dialogs = alerts().getAlertArr().size();
  ASSERT_TRUE(page->getSelfNode()->getSignupButton()->isVisible());
  tapOn(*page->getSelfNode()->getSignupButton());
  if (c.requests) {
    // The answer takes some frames; counting before it came could miss the request.
    ASSERT_TRUE(framesUntil([&] { return page->getSelfNode()->getEnterButton()->isVisible(); }));
  }
  EXPECT_EQ(asked("rankmatch_sign_up"), c.requests);
  if (!c.toast.empty()) {
    const auto shown = toasts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), c.toast), shown.end()) << (shown.empty() ? "" : shown.back());
  }
  EXPECT_EQ(alerts().getAlertArr().size() > dialogs, c.dialog);
  if (c.requests) {
    EXPECT_TRUE(page->getSelfNode()->getEnterButton()->isVisible()) << "the answer turns the button into enter";
    EXPECT_FALSE(page->getSelfNode()->getSignupButton()->isVisible());
    ASSERT_TRUE(board->getTabMenuNode()->getSelectedCell());
    EXPECT_TRUE(board->getTabMenuNode()->getSelectedCell()->getChildren().size() > 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RankmatchSignUpTest,
    ::testing::Values(SignUpCase{"guest", true, pf::Table::object(), 0, "", true},
                      SignUpCase{"signedForRound1", false, {{"id", 1}, {"modelId", 101}, {"roundId", 1010701}}, 0, "已报名", false},
                      SignUpCase{"notSignedUp", false, pf::Table::object(), 1, "报名成功！", false}),
    [](const ::testing::TestParamInfo<SignUpCase>& info) { return std::string(info.param.what); });

TEST_F(RankmatchContentNodeTest, AVacantPlaceTellsItIsFreeAndAnAwardIconOpensTheItemCard) {
  // Leaves one player in round 2, which makes row index 1 the first empty place.
  auto page = openModel({}, [this] { ranks->places[kRound2].resize(1); });
  ASSERT_TRUE(page);
  // Both conditions matter: while more rows are expected, index 1 would be the loading row, and
  // the ten places are known only once the tiers have arrived.
  ASSERT_TRUE(framesUntil([&] { return page->getRankList()->getRankCount() == 10 && !page->getRankList()->getHasMore(); }));
  auto& list = *page->getRankList();
  auto vacant = std::dynamic_pointer_cast<RankmatchRankTableCell>(list.getTableView()->cellAtIndex(1));
  ASSERT_TRUE(vacant);
  EXPECT_EQ(vacant->getParts().nickname->getString(), "虚位以待");
  tapOn(*vacant->getPressButton());
  const auto shown = toasts();
  EXPECT_NE(std::find(shown.begin(), shown.end(), "虚位以待"), shown.end());
  // Taken after the first tap, so that only the prize icon's dialog is counted.
  const std::size_t dialogs = alerts().getAlertArr().size();
  tapOn(*vacant->getParts().award);
  ASSERT_EQ(alerts().getAlertArr().size(), dialogs + 1);
  EXPECT_TRUE(std::dynamic_pointer_cast<AlertLayerBase>(alerts().getAlertArr().back()));
  EXPECT_EQ(alerts().getAlertArr().back()->getId(), std::nullopt) << "the item card has no number";
}

TEST_F(RankmatchContentNodeTest, ATapAnywhereOnARowOpensItsPlayersCardAndThePrizeIconOnlyTheItemCard) {
  auto page = openModel();
  ASSERT_TRUE(page);
  // Index 1, rank 2 with uid 90002, must be loaded before its cell is fetched.
  ASSERT_TRUE(framesUntil([&] { return page->getRankList()->getDataSource().size() >= 3; }));
  auto row = std::dynamic_pointer_cast<RankmatchRankTableCell>(page->getRankList()->getTableView()->cellAtIndex(1));
  ASSERT_TRUE(row && row->getData());
  ASSERT_EQ(row->getData()->getUid(), 90002);
  expectRowTapsOpen(*row, 90002);
}

// The rules button reaches down over the top of the list: all of it stays a rules button, above the
// first row, so its lower edge opens the rules and no player's card.
TEST_F(RankmatchContentNodeTest, TheRulesButtonStaysWholeAboveTheListsFirstRow) {
  auto page = openModel();
  ASSERT_TRUE(page);
  ASSERT_TRUE(framesUntil([&] { return page->getRankList()->getDataSource().size() >= 3; }));
  const VKButtonPtr& rule = page->getRuleButton();
  // The middle of the button, 4 units above its lower edge, in world coordinates.
  const pf::Vec2 low = rule->convertToWorldSpace(pf::Vec2(rule->getContentSize().width / 2, 4));
  const auto& list = page->getRankList();
  const pf::Vec2 inList = list->convertToNodeSpace(low);
  // Without this overlap the tap could not reach a row at all, and the test would pass without
  // showing anything.
  ASSERT_TRUE(inList.y > 0 && inList.y < list->getContentSize().height) << "the button's foot lies over the list";
  const std::size_t before = alerts().getAlertArr().size();
  testsupport::tapAt(low);
  frames(0.3);
  const auto shown = alerts().getAlertArr();
  // Exactly one new dialog: a tap that reached both the button and the row beneath would not go
  // unnoticed.
  ASSERT_EQ(shown.size(), before + 1);
  EXPECT_TRUE(std::dynamic_pointer_cast<NormalAlertLayer>(shown.back())) << "the rules, not a player's card";
}

}  // namespace
}  // namespace mj::fixture
