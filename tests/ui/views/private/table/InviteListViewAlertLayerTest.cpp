/*
 * Opens the invite list dialog through the alert factory and checks its rows, its empty state and
 * its two share buttons. The fixture installs a recording controller before a dialog opens, so a
 * tap on a row or share button comes back as a string in calls. The share switches travel from the
 * online parameters into a cache that outlives a single dialog, which is why the fixture drops
 * that cache around the tests. Row locks and the closing animation are measured by stepping time,
 * so the step lengths are part of what is checked.
 */
#include "ui/views/private/table/InviteListViewAlertLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "services/configs/AlertIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/utils/OnlineParamManager.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "ui/views/private/PrivateDialogFixture.h"

namespace mj {
namespace {

using testprivate::PrivateDialogFixture;
using testsupport::tap;
using testsupport::tapAt;
using Players = InviteListViewAlertLayer::Players;

// The table's controller as the invite list sees it: each call with the row's uid and whether the
// row was unlocked while the controller looked at it.
struct RecordingInviter : InviteListViewTarget {
  std::vector<std::string> calls;
  // The lock is read while the callback runs. A first tap records "unlocked" although the row is
  // locked once the tap is over, so the row locks itself after this point.
  void inviteListViewInvitedOnClicked(InviteListViewAlertLayer& dialog, InviteListViewCell& row) override {
    calls.push_back("invite " + std::to_string(row.getUid()) + (row.getEnabled() ? " unlocked" : " locked") +
                    " direction " + std::to_string(dialog.getDirection()));
  }
  void privateTableQQShareClicked(InviteListViewAlertLayer&) override { calls.push_back("qq"); }
  void privateTableWXShareClicked(InviteListViewAlertLayer&) override { calls.push_back("wx"); }
};

class InviteListViewAlertLayerTest : public PrivateDialogFixture {
 protected:
  // Both share ways start off, so a test that wants a button has to ask for it before it opens the
  // dialog.
  void SetUp() override {
    PrivateDialogFixture::SetUp();
    inviter_ = std::make_shared<RecordingInviter>();
    alerts().setController(inviter_);
    setShareWays(false, false);
  }
  void TearDown() override {
    // The cached switches would otherwise stay for a test of another fixture that opens the list
    // in the same process.
    InviteListViewAlertLayer::resetShareSwitches();
    PrivateDialogFixture::TearDown();
  }
  // The switches are version lists: "0" is on for every version, "-1" for none.
  static void setShareWays(bool qq, bool wx) {
    // Clearing the manager first keeps parameters of an earlier call from mixing with the new
    // ones. setShareWays(true, false), for example, saves "0" for QQ and "-1" for WeChat.
    gMgr().clearManager(kOnlineParamManagerPath);
    gMgr().getOnlineParamManager()->saveParams(1, {{kConfigShareOpenQQ, {{"0", qq ? "0" : "-1"}}},
                                                   {kConfigShareOpenWX, {{"0", wx ? "0" : "-1"}}}});
    // Has to follow the save: a dialog opened with the old cache would ignore the parameters just
    // written.
    InviteListViewAlertLayer::resetShareSwitches();
  }
  // Goes through the factory rather than create(), so the parameter names and the dialog's
  // registration are covered too. The result is null if the factory hands back another type, and
  // the 0.3 s lets the opening run before a test taps.
  InviteListViewAlertLayerPtr open(const pf::Table& list, int direction = 0) {
    auto dialog = std::dynamic_pointer_cast<InviteListViewAlertLayer>(
        alerts().showInviteListViewAlertLayer({{"cardFriendList", list}, {"direction", direction}}));
    step(0.3f);
    return dialog;
  }
  // Sends the fields through PrivatePlayerData and back, so the list has the shape of real
  // records. The sex follows the uid: 11 gives 1, 12 gives 0.
  static pf::Table player(int uid, const std::string& nickname, bool atroom) {
    return PrivatePlayerData::create(
               pf::Table{{"uid", uid}, {"nickname", nickname}, {"online", true}, {"atroom", atroom}, {"sex", uid % 2}})
        ->totable();
  }
  // A list that yields no records becomes an empty one, not a missing one.
  static Players players(const pf::Table& list) {
    return DataBase::createDataArrWithList<PrivatePlayerData>(list).value_or(Players{});
  }
  static InviteListViewCellPtr row(InviteListViewAlertLayer& dialog, std::size_t index) {
    return std::dynamic_pointer_cast<InviteListViewCell>(dialog.getTableView()->cellAtIndex(index));
  }
  // A null node counts as not shown, because the tip and the share buttons are made only when they
  // are needed.
  static bool shown(const pf::NodePtr& node) { return node && node->isVisible(); }

  std::shared_ptr<RecordingInviter> inviter_;
};

TEST_F(InviteListViewAlertLayerTest, TheFactoryOpensTheListForTheSeatItIsAskedFor) {
  auto dialog = open(pf::Table::array({player(11, "老王", false), player(12, "小李", true)}), 2);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(isOpen(dialog));
  EXPECT_EQ(dialog->getId(), AlertId::kPrivateInviteList);
  EXPECT_EQ(alerts().getAlertLayerWithId(AlertId::kPrivateInviteList), dialog);
  EXPECT_EQ(dialog->getDirection(), 2);
  // The friend already in the room is listed as well, and the order of the list is kept: index 1
  // is uid 12.
  ASSERT_EQ(dialog->getDataSource().size(), 2u);
  EXPECT_EQ(dialog->getDataSource()[1]->getUid(), 12);
  EXPECT_EQ(dialog->getFrameNode()->getTitleLabel()->getString(), "可邀请列表");

  // A null table, unlike the empty array used in other tests; both have to lead to the empty
  // state.
  auto absent = open(pf::Table(), 1);
  ASSERT_NE(absent, nullptr) << "no invitable list opens the empty dialog";
  EXPECT_TRUE(absent->getDataSource().empty());
  EXPECT_TRUE(shown(absent->getTipNode()));
}

TEST_F(InviteListViewAlertLayerTest, AnEmptyListShowsTheTipAndTheShareButtonsTheSwitchesAllow) {
  const struct {
    bool qq, wx;
    std::vector<std::string> calls;  // QQ tapped, then WeChat
  } cases[] = {{false, false, {}}, {true, true, {"qq", "wx"}}, {true, false, {"qq"}}, {false, true, {"wx"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("qq ") + (c.qq ? "on" : "off") + ", wx " + (c.wx ? "on" : "off"));
    setShareWays(c.qq, c.wx);
    inviter_->calls.clear();
    auto dialog = open(pf::Table::array());
    ASSERT_TRUE(shown(dialog->getTipNode()));
    EXPECT_EQ(dialog->getTableView()->getNumberOfCells(), 0u);
    // A way that is switched off has no button at all, so the pointer itself is compared and not
    // its visibility.
    ASSERT_EQ(dialog->getQQButton() != nullptr, c.qq);
    ASSERT_EQ(dialog->getWXButton() != nullptr, c.wx);
    if (!c.qq && !c.wx) testsupport::screenshot("private_invite_list_empty");
    if (c.qq && c.wx) {
      testsupport::screenshot("private_invite_list_share");
      EXPECT_LT(dialog->getQQButton()->getPositionX(), dialog->getWXButton()->getPositionX()) << "side by side";
      EXPECT_FLOAT_EQ(dialog->getQQButton()->getPositionY(), dialog->getWXButton()->getPositionY());
    }
    // True when exactly one way is on; the single button then takes the middle instead of its
    // place in the pair.
    if (c.qq != c.wx) {
      const auto& alone = c.qq ? dialog->getQQButton() : dialog->getWXButton();
      EXPECT_FLOAT_EQ(alone->getPositionX(), InviteListViewAlertLayer::kListWidth / 2) << "alone, in the middle";
    }
    // The taps keep the order of the expected calls, QQ before WeChat.
    if (c.qq) tap(*dialog->getQQButton());
    if (c.wx) tap(*dialog->getWXButton());
    EXPECT_EQ(inviter_->calls, c.calls);
    EXPECT_TRUE(isOpen(dialog)) << "sharing keeps the dialog";
    // Closed without animation and stepped once, so the next case does not open on top of this
    // dialog.
    dialog->hide(false);
    step(0.1f);
  }
}

TEST_F(InviteListViewAlertLayerTest, TheSwitchesAreReadAtTheFirstOpeningAndKeptForTheRun) {
  setShareWays(true, false);
  open(pf::Table::array())->hide(false);
  step(0.1f);
  // setShareWays would not do here, since it also drops the cache that this test relies on.
  gMgr().clearManager(kOnlineParamManagerPath);  // the parameters change; the run keeps what it read
  auto again = open(pf::Table::array());
  EXPECT_NE(again->getQQButton(), nullptr);
  EXPECT_EQ(again->getWXButton(), nullptr);
}

TEST_F(InviteListViewAlertLayerTest, AFriendWatchingHereIsSeatedAnyOtherInvitedInTheListsOrder) {
  auto dialog = open(pf::Table::array({player(21, "围观的阿强", true), player(22, "别桌的小美", false)}), 3);
  ASSERT_EQ(dialog->getTableView()->getNumberOfCells(), 2u);
  // Needs a dialog that has had rows from the start; one that was empty before keeps a hidden tip
  // node instead.
  EXPECT_EQ(dialog->getTipNode(), nullptr) << "the empty state is made only when first needed";
  const struct {
    std::size_t index;
    int uid;
    const char* name;
    bool seat;
  } rows[] = {{0, 21, "围观的阿强", true}, {1, 22, "别桌的小美", false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    auto cell = row(*dialog, r.index);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getUid(), r.uid);
    EXPECT_TRUE(cell->getEnabled());
    EXPECT_EQ(cell->getNameLabel()->getString(), r.name);
    // The atroom flag picks the button: true shows the seat button, false the invite button, and
    // the other one stays hidden.
    EXPECT_EQ(cell->getSeatButton()->isVisible(), r.seat);
    EXPECT_EQ(cell->getInviteButton()->isVisible(), !r.seat);
    // Row 0 must stand higher than row 1. Row 1 has no row below it, so it is only held above -1.
    EXPECT_GT(cell->getPositionY(), r.index == 0 ? row(*dialog, 1)->getPositionY() : -1.0f) << "filled from the top";
  }
  testsupport::screenshot("private_invite_list_rows");
  tap(*row(*dialog, 0)->getSeatButton());
  tap(*row(*dialog, 1)->getInviteButton());
  // Both buttons report through the same callback. The second call still says unlocked, so tapping
  // row 0 has not locked row 1.
  EXPECT_EQ(inviter_->calls,
            (std::vector<std::string>{"invite 21 unlocked direction 3", "invite 22 unlocked direction 3"}));
  EXPECT_TRUE(isOpen(dialog));
}

TEST_F(InviteListViewAlertLayerTest, ARowBeforeItsDataShowsThePlaceholderName) {
  auto cell = InviteListViewCell::create();
  EXPECT_EQ(cell->getNameLabel()->getString(), "我是一个高端玩家");
  // A null record is accepted and leaves the placeholder name and the uid 0 as they were.
  cell->resetData(nullptr);
  EXPECT_EQ(cell->getNameLabel()->getString(), "我是一个高端玩家");
  EXPECT_EQ(cell->getUid(), 0);
  EXPECT_NE(cell->getSeatButton()->isVisible(), cell->getInviteButton()->isVisible()) << "exactly one button";
}

// The first tap starts the lock, the second comes at 3.0 s, and the check at 5.1 s finds the row
// free. Had the second tap restarted the lock, it would last until 8 s.
TEST_F(InviteListViewAlertLayerTest, ATappedRowLocksForFiveSecondsAndALockedTapDoesNotRestartIt) {
  auto dialog = open(pf::Table::array({player(31, "阿珍", false)}));
  auto cell = row(*dialog, 0);
  tap(*cell->getInviteButton());
  EXPECT_FALSE(cell->getEnabled());
  step(3.0f);
  tap(*cell->getInviteButton());
  EXPECT_EQ(inviter_->calls, (std::vector<std::string>{"invite 31 unlocked direction 0", "invite 31 locked direction 0"}))
      << "the controller hears the locked tap and refuses it";
  step(2.1f);
  EXPECT_TRUE(cell->getEnabled()) << "5 s after the first tap, not after the second";
  tap(*cell->getInviteButton());
  EXPECT_EQ(inviter_->calls.back(), "invite 31 unlocked direction 0");
}

// The old lock would end at 5 s. The refill and the new tap come at 4 s, so the new lock runs to 9
// s: at 5.5 s the row must still be locked, at 9.5 s free.
TEST_F(InviteListViewAlertLayerTest, ARefillUnlocksEveryRowAndAnOldLockDoesNotOutliveIt) {
  auto dialog = open(pf::Table::array({player(41, "甲", false), player(42, "乙", false)}));
  tap(*row(*dialog, 0)->getInviteButton());
  step(4.0f);
  dialog->reloadListView(players(pf::Table::array({player(41, "甲", false), player(42, "乙", false)})));
  // Looked up again after the refill, so the checks hold whichever cell now stands at index 0.
  auto first = row(*dialog, 0);
  EXPECT_TRUE(first->getEnabled()) << "a refill unlocks at once";
  tap(*first->getInviteButton());
  step(1.5f);
  EXPECT_FALSE(first->getEnabled()) << "the lock from before the refill must not free the new one early";
  step(4.0f);
  EXPECT_TRUE(first->getEnabled());
}

TEST_F(InviteListViewAlertLayerTest, ARefillShowsFriendsWhoBecameInvitableAndTheTipWhenNoneAreLeft) {
  setShareWays(true, true);
  auto dialog = open(pf::Table());
  ASSERT_TRUE(shown(dialog->getTipNode()));

  // The tip and buttons already exist from the empty opening, so this refill has to hide them as
  // well as add the row.
  dialog->reloadListView(players(pf::Table::array({player(51, "刚上线的老刘", false)})));
  EXPECT_FALSE(shown(dialog->getTipNode()));
  EXPECT_FALSE(shown(dialog->getQQButton()));
  EXPECT_FALSE(shown(dialog->getWXButton()));
  ASSERT_EQ(dialog->getTableView()->getNumberOfCells(), 1u);
  EXPECT_EQ(row(*dialog, 0)->getUid(), 51);
  step(0.1f);
  testsupport::screenshot("private_invite_list_refilled");

  // No list at all is treated like an empty one and brings the hidden tip and buttons back.
  dialog->reloadListView(std::nullopt);
  EXPECT_TRUE(shown(dialog->getTipNode()));
  EXPECT_TRUE(shown(dialog->getQQButton()));
  EXPECT_TRUE(shown(dialog->getWXButton()));
  EXPECT_EQ(dialog->getTableView()->getNumberOfCells(), 0u);
}

// A dialog counts as closed as soon as closing starts, while its node may stay in the scene for
// the shrink. At 0.05 s an animated close still has its parent, and by 0.25 s it is gone in all
// three cases.
TEST_F(InviteListViewAlertLayerTest, TheCloseButtonClosesAtOnceTheBackKeyAndAnOutsideTapAsDialogsDo) {
  const struct {
    const char* what;
    std::function<void(InviteListViewAlertLayer&)> act;
    bool animated;
  } cases[] = {
      {"close button", [](InviteListViewAlertLayer& dialog) { tap(*dialog.getFrameNode()->getCloseNode()); }, false},
      {"back key", [this](InviteListViewAlertLayer&) { alerts().backKeyOnClicked(); }, true},
      {"outside", [](InviteListViewAlertLayer&) { tapAt(pf::Vec2(5, 5)); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto dialog = open(pf::Table::array({player(61, "阿明", false)}));
    // The point is relative to the dialog's root node, so it lands inside wherever the dialog
    // stands.
    tapAt(*dialog->getRootNode(), pf::Vec2(60, 30));
    EXPECT_TRUE(isOpen(dialog)) << "a tap inside keeps it";
    c.act(*dialog);
    EXPECT_FALSE(isOpen(dialog));
    step(0.05f);
    EXPECT_EQ(dialog->getParent() != nullptr, c.animated) << "only the close button skips the shrink";
    step(0.2f);
    EXPECT_EQ(dialog->getParent(), nullptr);
  }
}

}  // namespace
}  // namespace mj
