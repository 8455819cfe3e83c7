// The private table's desk by room status and role, its restores and its re-entry, against the
// loopback private-room service over the real socket.
#include <gtest/gtest.h>

#include "services/configs/AlertIdConfig.h"
#include "services/network/ProtoConfig.h"
#include "ui/controllers/PrivateTableFixture.h"

namespace mj::fixture {
namespace {

// Enters a loopback room as host, seated player or onlooker, feeds room statuses to the table
// controller and reads back what is visible, which dialogs are open and how many requests went
// out. Many statuses are set by hand through changeState, while the confirm and re-entry cases
// also take theirs from the service's answers. The cases that go through several roles leave the
// table before entering as the next one, because the running client and its managers are shared
// within a case. Request counts are judged against a count read before the step, so traffic from
// entering the room does not disturb them.
enum class Role { kHost, kSeated, kWatch };
// changeState and getRoomStatus deal in plain ints, which lets the kReentering mark travel through
// the same calls as a room status.
constexpr int st(PrivateRoomStatus status) { return static_cast<int>(status); }
using S = PrivateRoomStatus;

class PrivateTableDeskTest : public PrivateTableFixture {
 protected:
  // The host role opens the own room; the other two go to the room of kHost and differ only in the
  // position asked for. A fatal assertion inside enterTable returns from that helper alone, so
  // callers wrap this in ASSERT_NO_FATAL_FAILURE to stop the test as well.
  void enterAs(Role role) {
    if (role == Role::kHost) return enterTable(kOwn);
    enterTable(kHost, role == Role::kSeated ? kOwnSeat : kWatch);
  }
  std::size_t restores() const { return sent(REQUEST_SEAT_RESTORE); }
};

// What a drawing shows: the one centre button named ("" none), the tip label with its text, the
// pause panel with or without "结束本轮"; every other desk control is hidden.
struct DeskCase {
  Role role;
  S status;
  std::string button;
  // nullopt means the label is hidden, while an empty string means it is visible without text, as
  // in play.
  std::optional<std::string> tip;
  std::optional<bool> pauseWithFinish;
};

TEST_F(PrivateTableDeskTest, EachStatusDrawsTheDeskOfTheRole) {
  const auto none = std::nullopt;
  // Seven statuses for each of three roles, 21 rows in all. The onlooker's pause rows differ:
  // kPause gives a tip instead of the panel, kRoundOverPause gives neither.
  const DeskCase cases[] = {
      {Role::kHost, S::kWait, "invite", none, none},
      {Role::kSeated, S::kWait, "offDesk", "等待其他人进桌", none},
      {Role::kWatch, S::kWait, "", none, none},
      {Role::kHost, S::kSetting, "start", "", none},
      {Role::kSeated, S::kSetting, "", "房主正在设定牌局", none},
      {Role::kWatch, S::kSetting, "", "房主正在设定牌局", none},
      {Role::kHost, S::kComfirm, "", "牌局已设定，等待其他人确定", none},
      {Role::kSeated, S::kComfirm, "", "牌局已设定，请查看设定", none},
      {Role::kWatch, S::kComfirm, "", "等待其他人确认牌局", none},
      {Role::kHost, S::kPlay, "", "", none},
      {Role::kSeated, S::kPlay, "", "", none},
      {Role::kWatch, S::kPlay, "", "", none},
      {Role::kHost, S::kPause, "", none, true},
      {Role::kSeated, S::kPause, "", none, false},
      {Role::kWatch, S::kPause, "", "牌局暂停中", none},
      {Role::kHost, S::kRoundOver, "continue", none, none},
      {Role::kSeated, S::kRoundOver, "continue", none, none},
      {Role::kWatch, S::kRoundOver, "", none, none},
      {Role::kHost, S::kRoundOverPause, "", none, true},
      {Role::kSeated, S::kRoundOverPause, "", none, false},
      {Role::kWatch, S::kRoundOverPause, "", none, none},
  };
  // The role is the outer loop so that the room is entered three times and not once for each row.
  for (const Role role : {Role::kHost, Role::kSeated, Role::kWatch}) {
    ASSERT_NO_FATAL_FAILURE(enterAs(role));
    for (const DeskCase& c : cases) {
      if (c.role != role) continue;
      SCOPED_TRACE(testing::Message() << "role " << static_cast<int>(role) << " status " << st(c.status));
      // Something the drawing must hide.
      ui().getInviteButton()->setVisible(true);
      // The mark makes the next status count as new. Without it the first row could match the
      // status already drawn on entry, nothing would be drawn and the invite button shown above
      // would stay.
      table()->changeState(PrivateTableController::kReentering);
      table()->changeState(st(c.status));
      frames(0.05);
      // Each button is compared by its name in the row, so an empty name expects all four to be
      // hidden.
      EXPECT_EQ(shown(ui().getInviteButton()), c.button == "invite");
      EXPECT_EQ(shown(ui().getOffDeskButton()), c.button == "offDesk");
      EXPECT_EQ(shown(ui().getTurnStartButton()), c.button == "start");
      EXPECT_EQ(shown(ui().getContinueButton()), c.button == "continue");
      EXPECT_EQ(shown(ui().getDeskTipLabel()), c.tip.has_value());
      // tipText also gives an empty string for a null label, so it is the visibility check above
      // that tells an empty tip from no tip.
      if (c.tip) {
        EXPECT_EQ(tipText(), *c.tip);
      }
      const auto& pause = ui().getPauseLayer();
      EXPECT_EQ(shown(pause), c.pauseWithFinish.has_value());
      if (c.pauseWithFinish) {
        EXPECT_TRUE(shown(pause->getContinueButton()));
        EXPECT_EQ(shown(pause->getFinishButton()), *c.pauseWithFinish);
      }
      // The record button is the onlooker's to miss in play and pause only.
      if (c.status == S::kPlay || c.status == S::kPause) {
        EXPECT_EQ(shown(ui().getRecordButton()), role != Role::kWatch);
      }
    }
    ASSERT_NO_FATAL_FAILURE(leaveTable());
  }
}

TEST_F(PrivateTableDeskTest, ASeatedPlayerConfirmsTheHostsSettingsInItsDialog) {
  // The scripted host has to be in his room before he can set a series. enterTable then finds that
  // he has a position and does not enter him a second time.
  ASSERT_NO_FATAL_FAILURE(scriptedEnter(kHost, kHost));
  ASSERT_EQ(service->setSeries(kHost, 4, 4021), 200);
  ASSERT_NO_FATAL_FAILURE(enterAs(Role::kSeated));
  // The series was set before the client came in, so the first status it draws is already kComfirm
  // and the dialog is open without any further push.
  EXPECT_EQ(table()->getRoomStatus(), st(S::kComfirm));
  EXPECT_EQ(tableDialogs(), std::vector<int>{AlertId::kPrivateGameSettingConfirm});
  // Without the host's settings the defaults are asked for; their answer opens the dialog.
  table()->getAlertRootLayer()->popAllAlertLayer(true);
  // An empty table stands for settings that have not arrived, which sends the drawing down the
  // path that asks for the defaults.
  gMgr().getPrivateManager()->setSettingGameInfo(pf::Table());
  const std::size_t asked = sent(REQUEST_PRIVATE_GET_DEFAULT_SETTING_INFO);
  // The force is needed because kComfirm is the status already shown.
  table()->changeState(st(S::kComfirm), true);
  EXPECT_TRUE(tableDialogs().empty());
  ASSERT_TRUE(framesUntil([&] { return !tableDialogs().empty(); }));
  EXPECT_EQ(sent(REQUEST_PRIVATE_GET_DEFAULT_SETTING_INFO), asked + 1);
  EXPECT_EQ(tableDialogs(), std::vector<int>{AlertId::kPrivateGameSettingConfirm});
}

TEST_F(PrivateTableDeskTest, TheStatusShownDrawsNothingAgainUntilTheReentryMarkOrAForce) {
  ASSERT_NO_FATAL_FAILURE(enterAs(Role::kSeated));
  table()->changeState(st(S::kRoundOver));
  ASSERT_TRUE(shown(ui().getContinueButton()));
  // Hiding the button by hand is the probe used throughout this case: only a real drawing brings
  // it back, so its visibility tells whether one took place.
  ui().getContinueButton()->setVisible(false);
  table()->changeState(st(S::kRoundOver));
  EXPECT_FALSE(shown(ui().getContinueButton())) << "a repeated status draws nothing";
  table()->changeState(PrivateTableController::kReentering);
  EXPECT_FALSE(shown(ui().getContinueButton()));
  EXPECT_FALSE(shown(ui().getDeskTipLabel()));
  table()->changeState(st(S::kRoundOver));
  EXPECT_TRUE(shown(ui().getContinueButton())) << "-1 then the same status draws in full";
  ui().getContinueButton()->setVisible(false);
  table()->changeState(st(S::kRoundOver), true);
  EXPECT_TRUE(shown(ui().getContinueButton())) << "forced";
  // A player already ready gets no continue button.
  gMgr().getPrivateManager()->setPlayerReady(kOwn, true);
  // The status has not changed, so only a forced drawing takes the new readiness into account.
  table()->changeState(st(S::kRoundOver), true);
  EXPECT_FALSE(shown(ui().getContinueButton()));
}

// ---- restores ----

TEST_F(PrivateTableDeskTest, PlayRestoresTheOnlookerEveryTimeAndTheSeatedOnlyWhenFlagged) {
  struct Case {
    Role role;
    bool flagged;
    std::size_t restores;
  };
  // A flagged seated player is expected to send 1 restore at the first drawing and 0 at the
  // second; the onlooker sends 1 at both without the flag.
  const Case cases[] = {{Role::kSeated, false, 0}, {Role::kSeated, true, 1}, {Role::kHost, true, 1}, {Role::kWatch, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "role " << static_cast<int>(c.role) << (c.flagged ? " flagged" : ""));
    ASSERT_NO_FATAL_FAILURE(enterAs(c.role));
    auto rooms = gMgr().getPrivateManager();
    for (int drawing = 0; drawing < 2; ++drawing) {
      // Set before each drawing, and true at most for the first, so the second one shows what
      // happens once the flag is gone.
      rooms->setRestroe(c.flagged && drawing == 0);
      const std::size_t before = restores();
      table()->changeState(st(S::kPlay), true);
      frames(0.5);
      // The flag is used up by the first drawing; the onlooker asks at every one.
      const std::size_t expected = drawing == 0 || c.role == Role::kWatch ? c.restores : 0;
      EXPECT_EQ(restores() - before, expected) << "drawing " << drawing;
      EXPECT_FALSE(rooms->getRestroe());
    }
    ASSERT_NO_FATAL_FAILURE(leaveTable());
  }
}

TEST_F(PrivateTableDeskTest, PauseRestoresEveryRoleAndReloadsTheTableASecondLater) {
  for (const Role role : {Role::kHost, Role::kSeated, Role::kWatch}) {
    SCOPED_TRACE(static_cast<int>(role));
    ASSERT_NO_FATAL_FAILURE(enterAs(role));
    // Outlasts a one-second delay begun on entry, so that a reload left over from it is not taken
    // for the one under test.
    frames(1.2);
    const std::size_t before = restores();
    const int reloads = table()->getTableRootLayer()->getImmediateReloadCount();
    table()->changeState(st(S::kPause), true);
    frames(0.1);
    EXPECT_EQ(restores() - before, 1u);
    frames(0.8);
    // The status is set at 0 s, the restore is counted at 0.1 s, this count is read at 0.9 s and
    // the next at 1.1 s. The delayed reload must fall between the last two.
    const int early = table()->getTableRootLayer()->getImmediateReloadCount();
    frames(0.2);
    EXPECT_GT(table()->getTableRootLayer()->getImmediateReloadCount(), early) << "the reload 1 s later";
    // Reloads within the first second are allowed, so the early count only must not be lower than
    // the starting one.
    EXPECT_GE(early, reloads);
    ASSERT_NO_FATAL_FAILURE(leaveTable());
  }
}

TEST_F(PrivateTableDeskTest, TheHandViewOfferShowsTwoSecondsAfterPlayWithThreeRefusalsNeverWithFour) {
  ASSERT_NO_FATAL_FAILURE(enterAs(Role::kWatch));
  auto rooms = gMgr().getPrivateManager();
  for (const int refusals : {3, 4}) {
    SCOPED_TRACE(refusals);
    std::vector<int> refusers;
    for (int i = 0; i < refusals; ++i) refusers.push_back(kFriend1 + i);
    rooms->setRejectlistByUid(kOwn, refusers);
    // Forced, since the second pass finds kPlay already shown. That drawing must also take down
    // the offer left by the first pass, because 1.9 s later none may be visible.
    table()->changeState(st(S::kPlay), true);
    frames(1.9);
    EXPECT_FALSE(shown(ui().getApplyCardNode()));
    frames(0.2);
    // With 3 refusals one of the four seats can still be asked and the offer appears by 2.1 s;
    // with 4 nobody is left.
    EXPECT_EQ(shown(ui().getApplyCardNode()), refusals < 4);
  }
}

TEST_F(PrivateTableDeskTest, AnOnlookerWhoSitsDownBeforeTheTwoSecondsGetsNoHandViewOffer) {
  ASSERT_NO_FATAL_FAILURE(enterAs(Role::kWatch));
  table()->changeState(st(S::kPlay), true);
  frames(1);
  // The move comes 1 s into the delay, and the 1.2 s that follow carry the clock to 2.2 s, past
  // the moment the offer would have appeared.
  service->movePlayer(kHost, kOwn, 3);
  frames(1.2);
  ASSERT_TRUE(gMgr().getPrivateManager()->isInDesk());
  EXPECT_FALSE(shown(ui().getApplyCardNode()));
}

// ---- re-entry ----

TEST_F(PrivateTableDeskTest, ASocketLoginReentersTheRoomWithTheRestoreFlagAndDrawsItsStatusInFull) {
  ASSERT_NO_FATAL_FAILURE(enterAs(Role::kSeated));
  auto rooms = gMgr().getPrivateManager();
  const std::size_t entries = sent(REQUEST_PRIVATE_ENTER_ROOM);
  // Hidden by hand so that its return further down proves a full drawing and not a leftover.
  ui().getOffDeskButton()->setVisible(false);
  sendMsg("responseSocketEntry", pf::Table{{"code", 200}});
  // The flag and the mark are checked before another frame runs, so both must be set while the
  // message is being handled.
  EXPECT_TRUE(rooms->getRestroe());
  EXPECT_EQ(table()->getRoomStatus(), PrivateTableController::kReentering);
  ASSERT_TRUE(framesUntil([&] { return sent(REQUEST_PRIVATE_ENTER_ROOM) == entries + 1; }));
  const pf::Table request = lastSent(REQUEST_PRIVATE_ENTER_ROOM);
  EXPECT_EQ(request["touid"], kHost);
  // An absent field reads as 0 here, so leaving it out and sending 0 are both accepted.
  EXPECT_EQ(request.value("type", 0), 0);
  EXPECT_EQ(request.value("position", 0), 0);
  // The answer draws the room's status in full, though it is the one shown before.
  ASSERT_TRUE(framesUntil([&] { return table()->getRoomStatus() == st(S::kWait); }));
  EXPECT_TRUE(shown(ui().getOffDeskButton()));
  EXPECT_EQ(tipText(), "等待其他人进桌");
  // A failed login sends nothing.
  sendMsg("responseSocketEntry", pf::Table{{"code", 500}});
  frames(0.2);
  EXPECT_EQ(sent(REQUEST_PRIVATE_ENTER_ROOM), entries + 1);
}

TEST_F(PrivateTableDeskTest, ARoomErrorForgetsTheDeskAndClosesTheDialogs) {
  ASSERT_NO_FATAL_FAILURE(enterAs(Role::kSeated));
  // Opened by hand so that the error has a dialog to close.
  table()->getAlertRootLayer()->addAlertLayerWithConfig(AlertId::kPrivateExitRoomNotice, {{"playerName", "x"}});
  ASSERT_FALSE(tableDialogs().empty());
  sendMsg(EVENT_PRIVATE_ERROR, pf::Table{{"code", 3005}});
  // The mark is in place at once, while the dialogs get half a second to go.
  EXPECT_EQ(table()->getRoomStatus(), PrivateTableController::kReentering);
  frames(0.5);
  EXPECT_TRUE(tableDialogs().empty());
}

}  // namespace
}  // namespace mj::fixture
