/*
 * Sends arena pushes and answers to whatever screen is running and checks how it reacts: with a
 * dialog, a refusal, a toast or a change of scene. An arena whose team is shaped by plain fields
 * replaces the real manager and notes the answers and leave requests. Tests set those fields
 * before the message that reads them, then compare what was noted with the open dialogs, toasts or
 * scene name. Waiting invitations are the exception in timing: they have to be set before the
 * scene is entered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/IdConfig.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/ScreenContents.h"
#include "services/models/arena/ArenaManager.h"
#include "table/games/gameArena/GameArenaManager.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "ui/scenes/SceneFixture.h"
#include "services/utils/MsgManager.h"
#include "ui/views/LoadingRootLayer.h"
#include "ui/views/arena/ArenaTeamInviteAlertLayer.h"
#include "ui/uikit/RichLabel.h"
#include "services/utils/VKData.h"
#include "support/ResourcePaths.h"

namespace mj {
namespace {

// The arena with the team status the test sets, noting the invitation answers and team requests.
struct NotingArena : ArenaManager {
  int status = kArenaInit;
  bool hasTeam = false;
  // True for an accepted invitation, false for a refused one, in order. Comparing with a vector
  // holding one false therefore demands exactly one refusal.
  std::vector<bool> answers;
  int leaves = 0;
  pf::Table pending = pf::Table::array();
  // Builds a new team from the fields at every call. A changed status counts from the next read
  // on, but anything written into a returned team is lost.
  ArenaTeamDataPtr getArenaTeamData() const override {
    return hasTeam ? ArenaTeamData::create({{"status", status}}) : nullptr;
  }
  SendResult requestArenaDealInviteTeam(const pf::Table&, const pf::Table&, const pf::Table&, bool accept) override {
    answers.push_back(accept);
    return {};
  }
  SendResult requestArenaLeaveTeam() override {
    ++leaves;
    return {};
  }
  pf::Table getArenaInviteingList() const override { return pending; }
};

const pf::Table kInviter = {{"fromuid", 9}, {"teamId", "t1"}, {"roomId", 2011}, {"nickname", "阿明"}};

class ControllerArenaEventsTest : public fixture::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    testsupport::useSourceResources();
    gMgr().registerFactory<NotingArena, ArenaManager>(kArenaManagerPath);
    arena = std::static_pointer_cast<NotingArena>(gMgr().getArenaManager());
  }
  void show(const std::string& scene) {
    enter(scene);
    settle();
  }
  ControllerBase& screen() { return *runningScene().getController(); }
  std::vector<int> dialogs() { return testsupport::openDialogIds(screen()); }
  std::vector<std::string> toasts() { return testsupport::toastTexts(screen()); }
  void invite(const pf::Table& inviter = kInviter) {
    sendMsg("onPublishArenaInviteTeam", pf::Table{{"data", inviter}, {"inviteEndTime", 1700000000}});
  }

  std::shared_ptr<NotingArena> arena;
};

TEST_F(ControllerArenaEventsTest, AnInvitationThePlayerCannotTakeIsRefusedWithoutADialog) {
  struct Case {
    const char* what;
    int teamStatus;
    int roundStatus;
    int roomId;
  };
  // Each row departs in one point from an idle team, no round and the known room 2011. A round
  // status of -1 means no round at all.
  const Case cases[] = {
      {"in a team already", kArenaing, -1, 2011},
      {"playing a round", kArenaInit, kSeatPlaying, 2011},
      {"an unknown room", kArenaInit, -1, 9999},
  };
  show("StoreScene");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    arena->answers.clear();
    arena->hasTeam = true;
    arena->status = c.teamStatus;
    std::shared_ptr<SeatData> round;
    if (c.roundStatus >= 0) {
      round = SeatData::create(pf::Table{{"room", {{"hall", 202}, {"room", 2011}, {"gameType", 2}}}});
      round->setStatus(c.roundStatus);
    }
    // Runs for rows without a round too: the null pointer clears the seat data left by the row
    // before.
    gMgr().getSeatManager()->setSeatData(round);
    pf::Table inviter = kInviter;
    inviter["roomId"] = c.roomId;
    invite(inviter);
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(arena->answers, std::vector<bool>{false});
  }
}

// The arena's own push handler announces an invitation without its end time: the dialog counts the
// full ten seconds and then refuses by itself.
TEST_F(ControllerArenaEventsTest, ALiveInvitationCountsDownFromTenAndRefusesItself) {
  VKData()[ArenaManager::kArenaOpenKey] = true;
  show("StoreScene");
  arena->onPublishArenaInviteTeam(kInviter);
  ASSERT_EQ(dialogs(), std::vector<int>{AlertId::kArenaInviteTeam});
  auto dialog = std::dynamic_pointer_cast<ArenaTeamInviteAlertLayer>(screen().getAlertRootLayer()->getAlertArr().back());
  ASSERT_NE(dialog, nullptr);
  step(0.1f);
  auto* refuse = dynamic_cast<RichLabel*>(dialog->getRefuseButton()->getLabel().get());
  ASSERT_NE(refuse, nullptr);
  EXPECT_EQ(refuse->getString().value_or(""), "拒绝(10)");
  EXPECT_TRUE(arena->answers.empty());
  // 88 steps of 0.125 s make 11 s, past the ten of the countdown. An eighth is exact in binary, so
  // the steps add up without rounding drift.
  for (int i = 0; i < 11 * 8; ++i) step(0.125f);
  EXPECT_EQ(arena->answers, std::vector<bool>{false});
}

TEST_F(ControllerArenaEventsTest, AnInvitationOpensItsDialogAndWaitingOnesAreReplayedOnEntry) {
  // Two entries wait but one dialog opens: the one with an empty inviter is passed over without a
  // refusal.
  arena->pending = pf::Table::array({{{"inviter", kInviter}, {"inviteEndTime", 1700000000}},
                                     {{"inviter", pf::Table::object()}, {"inviteEndTime", 0}}});
  show("StoreScene");
  EXPECT_EQ(dialogs(), std::vector<int>{AlertId::kArenaInviteTeam});
  EXPECT_TRUE(arena->answers.empty());
  invite();
  // The parentheses keep the comma between the two ids from being taken as a separator of macro
  // arguments.
  EXPECT_EQ(dialogs(), (std::vector<int>{AlertId::kArenaInviteTeam, AlertId::kArenaInviteTeam}));
}

TEST_F(ControllerArenaEventsTest, TheSearchScreenRefusesInvitations) {
  show("SearchScene");
  // The same invitation opens a dialog on the store screen, so the refusal here comes from the
  // search screen itself.
  invite();
  EXPECT_TRUE(dialogs().empty());
  EXPECT_EQ(arena->answers, std::vector<bool>{false});
}

TEST_F(ControllerArenaEventsTest, FailedTeamEntriesShowTheirToasts) {
  struct Case {
    int code;
    std::vector<std::string> toasts;
  };
  const Case cases[] = {
      {5001, {"这个队伍已经满人了"}},
      {5003, {"这个队伍已经解散了”"}},
      {5002, {"队伍创建失败!"}},
      {500, {}},
  };
  show("StoreScene");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    sendMsg("responseArenaEnterTeam", pf::Table{{"code", c.code}});
    EXPECT_EQ(toasts(), c.toasts);
    // Gives the toast time to go, since the next case compares the whole list and would otherwise
    // find this one in it.
    step(5);
  }
}

TEST_F(ControllerArenaEventsTest, AnAcceptedEntryLeadsByProfileAndGold) {
  struct Case {
    const char* what;
    bool profile;
    long long gold;
    std::string scene;
    int leaves;
  };
  // Gold of 1 is below the base of room 2011, so the player gives up the team with one leave
  // request and lands in the arena home. Without a profile he goes home and no leave is sent.
  const Case cases[] = {
      {"no profile", false, 0, "HomeScene", 0},
      {"gold below the base", true, 1, "ArenaHomeScene", 1},
      {"enough gold", true, 1000000, "ArenaTeamScene", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from the store again, because the one before has ended on another screen.
    show("StoreScene");
    arena->leaves = 0;
    arena->hasTeam = true;
    arena->status = kArenaInit;
    arena->setSelectedRoomId(2011);
    gMgr().getUserManager()->setUserData(
        c.profile ? std::make_shared<UserData>(pf::Table{{"uid", 78}, {"gold", c.gold}}) : nullptr);
    sendMsg("responseArenaEnterTeam", pf::Table{{"code", 200}});
    settle();
    EXPECT_EQ(runningScene().getSceneName(), c.scene);
    EXPECT_EQ(arena->leaves, c.leaves);
  }
}

TEST_F(ControllerArenaEventsTest, AnEntryIntoARunningMatchAsksForTheTableHalfASecondLater) {
  show("StoreScene");
  arena->hasTeam = true;
  arena->status = kArenaing;
  arena->setSelectedRoomId(2011);
  sendMsg("responseArenaEnterTeam", pf::Table{{"code", 200}});
  EXPECT_FALSE(gMgr().getGameArenaManager()->getIsShowGroupInfo());
  // Lowered by hand so that a later rise can only come from the delayed request. The checks sit on
  // both sides of the half second, at 0.45 s and 0.55 s.
  kRestoreLoading = false;
  step(0.45f);
  EXPECT_FALSE(kRestoreLoading);
  step(0.1f);
  EXPECT_TRUE(kRestoreLoading);
  // The flag is global and outlives the fixture, so it is lowered again for the tests that follow.
  kRestoreLoading = false;
}

}  // namespace
}  // namespace mj
