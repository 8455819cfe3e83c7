/*
 * Covers the lucky tab, tab 1 of the red-envelope dialog, with its seven daily envelopes, and the
 * layer that plays an envelope's opening. The panel tests share one sign-in state on day 3 and
 * check which taps reach the server as claims. The opening layer is also shown on its own: given
 * an amount it plays the opening at once, and without one it waits closed until a touch claims the
 * envelope. Client and server hold separate copies of the sign-in state, which one test uses to
 * make a claim fail.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/models/sign/SignManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "support/Tap.h"
#include "ui/views/hongbao/HongBaoDialogFixture.h"
#include "ui/views/hongbao/HongBaoInfoNode.h"
#include "ui/views/hongbao/ShouQiHongBaoAnimAlertLayer.h"
#include "ui/views/hongbao/ShouQiHongBaoPanel.h"

namespace mj::fixture {
namespace {

using State = testsupport::LoopbackSignIn::State;

// Day 3 of the envelope sign-in: day 1 taken, day 2 missed, today's envelope still to open.
State dayThree() {
  State sign;
  sign.redSignOpen = true;
  sign.todaySignDay = 3;
  sign.redSignNowDay = 3;
  // One bit stands for each day, the lowest for day 1. The value 1 therefore marks only day 1 as
  // taken, and day 2, already past with its bit clear, counts as missed.
  sign.redSignStatus = 1;
  return sign;
}

class LuckyEnvelopeTest : public HongBaoDialogFixture {
 protected:
  void SetUp() override {
    HongBaoDialogFixture::SetUp();
    VKData()[HongBaoInfoNode::kAutoOfferKey] = true;
    VKData()[XinShouHongBaoAlertLayer::kGuestNoticeKey] = true;
  }
  // The sign-in state has to be set before the dialog opens, since the envelopes are built from
  // it. Null means no dialog or another kind of panel.
  std::shared_ptr<ShouQiHongBaoPanel> openLuckyPanel() {
    setSign(dayThree());
    auto dialog = openDialog(pf::Table{{"tid", 1}});
    return dialog ? std::dynamic_pointer_cast<ShouQiHongBaoPanel>(dialog->panelOf(1)) : nullptr;
  }
  // Days count from 1 and buttons from 0. A day outside the row makes at() throw instead of
  // reading past the end.
  static VKButton& envelopeButton(ShouQiHongBaoPanel& panel, int day) {
    return *panel.getHongBaoButtons().at(static_cast<std::size_t>(day - 1));
  }
  // Calling back() on an empty vector is undefined, so having no toast gives an empty string,
  // which matches no expected text.
  std::string lastToast() {
    const auto all = toasts();
    return all.empty() ? std::string() : all.back();
  }
  // Counts the claims received so far, so later expectations in a test include the earlier ones.
  std::size_t claimsSent() const { return server->receivedNamed("user_get_sign_award_new").size(); }
};

TEST_F(LuckyEnvelopeTest, OnlyTodaysEnvelopeClaimsAndTheOthersSayWhy) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  VKData()[kIsGuest] = false;
  auto panel = openLuckyPanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->getHongBaoNodes().size(), 7u);
  testsupport::screenshot("red_envelope_dialog_lucky");
  struct Case {
    int day;
    int status;
    const char* toast;
  };
  // Status 0 is an envelope already taken, -1 one that was missed and 2 one still to come. Each
  // tap answers with its own toast and sends nothing.
  const Case before[] = {{1, 0, "这是一个已经领取过的红包"}, {2, -1, "这是一个过期的红包，不能再领取"}, {4, 2, "请先领取当天红包"}};
  for (const Case& c : before) {
    SCOPED_TRACE(c.day);
    EXPECT_EQ(panel->getHongBaoNodes()[static_cast<std::size_t>(c.day - 1)]->getStatus(), c.status);
    tapOn(envelopeButton(*panel, c.day), 0.2);
    EXPECT_EQ(lastToast(), c.toast);
  }
  EXPECT_EQ(claimsSent(), 0u);
  tapOn(envelopeButton(*panel, 3), 0.2);
  ASSERT_TRUE(framesUntil([] { return open<ShouQiHongBaoAnimAlertLayer>() != nullptr; }));
  // The award gives 88 fen of envelope money and then gold: the amount is the envelope money.
  EXPECT_EQ(open<ShouQiHongBaoAnimAlertLayer>()->getMoney(), 88);
  EXPECT_EQ(claimsSent(), 1u);
  // The open panel turns today's envelope to taken and grey by itself, without being opened again.
  EXPECT_EQ(panel->getHongBaoNodes()[2]->getStatus(), 0);
  EXPECT_TRUE(panel->getHongBaoNodes()[2]->isGrey());
  open<ShouQiHongBaoAnimAlertLayer>()->close();
  frames(0.5);
  // Day 4 was tapped before with another answer: once today's envelope is taken, the toast no
  // longer asks the player to claim it first.
  tapOn(envelopeButton(*panel, 4), 0.2);
  EXPECT_EQ(lastToast(), "今天已经领取过了，请明天再来");
}

TEST_F(LuckyEnvelopeTest, AGuestClaimsOnlyTheFirstDaysEnvelope) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  VKData()[kIsGuest] = true;
  auto panel = openLuckyPanel();
  ASSERT_NE(panel, nullptr);
  // Day 3 would be claimable for a logged-in player; for a guest the tap only adds dialog 117.
  tapOn(envelopeButton(*panel, 3), 0.3);
  EXPECT_EQ(dialogIds(), (std::vector<int>{1051, 117}));
  EXPECT_EQ(claimsSent(), 0u);
}

TEST_F(LuckyEnvelopeTest, TheCountdownStopsOnceTheSignInHasEnded) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  auto panel = openLuckyPanel();
  ASSERT_NE(panel, nullptr);
  const std::string running = panel->getCountdownLabel()->getString();
  // rfind with start position 0 can match only at the beginning, so this tests for the prefix. The
  // next check makes sure that some time follows it.
  EXPECT_EQ(running.rfind(ShouQiHongBaoPanel::kCountdownPrefix, 0), 0u) << running;
  EXPECT_GT(running.size(), std::string(ShouQiHongBaoPanel::kCountdownPrefix).size());
  const std::int64_t now = VKTime::GetCurrentTime();
  // From day 3, nine days ahead lies beyond the seven days of the sign-in.
  VKTime::SynTime(now + 9 * VKTime::kSecondsPerDay);
  frames(1.2);
  EXPECT_EQ(panel->getCountdownLabel()->getString(), ShouQiHongBaoPanel::kExpiredText);
  // Putting the clock back shows that the countdown has really stopped: one still running would
  // write a remaining time again within these two seconds. It also undoes the change of the clock.
  VKTime::SynTime(now);
  frames(2.2);
  EXPECT_EQ(panel->getCountdownLabel()->getString(), ShouQiHongBaoPanel::kExpiredText);
}

// A double day shows the drawn amount, half of what was received.
TEST_F(LuckyEnvelopeTest, TheOpeningShowsTheAmountHalvedOnADoubleDay) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  struct Case {
    bool isDouble;
    const char* shown;
  };
  // Both cases receive 688 fen. On a double day 688 / 2 = 344 is shown as 3.44元, otherwise the
  // full 6.88元.
  for (const Case& c : {Case{true, "3.44元"}, Case{false, "6.88元"}}) {
    SCOPED_TRACE(c.shown);
    HongBaoAlertOpeners(alerts()).showShouQiHongBaoAnimAlertLayer(pf::Table{{"money", 688}, {"isDouble", c.isDouble}});
    frames(1.0);
    auto anim = open<ShouQiHongBaoAnimAlertLayer>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->getResultText(), c.shown);
    EXPECT_EQ(anim->getPlaying(), "animation2");
    if (c.isDouble) testsupport::screenshot("red_envelope_opening");
    // Without a fly target it closes itself at the end of the opening.
    frames(3.5);
    EXPECT_EQ(open<ShouQiHongBaoAnimAlertLayer>(), nullptr);
  }
}

// With a fly target the opened envelope flies there once the opening ends, or at a tap outside once
// that is allowed; the close callback runs after the dialog closed.
TEST_F(LuckyEnvelopeTest, AnEnvelopeWithAFlyTargetFliesThereAndThenRunsTheCallback) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  for (bool tapOutside : {false, true}) {
    SCOPED_TRACE(tapOutside);
    HongBaoAlertOpeners(alerts()).showShouQiHongBaoAnimAlertLayer(
        pf::Table{{"money", 100}, {"isDouble", false}, {"flyPos", {{"x", 100}, {"y", 60}}}});
    frames(0.1);
    auto anim = open<ShouQiHongBaoAnimAlertLayer>();
    ASSERT_NE(anim, nullptr);
    int calls = 0;
    // The callback refers to a local counter, so the round must not end before it has run; the
    // wait below sees to that.
    anim->setCloseCallBack([&calls] { ++calls; });
    frames(1.0);
    EXPECT_FALSE(anim->isOutsideAllowed()) << "not before 1.5 s into the opening";
    // The first look comes about 1.1 s after the layer was shown and this one about 2.1 s after,
    // on either side of the moment when outside taps are allowed.
    frames(1.0);
    ASSERT_TRUE(anim->isOutsideAllowed());
    if (tapOutside) {
      testsupport::tapAt(pf::Vec2(20, 20));
      frames(0.1);
      // The outside tap cuts the opening short and starts the flight. In the other round nothing
      // is touched, and the flight follows by itself.
      EXPECT_EQ(anim->getPlaying(), "animation3");
    }
    ASSERT_TRUE(framesUntil([&] { return calls > 0; }, 64 * 6));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(open<ShouQiHongBaoAnimAlertLayer>(), nullptr);
  }
}

TEST_F(LuckyEnvelopeTest, TheClosedEnvelopeClaimsOnceAndAFailedClaimLetsTheTouchTryAgain) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  VKData()[kIsGuest] = false;
  State taken = dayThree();
  // The bits of days 1 and 3 are set.
  taken.redSignStatus = 0b101;  // the server already counts today as taken: the claim fails
  signIn->setState(kOwn, taken);
  // Only the client is told that today is still open, so it offers an envelope that the server
  // will refuse.
  gMgr().getSignManager()->updateSignInfo(testsupport::LoopbackSignIn::toTable(dayThree()));
  // Without a money field the layer starts closed, playing animation1.
  HongBaoAlertOpeners(alerts()).showShouQiHongBaoAnimAlertLayer(pf::Table{{"isDouble", false}});
  frames(1.0);
  auto anim = open<ShouQiHongBaoAnimAlertLayer>();
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->getPlaying(), "animation1");
  ASSERT_TRUE(anim->isEnvelopeTouchable());
  testsupport::screenshot("red_envelope_closed");
  tapOn(*anim->getEnvelope(), 0.05);
  tapOn(*anim->getEnvelope(), 0.05);
  EXPECT_EQ(claimsSent(), 1u) << "a claim in flight is not sent again";
  // The envelope becomes touchable again only when the refusal has arrived, which is what makes
  // the second attempt possible.
  ASSERT_TRUE(framesUntil([&] { return anim->isEnvelopeTouchable(); }));
  // With the server's state put right, the same layer can claim without being opened again: 88 fen
  // shows as 0.88元, and the total of claims rises to 2.
  signIn->setState(kOwn, dayThree());
  tapOn(*anim->getEnvelope(), 0.05);
  ASSERT_TRUE(framesUntil([&] { return anim->getPlaying() == "animation2"; }));
  EXPECT_EQ(anim->getResultText(), "0.88元");
  EXPECT_EQ(claimsSent(), 2u);
}

}  // namespace
}  // namespace mj::fixture
