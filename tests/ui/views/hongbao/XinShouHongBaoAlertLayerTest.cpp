/*
 * Drives the red-envelope dialog from a plain logged-in screen and checks its buttons, the dialogs
 * stacked over it, its tabs and the two dialogs that open by themselves. Each case first puts the
 * player's state in place (balance, sign-in state, flags in the shared VKData table), then opens
 * the dialog, taps, and reads the open alerts by id. The flags outlive a dialog, so the ones a
 * case depends on are set before opening. Cases that open several dialogs close all alerts in
 * between, or the ids of one would show up in the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/models/sign/SignManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "support/Tap.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/hongbao/HongBaoDialogFixture.h"
#include "ui/views/hongbao/HongBaoInfoNode.h"

namespace mj::fixture {
namespace {

using State = testsupport::LoopbackSignIn::State;

class RedEnvelopeDialogTest : public HongBaoDialogFixture {
 protected:
  // Which of the strip's buttons show: withdraw alone, or buy pack with withdraw now.
  static std::string buttonsOf(const HongBaoInfoNode& strip) {
    // The names are joined in a fixed order, each with a space after it, so the expected strings
    // in the table must keep both the order and the last space.
    std::string shown;
    if (strip.getWithdrawButton()->isVisible()) shown += "红包提现 ";
    if (strip.getBuyButton()->isVisible()) shown += "购买礼包 ";
    if (strip.getWithdrawNowButton()->isVisible()) shown += "立即提现 ";
    return shown;
  }
  // Lets one table mix balances: with the sign-in closed, the tap lands on withdraw now at 999 fen
  // and on the plain withdraw button at 1000.
  static VKButton& shownWithdraw(const HongBaoInfoNode& strip) {
    return strip.getWithdrawButton()->isVisible() ? *strip.getWithdrawButton() : *strip.getWithdrawNowButton();
  }
  void closeAll() {
    alerts().popAllAlertLayer(true);
    frames(0.5);
  }
};

TEST_F(RedEnvelopeDialogTest, TheStripOffersThePackOnlyFromOneToUnderTenYuanWhileTheSignInIsClosed) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  VKData()[HongBaoInfoNode::kAutoOfferKey] = true;  // the pack offer's own opening is another case
  struct Case {
    long long fen;
    bool signOpen;
    const char* label;
    const char* buttons;
  };
  // The balance is in fen, the label in yuan without trailing zeros: 1230 reads 12.3元 and 100
  // reads 1元. The pairs 99/100 and 999/1000 pin both ends of the offer's range; 500 lies inside
  // it, but there the open sign-in keeps the pack away.
  const Case cases[] = {
      {99, false, "累计<div fontcolor=#fff000>0.99元</div>", "红包提现 "},
      {100, false, "累计<div fontcolor=#fff000>1元</div>", "购买礼包 立即提现 "},
      {999, false, "累计<div fontcolor=#fff000>9.99元</div>", "购买礼包 立即提现 "},
      {1000, false, "累计<div fontcolor=#fff000>10元</div>", "红包提现 "},
      {1230, false, "累计<div fontcolor=#fff000>12.3元</div>", "红包提现 "},
      {500, true, "累计<div fontcolor=#fff000>5元</div>", "红包提现 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fen);
    State sign;
    sign.redSignOpen = c.signOpen;
    sign.todaySignDay = 3;
    sign.redSignNowDay = 3;
    setSign(sign);
    setBalance(c.fen);
    auto dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getInfoNode()->getMoneyLabel()->getString(), c.label);
    EXPECT_EQ(buttonsOf(*dialog->getInfoNode()), c.buttons);
    closeAll();
  }
}

TEST_F(RedEnvelopeDialogTest, WithdrawingAsksForMoreTheCodeOrWeChatByTheBalanceAndTheBinding) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  VKData()[HongBaoInfoNode::kAutoOfferKey] = true;
  struct Case {
    const char* name;
    long long fen;
    bool guest, bound, weChat;
    std::vector<int> dialogs;  // opened over the red-envelope dialog
    std::vector<std::string> copied, opened, toasts;
  };
  // The rows also fix which condition wins. The first player is unbound too, yet gets only 110 and
  // nothing copied, so the balance comes before the binding. The guest is bound and has WeChat,
  // yet gets only 116, so being a guest comes before both.
  const Case cases[] = {
      {"under ten yuan", 999, false, false, true, {110}, {}, {}, {}},
      {"unbound", 1000, false, false, true, {111}, {"8866"}, {}, {}},
      {"bound", 1000, false, true, true, {}, {}, {"weixin://"}, {}},
      {"bound without WeChat", 1500, false, true, false, {}, {}, {}, {"请先安装微信应用"}},
      {"a guest", 1500, true, true, true, {116}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VKData()[kIsGuest] = c.guest;
    // Marked as already given, so that a 116 in the guest's row comes from the tap and not from
    // the opening.
    VKData()[XinShouHongBaoAlertLayer::kGuestNoticeKey] = true;
    testsupport::LoopbackRedEnvelopes::Account account;
    account.red = c.fen;
    account.bindWx = c.bound;
    envelopes->setAccount(kOwn, account);
    bridge->weChat = c.weChat;
    // Emptied each round, so that the comparisons below see only what this tap caused.
    bridge->copied.clear();
    opening->opened.clear();
    auto dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    tapOn(shownWithdraw(*dialog->getInfoNode()), 0.3);
    // Ids are compared in stacking order with the dialog itself at the bottom: {110} becomes
    // {1051, 110}.
    std::vector<int> expected{1051};
    expected.insert(expected.end(), c.dialogs.begin(), c.dialogs.end());
    EXPECT_EQ(dialogIds(), expected);
    EXPECT_EQ(bridge->copied, c.copied);
    EXPECT_EQ(opening->opened, c.opened);
    EXPECT_EQ(toasts(), c.toasts);
    closeAll();
  }
}

TEST_F(RedEnvelopeDialogTest, TheTooLittleDialogsRightButtonTurnsTheDialogToTheRebateTab) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  VKData()[HongBaoInfoNode::kAutoOfferKey] = true;
  VKData()[kIsGuest] = false;
  setBalance(999);
  // Starting on tid 3 makes the selected tab 2 at the end a real change, brought about by the
  // button.
  auto dialog = openDialog(pf::Table{{"tid", 3}});
  ASSERT_NE(dialog, nullptr);
  tapOn(*dialog->getInfoNode()->getWithdrawNowButton(), 0.3);
  // The dialog opened last is at the back of the array. If the tap opened another type, the cast
  // gives null and the assert ends the test.
  auto tooLittle = std::dynamic_pointer_cast<NormalAlertLayer>(alerts().getAlertArr().back());
  ASSERT_NE(tooLittle, nullptr);
  ASSERT_NE(tooLittle->getRightButton(), nullptr);
  tapOn(*tooLittle->getRightButton(), 0.5);
  EXPECT_EQ(dialog->getTabMenu()->getSelectedTabId(), 2);
  EXPECT_EQ(dialogIds(), std::vector<int>{1051});
}

// The pack offer opens by itself half a second after the balance shows it, once until the key is
// cleared at the change of day.
TEST_F(RedEnvelopeDialogTest, TheRecycleOfferOpensByItselfOnceADay) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  VKData()[HongBaoInfoNode::kAutoOfferKey] = false;
  // 301 fen lies between 1 and 10 yuan, the range in which the strip offers the pack.
  setBalance(301);
  ASSERT_NE(openDialog(), nullptr);
  EXPECT_EQ(dialogIds(), (std::vector<int>{1051, 1052}));
  closeAll();
  // The flag is not touched between the openings, so it is the first offer that keeps the second
  // one from coming.
  ASSERT_NE(openDialog(), nullptr);
  EXPECT_EQ(dialogIds(), std::vector<int>{1051});
}

// The day-7 envelope taken in this run: the first dialog after it still offers the lucky tab, and
// its tab column holds every panel it built, the lucky one selected; the next dialog has neither.
TEST_F(RedEnvelopeDialogTest, TheTabsAndThePanelsComeFromOneListWhenTheLastEnvelopeIsTaken) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  VKData()[HongBaoInfoNode::kAutoOfferKey] = true;
  State sign;
  sign.redSignOpen = true;
  sign.todaySignDay = 7;
  sign.redSignNowDay = 7;
  sign.redSignStatus = 0x3f;  // days 1 to 6
  setSign(sign);
  auto signs = gMgr().getSignManager();
  signs->setTodayIsSigned(true);  // today's envelope claimed in this run
  // One bit a day from the lowest up: 0x3f has bits 0 to 5, and 0x7f adds bit 6 for day 7.
  signs->setRedSignStatus(0x7f);
  auto tabsOf = [](const XinShouHongBaoAlertLayer& dialog) {
    std::vector<long long> tids;
    for (const auto& cell : dialog.getTabMenu()->getCellList()) tids.push_back(pf::TableReader::fieldOr(cell->getData(), "tid", 0LL));
    return tids;
  };
  auto first = openDialog();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(tabsOf(*first), (std::vector<long long>{1, 2, 3}));
  // The selected id comes from the tab column and the tid from the shown panel, so this catches
  // the two drifting apart even when the list of tabs is right.
  EXPECT_EQ(first->getTabMenu()->getSelectedTabId(), pf::TableReader::fieldAs<long long>(first->getCurrPanel()->getTabData(), "tid"));
  closeAll();
  auto next = openDialog();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(tabsOf(*next), (std::vector<long long>{2, 3}));
}

TEST_F(RedEnvelopeDialogTest, AGuestOnTheFirstDayHearsOnceThatWithdrawingNeedsALogin) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  VKData()[HongBaoInfoNode::kAutoOfferKey] = true;
  VKData()[kIsGuest] = true;
  VKData()[XinShouHongBaoAlertLayer::kGuestNoticeKey] = false;
  State sign;
  sign.redSignOpen = true;
  setSign(sign);
  ASSERT_NE(openDialog(), nullptr);
  // 116 is the dialog a guest also gets on tapping withdraw; here it comes without a tap, over the
  // dialog just opened.
  EXPECT_EQ(dialogIds(), (std::vector<int>{1051, 116}));
  closeAll();
  ASSERT_NE(openDialog(), nullptr);
  EXPECT_EQ(dialogIds(), std::vector<int>{1051});
}

}  // namespace
}  // namespace mj::fixture
