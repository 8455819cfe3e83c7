// The redeem-code, questionnaire and newbie gift pages of the activity centre against the loopback
// game server.
#include <gtest/gtest.h>

#include "services/configs/AlertIdConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/network/NetCode.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/VKTime.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/views/activity/ActivityExchangeCodeLayer.h"
#include "ui/views/activity/ActivityNewbiePackageLayer.h"
#include "ui/views/activity/ActivityQuestionsAnswerLayer.h"
#include "ui/views/activity/ActivityScreenFixture.h"

namespace mj::fixture {
namespace {

// Opens pages through the activity centre itself, so they are created and shown the way the centre
// does it. Toasts are read from the running controller, dialogs through dialogIds() of the base
// fixture.
class ActivityPagesTest : public ActivityScreenFixture {
 protected:
  // Opens the centre on a tab and casts the page in it. It uses EXPECT because ASSERT can't be
  // used in a function that returns a value; a missing centre or a page of another type gives
  // nullptr, so callers assert on the result.
  template <class Page>
  std::shared_ptr<Page> pageOf(int tab) {
    auto centre = openCentre(tab);
    EXPECT_NE(centre, nullptr);
    frames(0.1);
    return centre ? std::dynamic_pointer_cast<Page>(centre->getCurrentContentLayer()) : nullptr;
  }
  std::vector<std::string> toasts() { return testsupport::toastTexts(controller()); }
  // Empties the stack so that the next toasts() holds only what was shown since, which lets a test
  // compare the whole list.
  void clearToasts() { controller().getToastRootLayer()->getStackNode()->removeAllChildren(); }
};

// ---- redeem codes ----

TEST_F(ActivityPagesTest, AnEmptyCodeShowsItsTipForThreeSecondsAndSendsNothing) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  auto page = pageOf<ActivityExchangeCodeLayer>(kExchangeCodeId);
  ASSERT_NE(page, nullptr);
  tapOn(*page->getExchangeButton(), 0);
  EXPECT_TRUE(page->getTipLabel()->isVisible());
  EXPECT_EQ(page->getTipLabel()->getString(), ActivityExchangeCodeLayer::kEmptyTip);
  frames(2);
  page->showTip("second");  // a second tip gets its full three seconds
  // Now 4.5 seconds after the first tip and 2.5 after the second. A timer left over from the first
  // would have hidden the label at 3 seconds.
  frames(2.5);
  EXPECT_TRUE(page->getTipLabel()->isVisible());
  // 3.1 seconds after the second tip, just past its time.
  frames(0.6);
  EXPECT_FALSE(page->getTipLabel()->isVisible());
  EXPECT_TRUE(server->receivedNamed("user_exchange_code").empty());
}

TEST_F(ActivityPagesTest, EachCodeGetsItsTipAndTheFieldIsCleared) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  // The loopback server must know the codes before any is sent. The one accepted code brings an
  // award, the others a refusal code that the page turns into a tip.
  activities->setCode("GOOD", pf::Table::array({{{"id", 101}, {"count", 5000}}}));
  activities->setRefusedCode("KIND", NetCode::USR::EXCHANGE_ALRAEDY_EXCHANGE);
  activities->setRefusedCode("OLD", NetCode::USR::EXCHANGE_CODE_TIMEOUT);
  activities->setRefusedCode("BAD", 1);
  activities->setRefusedCode("USED", NetCode::USR::EXCHANGE_CODE_USED);
  auto page = pageOf<ActivityExchangeCodeLayer>(kExchangeCodeId);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->hasDescriptionPanel());
  struct Case {
    const char* code;
    std::string tip;  // empty: the award dialog
  };
  // BAD is refused with plain code 1 and stands for a refusal without a text of its own among
  // these cases.
  const std::vector<Case> cases = {
      {"GOOD", ""},
      {"USED", "您输入的兑换码已被使用，请输入其他兑换码"},
      {"KIND", "您已经使用过此类兑换码，请勿重复使用"},
      {"OLD", "您输入的兑换码已过期，请输入其他兑换码"},
      {"BAD", "您输入的兑换码有误，请重新输入"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    page->getInput()->setText(c.code);
    page->exchangeOnClicked();
    // The button goes off in the same call that sends the code, so a second request can't be
    // started while the first is open.
    EXPECT_FALSE(page->getExchangeButton()->getEnabled());
    // The button coming back on is the sign that the answer has been handled; the field, tip and
    // dialog are read only after it.
    ASSERT_TRUE(framesUntil([&] { return page->getExchangeButton()->getEnabled(); }))
        << server->receivedNamed("user_exchange_code").size() << " sent, dialogs " << ::testing::PrintToString(dialogIds());
    EXPECT_EQ(page->getInput()->getText(), "");
    if (c.tip.empty()) {
      EXPECT_EQ(dialogIds().back(), AlertId::kGainAward);
      // Closed before the next code, so that the following cases run on the page without the award
      // over it.
      alerts().removeAlertLayerWithId(AlertId::kGainAward);
      frames(0.2);
    } else {
      EXPECT_EQ(page->getTipLabel()->getString(), c.tip);
      EXPECT_TRUE(page->getTipLabel()->isVisible());
    }
    if (std::string(c.code) == "OLD") testsupport::screenshot("activity_redeem_tip");
  }
}

TEST_F(ActivityPagesTest, WithoutADescriptionRowThereIsNoPanelAndTheInputLeavesWithThePage) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  // Clearing the manager drops the parameters it held, and the row saved next has no description
  // for the page. Both must happen before the page is opened, as the panel is expected to be
  // missing from the start.
  gMgr().clearManager(kOnlineParamManagerPath);
  gMgr().getOnlineParamManager()->saveParams(1, {{kConfigActivityDHZXId, {{"0", "99"}}}});
  auto page = pageOf<ActivityExchangeCodeLayer>(kExchangeCodeId);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->hasDescriptionPanel());
  // Remembered so that showLayer can be held to the exact place, not merely to one on the screen.
  const pf::Vec2 shown = page->getInput()->getPosition();
  page->hideLayer();
  // Measured in world space, because the input must really leave together with the page whichever
  // node has been moved.
  EXPECT_GT(page->getInput()->convertToWorldSpace({0, 0}).x, 1138);
  page->showLayer();
  EXPECT_EQ(page->getInput()->getPosition(), shown);
}

// ---- questionnaire ----

TEST_F(ActivityPagesTest, TheQuestionnaireSendsTheLastChoicesOnceAllAreAnswered) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  // Cleared before the page opens; with the flag set, the questionnaire would count as sent and
  // the button could not be used.
  VKData()[kCommitedAnswer] = false;
  auto page = pageOf<ActivityQuestionsAnswerLayer>(kQaId);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->getQuestionCount(), 6);
  EXPECT_EQ(page->getNo(), 5);
  // Answers five of the six questions with their first choice and leaves question 6 open, so the
  // first tap on submit must be turned down.
  for (int q = 1; q <= 5; ++q) tapOn(*page->getChoices(q)[0], 0.05);
  tapOn(*page->getSubmitButton(), 0.1);
  EXPECT_EQ(toasts(), std::vector<std::string>{ActivityQuestionsAnswerLayer::kIncomplete});
  EXPECT_TRUE(server->receivedNamed("user_question").empty());
  page->choose(6, 2);
  page->choose(2, 1);  // changed before sending: only the last choice goes
  frames(0.05);
  testsupport::screenshot("activity_questionnaire");
  tapOn(*page->getSubmitButton(), 0);
  // Off from the tap on, before the server has answered, which keeps the answers from being sent
  // twice.
  EXPECT_FALSE(page->getSubmitButton()->getEnabled());
  ASSERT_TRUE(framesUntil([&] { return !server->receivedNamed("user_question").empty(); }));
  const pf::Table sent = server->receivedNamed("user_question").front().record;
  EXPECT_EQ(sent["no"], 5);
  pf::Table expected = pf::Table::array();
  // Questions count from 1 and choices from 0: question 2 has its changed choice 1, question 6 has
  // 2, and the other four keep the 0 tapped at the start.
  for (int q = 1; q <= 6; ++q) expected.push_back({{"id", q}, {"select", q == 2 ? 1 : q == 6 ? 2 : 0}});
  EXPECT_EQ(sent["answers"], expected);
  ASSERT_TRUE(framesUntil([&] { return !dialogIds().empty() && dialogIds().back() == AlertId::kGainAward; }));
  // After success the button stays off for good and carries the done title, unlike after a plain
  // refusal.
  EXPECT_FALSE(page->getSubmitButton()->getEnabled());
  EXPECT_EQ(page->getSubmitButton()->getTitleForState(kDisabledButtonState), ActivityQuestionsAnswerLayer::kDoneTitle);
}

TEST_F(ActivityPagesTest, AnAlreadySubmittedAnswerIsDoneAndAnotherRefusalKeepsTheAnswers) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  VKData()[kCommitedAnswer] = false;
  // The answerer reads this by reference, so setting it in the loop changes the next answer
  // without registering a new one. It must outlive the requests sent in this test.
  int refusal = 1;
  server->setAnswerer("user_question", [&refusal](const testsupport::LoopbackGameServer::Received&) {
    return pf::Table{{"code", refusal}};
  });
  auto page = pageOf<ActivityQuestionsAnswerLayer>(kQaId);
  ASSERT_NE(page, nullptr);
  for (int q = 1; q <= 6; ++q) page->choose(q, 1);
  struct Case {
    int code;
    std::string toast;
    bool enabledAfter;
  };
  // The plain refusal has to come first: it leaves the button on for the second tap, while the
  // already-submitted answer turns it off.
  for (const Case& c : {Case{1, "提交失败", true}, Case{NetCode::USR::QUESTION_ALREAY_SUBMIT, "问卷调查已经提交过", false}}) {
    SCOPED_TRACE(c.code);
    refusal = c.code;
    // Removes the toast of the case before; otherwise the wait below would end at once on the old
    // text.
    clearToasts();
    tapOn(*page->getSubmitButton(), 0);
    ASSERT_TRUE(framesUntil([&] { return !toasts().empty(); }));
    EXPECT_EQ(toasts(), std::vector<std::string>{c.toast});
    EXPECT_EQ(page->getSubmitButton()->getEnabled(), c.enabledAfter);
    // The six choices are kept after either refusal, so the player need not fill them in again.
    EXPECT_EQ(page->getAnswers().size(), 6u);
  }
  EXPECT_NE(dialogIds().empty() ? 0 : dialogIds().back(), AlertId::kGainAward);
}

// ---- newbie gift ----

class NewbiePageTest : public ActivityPagesTest {
 protected:
  // Eight days; the server's status rows for the first `rows.size()` days.
  void startAt(std::int64_t now, pf::Table rows) {
    // The clock is set before the statuses are stored, and both before the page is opened, so that
    // the deadlines are worked out from this time.
    VKTime::SynTime(now);
    gMgr().getActivityManager()->setNewbieGiftStatus(std::move(rows));
  }
  std::shared_ptr<ActivityNewbiePackageLayer> page() { return pageOf<ActivityNewbiePackageLayer>(kNewbiePackage); }
};

TEST_F(NewbiePageTest, CountdownsOfAClaimableDayAndTheDaysAhead) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  gMgr().getActivityManager()->setNewbiePackageIsShow(true);
  // The coming midnight: the start of today plus one day. The moments in this test are offsets
  // from it, so it does not depend on the hour it runs at.
  const std::int64_t midnight = NewbiePackageCell::dayStart(VKTime::GetCurrentTime()) + NewbiePackageCell::kDay;
  // Two rows make today day 2: day 1 is claimed (status 1), day 2 can be claimed (status 0), and
  // the days from 3 on have no row yet.
  startAt(midnight - 100, pf::Table::array({{{"index", 1}, {"status", 1}}, {{"index", 2}, {"status", 0}}}));
  auto shown = page();
  ASSERT_NE(shown, nullptr);
  ASSERT_GE(shown->getDays().size(), 4u);
  auto today = shown->cellOfDay(2);
  auto next = shown->cellOfDay(3);
  auto ahead = shown->cellOfDay(4);
  ASSERT_TRUE(today && next && ahead);
  EXPECT_TRUE(shown->cellOfDay(1)->getClaimedMark()->isVisible());
  EXPECT_TRUE(today->getReceiveButton()->getEnabled());
  EXPECT_FALSE(next->getReceiveButton()->getEnabled());
  // The deadlines are fixed; the clock moves to the last second of the day.
  VKTime::SynTime(midnight - 1);
  frames(1.0);
  // One second is left until midnight. Hours, minutes and seconds are written without leading
  // zeros, hence 0:0:1.
  EXPECT_EQ(today->getCountdownLabel()->getString(), "0:0:1后过期");
  EXPECT_EQ(next->getCountdownLabel()->getString(), "0:0:1后可领取");
  EXPECT_EQ(ahead->getCountdownLabel()->getString(), "2天后可领取") << "two days ahead reads 2 all day";
  testsupport::screenshot("activity_newbie_page");
  EXPECT_EQ(testsupport::drawnPlaceholders(*shown), std::vector<std::string>{});
  // Midnight itself already belongs to the new day: day 2 is expired and day 3 can be claimed at
  // the same moment, with no gap between them.
  VKTime::SynTime(midnight);
  frames(1.0);
  EXPECT_TRUE(today->getExpiredMark()->isVisible());
  EXPECT_TRUE(next->getReceiveButton()->getEnabled());
  // One second into day 3 leaves 86400 - 1 = 86399 seconds, which reads 23:59:59. The label has
  // also changed from waiting to expiring.
  VKTime::SynTime(midnight + 1);
  frames(1.0);
  EXPECT_EQ(next->getCountdownLabel()->getString(), "23:59:59后过期");
}

// Both countdowns, the yellow and the white one, sit on the light cell: each must stand out from it.
TEST_F(NewbiePageTest, BothCountdownsStandOutFromTheCell) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  gMgr().getActivityManager()->setNewbiePackageIsShow(true);
  // With one row, day 1 counts down to its expiry and day 2 to its opening, so both kinds of
  // countdown are on the screen at once.
  startAt(NewbiePackageCell::dayStart(VKTime::GetCurrentTime()) + 3600, pf::Table::array({{{"index", 1}, {"status", 0}}}));
  auto shown = page();
  ASSERT_NE(shown, nullptr);
  // Lets over a second pass, so that the countdowns have been written before the picture is taken.
  frames(1.1);
  const pf::Image shot = testsupport::screenshot("activity_newbie_countdowns");
  // Weighs the channels by how bright they look to the eye, so that yellow on a light ground is
  // judged by brightness and not by its difference in hue.
  const auto luminance = [](const auto& p) { return 0.299 * p.r + 0.587 * p.g + 0.114 * p.b; };
  for (int day : {1, 2}) {
    SCOPED_TRACE(day);
    const auto& label = shown->cellOfDay(day)->getCountdownLabel();
    ASSERT_FALSE(label->getString().empty());
    // The text's own box, kept clear of the cell's rim below it.
    const pf::Vec2 origin = label->convertToWorldSpace(pf::Vec2(0, 0));
    const pf::Size size = label->getContentSize();
    // Start at the opposite ends so that the first pixel sets both. If the box were too small to
    // hold a pixel, the difference would be -255 and the check would fail rather than pass
    // unnoticed.
    double darkest = 255, lightest = 0;
    for (int y = static_cast<int>(origin.y) + 3; y < static_cast<int>(origin.y + size.height) - 3; ++y) {
      for (int x = static_cast<int>(origin.x) + 2; x < static_cast<int>(origin.x + size.width) - 2; ++x) {
        // World positions count up from the bottom and image rows down from the top, so y = 0 is
        // read from row height - 1.
        const double l = luminance(shot.pixel(x, shot.height() - 1 - y));
        darkest = std::min(darkest, l);
        lightest = std::max(lightest, l);
      }
    }
    // The spread is taken over text and ground together: text at 250 on a cell at 200 gives 50 and
    // fails, while a dark outline at 40 would give 210 and pass.
    EXPECT_GE(lightest - darkest, 100) << "the countdown \"" << label->getString() << "\" is lost in the cell";
  }
}

TEST_F(NewbiePageTest, TwoDaysAheadReadsInDaysAndClaimAnswersMoveTheDay) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  gMgr().getActivityManager()->setNewbiePackageIsShow(true);
  const std::int64_t start = NewbiePackageCell::dayStart(VKTime::GetCurrentTime());
  startAt(start + 3600, pf::Table::array({{{"index", 1}, {"status", 0}}}));
  // The server gets the same row as the client, so that it accepts the claim for day 1 made below.
  activities->setNewbieStatus(kOwn, pf::Table::array({{{"index", 1}, {"status", 0}}}));
  auto shown = page();
  ASSERT_NE(shown, nullptr);
  frames(1.1);
  // Today is day 1, so day 3 is two days off and day 4 three. The number is the distance in days,
  // though an hour of today has already passed.
  EXPECT_EQ(shown->cellOfDay(3)->getCountdownLabel()->getString(), "2天后可领取");
  EXPECT_EQ(shown->cellOfDay(4)->getCountdownLabel()->getString(), "3天后可领取");
  tapOn(*shown->cellOfDay(1)->getReceiveButton(), 0);
  // The mark appears only once the server's answer is in, so the test runs frames until then.
  ASSERT_TRUE(framesUntil([&] { return shown->cellOfDay(1)->getClaimedMark()->isVisible(); }));
  // An expired answer, and one for a day beyond the table.
  sendMsg("responseGetNewbieGift", pf::Table{{"code", NetCode::ACTIVITY::NEWBIE_GIFT_OUT_DATE}, {"data", {{"index", 2}}}});
  EXPECT_TRUE(shown->cellOfDay(2)->getExpiredMark()->isVisible());
  // Day 9 is one past the eight in the table. The answer must neither add a day nor break the
  // page, even with a success code.
  sendMsg("responseGetNewbieGift", pf::Table{{"code", NetCode::OK}, {"data", {{"index", 9}}}});
  EXPECT_EQ(shown->getDays().size(), 8u);
}

}  // namespace
}  // namespace mj::fixture
