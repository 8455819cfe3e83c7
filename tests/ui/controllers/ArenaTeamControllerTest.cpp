// The team lobby as the player sees it: the matching counter, the controller's answers to taps and
// pushes, the incoming invitation and the chat field, on a running client with the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include <functional>
#include "services/models/arena/ArenaManager.h"
#include "services/models/friend/FriendManager.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/UserDefaultManager.h"
#include "services/configs/UmengConfig.h"
#include "services/utils/VKTime.h"
#include "support/DrawnScreen.h"
#include "support/ResourcePaths.h"
#include "ui/controllers/ArenaTeamController.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/scenes/SceneFixture.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/arena/ArenaAlertOpeners.h"
#include "ui/views/arena/ArenaTeamInviteAlertLayer.h"
#include "ui/views/friend/FriendHeadNode.h"

namespace mj {
namespace {

// The arena with a team the test shapes, noting the requests instead of sending them.
struct NotingArena : ArenaManager {
  // Requests in the order they were made, one short text for each, such as "invite 2001". Tests
  // compare the whole vector, so a surplus or repeated request fails as surely as a missing one.
  std::vector<std::string> sent;
  SendResult requestArenaStartMatchGroup() override { return note("start"); }
  SendResult requestArenaCancelMatchGroup() override { return note("cancel"); }
  SendResult requestArenaInviteTeam(int touid) override { return note("invite " + std::to_string(touid)); }
  SendResult requestArenaSendTeamMessage(const std::string& text) override { return note("chat " + text); }
  // The answer is noted with the inviter's uid as dumped from the table, so a refusal of uid 9
  // reads "refuse 9". The team and room tables are ignored here.
  SendResult requestArenaDealInviteTeam(const pf::Table& fromuid, const pf::Table&, const pf::Table&, bool accept) override {
    return note(std::string(accept ? "accept " : "refuse ") + fromuid.dump());
  }
  // Hands back a default-made SendResult, so callers go on with whatever that default tells them
  // and no answer follows unless the test sends one.
  SendResult note(std::string what) {
    sent.push_back(std::move(what));
    return {};
  }
};

// Listed first in every team these tests build. The two friend ids match the friend list put in
// place by SetUp.
constexpr int kOwn = 78;
constexpr int kFriendA = 2001;
constexpr int kFriendB = 2002;

class ArenaTeamControllerTest : public fixture::SceneFixture {
 public:
  void SetUp() override {
    SceneFixture::SetUp();
    testsupport::useSourceResources();
    // The factory goes in before the arena is looked up, because the static cast on the next line
    // is unchecked and holds only when the registry builds a NotingArena.
    gMgr().registerFactory<NotingArena, ArenaManager>(kArenaManagerPath);
    arena = std::static_pointer_cast<NotingArena>(gMgr().getArenaManager());
    // Both friends are online but differ in status: with 0 the friend can be invited, with 1 his
    // cell shows no invite button and sorts second.
    gMgr().getFriendManager()->setFriendDataList(
        {FriendData::create({{"uid", kFriendA}, {"nickname", "阿甲"}, {"online", true}, {"status", 0}}),
         FriendData::create({{"uid", kFriendB}, {"nickname", "阿乙"}, {"online", true}, {"status", 1}})});
  }
  void TearDown() override {
    // Gives up the test's share of the arena first, so that this pointer does not keep it alive
    // while the base fixture takes the client down.
    arena.reset();
    SceneFixture::TearDown();
  }
  // A team in room 5031 of these members (uid, ready) in that status.
  void makeTeam(std::vector<std::pair<int, bool>> members, int status = kArenaInit, long long matchTime = 0) {
    // The room and team ids go to the manager as well as into the team data below. Keep both pairs
    // equal when changing one, or the screen sees two different teams.
    arena->setSelectedRoomId(5031);
    arena->setArenaTeamId(std::string("t1"));
    pf::Table players = pf::Table::array();
    for (const auto& [uid, ready] : members) {
      // The nickname ends in the uid's last digit: 2001 becomes "员1". Uids 78 and 8 both give
      // "员8", so names cannot tell members apart in a team holding both.
      players.push_back({{"uid", uid}, {"nickname", "员" + std::to_string(uid % 10)}, {"ready", ready}, {"online", true}});
    }
    arena->setArenaTeamData(ArenaTeamData::create(
        {{"teamId", "t1"}, {"roomId", 5031}, {"status", status}, {"matchTime", matchTime}, {"players", players}}));
  }
  void showLobby() {
    enter("ArenaTeamScene");
    settle();
  }
  // The lobby at once, without the frames of a settle, for counts read at the entry's second.
  void enterLobby() { enter("ArenaTeamScene"); }
  // The cast is unchecked, so call this only while the team lobby is the running scene. A test
  // that leaves the lobby has to read the scene name instead.
  ArenaTeamController& lobby() { return *static_cast<ArenaTeamController*>(runningScene().getController().get()); }
  ArenaTeamNode& team() { return *lobby().getArenaTeamRootLayer()->getTeamNode(); }
  std::vector<std::string> toasts() { return testsupport::toastTexts(lobby()); }
  // Frames of 0.1 s, a little past the given time so that a whole second has surely turned.
  void seconds(float s) {
    // The extra frame makes the real time longer than the argument: seconds(5) runs 51 frames, 5.1
    // s, and seconds(0.8f) runs 9 frames, 0.9 s. Bounds placed near a limit have to allow for it.
    for (int i = 0; i < static_cast<int>(s * 10) + 1; ++i) step(0.1f);
  }

  std::shared_ptr<NotingArena> arena;
};

TEST_F(ArenaTeamControllerTest, TheMatchingCounterCountsFromTheTeamsStartThroughRepeatsAndTheBackground) {
  // No start time: the count starts at 1 and a repeated matching status does not reset it.
  makeTeam({{kOwn, true}}, kMatching, 0);
  enterLobby();
  EXPECT_EQ(team().getCounterLabel()->getString(), "匹配中... 1S");
  // 5.1 s pass after the entry at 1, so the label reads 1 + 5 = 6. A count restarted by the
  // repeated push would read 1 again.
  seconds(5);
  sendMsg("onPublishArenaStartMatchGroup");
  EXPECT_EQ(team().getCounterLabel()->getString(), "匹配中... 6S");
  EXPECT_FALSE(team().getSlowTipLabel()->isVisible());
  EXPECT_TRUE(team().getCancelButton()->isVisible());
  EXPECT_FALSE(team().getMatchButton()->isVisible());
  EXPECT_FALSE(team().getIdleTipLabel()->isVisible());

  // Cancelled: the match button and the idle tip come back, the counter goes.
  arena->getArenaTeamData()->setStatus(kArenaInit);
  sendMsg("onPublishArenaCancelMatchGroup");
  EXPECT_FALSE(team().getCounterLabel()->isVisible());
  EXPECT_TRUE(team().getMatchButton()->isVisible());
  EXPECT_TRUE(team().getIdleTipLabel()->isVisible());
  EXPECT_FALSE(team().getCancelButton()->isVisible());
}

TEST_F(ArenaTeamControllerTest, ReenteringFortySecondsAfterTheStartShowsFortyOneAndTheBackgroundCountsAsMatching) {
  const long long now = VKTime::GetCurrentTime();
  // The count is the elapsed time plus one: a start 40 s ago reads 40 + 1 = 41, in line with a
  // fresh start reading 1. At 41 the slow tip is out, while at 6 it was still hidden.
  makeTeam({{kOwn, true}, {kFriendA, true}}, kMatching, now - 40);
  enterLobby();
  EXPECT_EQ(team().getCounterLabel()->getString(), "匹配中... 41S");
  EXPECT_TRUE(team().getSlowTipLabel()->isVisible());
  testsupport::screenshotWithAllArt("arena_lobby_matching");
  // 10 s away: the counter resumes at 51 (the start stays the team's), not at 11.
  sendMsg(EVENT_PAUSE_ARENA_TICK);
  // The clock runs on for 10.1 s while the label is held at 41. On resuming, the count is taken
  // from the start time again, 40 + 10 + 1 = 51, not continued from the held number.
  seconds(10);
  EXPECT_EQ(team().getCounterLabel()->getString(), "匹配中... 41S");
  sendMsg(EVENT_RESUME_ARENA_TICK);
  EXPECT_EQ(team().getCounterLabel()->getString(), "匹配中... 51S");
}

TEST_F(ArenaTeamControllerTest, TapsAndPushesGiveTheirToastsAndSendOnlyWhatIsAllowed) {
  // One row is a team, an action on the open lobby and the full lists of toasts and requests it
  // must leave. An empty list means that none may appear.
  struct Case {
    const char* what;
    std::vector<std::pair<int, bool>> members;
    int status;
    std::function<void(ArenaTeamControllerTest&)> act;
    std::vector<std::string> toasts;
    std::vector<std::string> sent;
  };
  // Calls the controller's handler directly with a throwaway button, so the rule is tested apart
  // from whether the real button is visible or enabled.
  auto match = [](ArenaTeamControllerTest& t) {
    VKButton b;
    t.lobby().arenaTeamNodeDidClickedMatch(t.team(), b);
  };
  // Takes the first shown cell, which is the free friend 2001. A failed ASSERT leaves just this
  // lambda, so the expectations in the loop still run for the case.
  auto inviteFirst = [](ArenaTeamControllerTest& t) {
    auto list = t.lobby().getArenaTeamRootLayer()->getTeamInviteNode()->getListView();
    auto cells = list->getShownCells();
    ASSERT_FALSE(cells.empty());
    t.lobby().arenaTeamInviteListCellDidClickedInvite(*list, *cells.front());
  };
  // The first invite row is both full and matching, and the full-team toast wins; with two members
  // the matching toast appears. This pins the order of the two checks. Of the two leavers, uid
  // 2001 is in the friend list and is named, while uid 9 is not and passes silently.
  const Case cases[] = {
      {"match, one not ready", {{kOwn, true}, {kFriendA, false}}, kArenaInit, match, {"还有玩家还没准备好"}, {}},
      {"match, all ready", {{kOwn, true}, {kFriendA, true}}, kArenaInit, match, {}, {"start"}},
      {"invite into a full team while matching", {{kOwn, true}, {9, true}, {8, true}}, kMatching, inviteFirst,
       {"队伍人数已满，不能邀请其他好友"}, {}},
      {"invite while matching with two", {{kOwn, true}, {9, true}}, kMatching, inviteFirst, {"队伍已开始匹配，不能邀请其他好友"}, {}},
      {"invite a free friend", {{kOwn, true}}, kArenaInit, inviteFirst, {}, {"invite 2001"}},
      {"a friend leaves", {{kOwn, true}}, kArenaInit,
       [](ArenaTeamControllerTest&) { sendMsg("onPublishArenaLeaveTeam", pf::Table{{"data", {{"uid", kFriendA}}}}); },
       {"阿甲离开了队伍"}, {}},
      {"a stranger leaves", {{kOwn, true}}, kArenaInit,
       [](ArenaTeamControllerTest&) { sendMsg("onPublishArenaLeaveTeam", pf::Table{{"data", {{"uid", 9}}}}); }, {}, {}},
      {"a match for an unknown room", {{kOwn, true}}, kMatching,
       [](ArenaTeamControllerTest&) {
         sendMsg("onPublishArenaMatchGroupSucceed", pf::Table{{"data", {{"roomId", 999999}}}});
       },
       {}, {}},
  };
  for (const Case& c : cases) {
    makeTeam(c.members, c.status);
    // Cleared before the lobby opens, so a request made by the entry itself would also show up in
    // the comparison.
    arena->sent.clear();
    showLobby();
    c.act(*this);
    EXPECT_EQ(toasts(), c.toasts) << c.what;
    EXPECT_EQ(arena->sent, c.sent) << c.what;
    EXPECT_EQ(runningScene().getSceneName(), "ArenaTeamScene") << c.what;
  }
}

TEST_F(ArenaTeamControllerTest, AnInvitedFriendsButtonWaitsTwelveSecondsWhileTheStatusReadsInviting) {
  makeTeam({{kOwn, true}});
  showLobby();
  auto list = lobby().getArenaTeamRootLayer()->getTeamInviteNode()->getListView();
  // The free friend sorts before the one at a table.
  auto cells = list->getShownCells();
  // An ASSERT rather than an EXPECT, because cells 0 and 1 are indexed below.
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0]->getData()->getUid(), kFriendA);
  EXPECT_FALSE(cells[1]->getInviteButton()->isVisible());
  // The noted request gets no answer, so whatever frees the button later is time alone.
  lobby().arenaTeamInviteListCellDidClickedInvite(*list, *cells[0]);
  EXPECT_FALSE(cells[0]->getInviteButton()->getEnabled());
  EXPECT_EQ(cells[0]->getStatusLabel()->getString(), "邀请中");
  testsupport::screenshotWithAllArt("arena_lobby_invite_list");
  // Runs 116 frames, 11.6 s, just short of the twelve; the next call adds 1.1 s and ends at 12.7
  // s, past them.
  seconds(11.5f);
  EXPECT_FALSE(cells[0]->getInviteButton()->getEnabled());
  seconds(1);
  EXPECT_TRUE(cells[0]->getInviteButton()->getEnabled());
  EXPECT_EQ(cells[0]->getStatusLabel()->getString(), "空闲");
}

// A friend in the invitation list wears the head the friend screens give him, at 0.9.
TEST_F(ArenaTeamControllerTest, AFriendsHeadInTheInvitationListIsTheFriendScreensHead) {
  makeTeam({{kOwn, true}});
  showLobby();
  auto cells = lobby().getArenaTeamRootLayer()->getTeamInviteNode()->getListView()->getShownCells();
  ASSERT_FALSE(cells.empty());
  const auto& head = cells[0]->getHeadNode();
  // The content size is compared unscaled with a newly made head, which is why the scale needs its
  // own check below.
  EXPECT_EQ(head->getContentSize(), FriendHeadNode::create()->getContentSize());
  EXPECT_FLOAT_EQ(head->getScale(), 0.9f);
}

TEST_F(ArenaTeamControllerTest, ARestoreAnswerDropsTheTeamAndReturnsToTheArenaHomeASecondLater) {
  makeTeam({{kOwn, true}});
  showLobby();
  sendMsg("responseRestore");
  EXPECT_EQ(toasts(), std::vector<std::string>{"队伍已经解散"});
  EXPECT_EQ(arena->getArenaTeamData(), nullptr);
  // The toast and the dropped team are immediate, but the scene change waits. After 0.9 s the
  // lobby still stands; the 0.6 s that follow bring it to 1.5 s, past the second, and settle lets
  // the change finish.
  seconds(0.8f);
  EXPECT_EQ(runningScene().getSceneName(), "ArenaTeamScene");
  seconds(0.5f);
  settle();
  EXPECT_EQ(runningScene().getSceneName(), "ArenaHomeScene");
}

TEST_F(ArenaTeamControllerTest, TheChatFieldTakesFifteenCharactersAndTheRuleLinesGiveWayToTheFirstLine) {
  makeTeam({{kOwn, true}});
  showLobby();
  auto root = lobby().getArenaTeamRootLayer();
  const auto& field = root->getTeamChatNode()->getEditBox();
  ASSERT_TRUE(field->isVisible());
  // Sixteen characters go in and fifteen stay. The limit counts characters, not bytes: in UTF-8
  // these fifteen take 45 bytes.
  field->insertText("一二三四五六七八九十一二三四五六");
  EXPECT_EQ(field->getText(), "一二三四五六七八九十一二三四五");
  VKButton send;
  // Two presses in a row leave one request, and the field is empty afterwards.
  lobby().arenaTeamChatNodeDidClickedSendMessage(*root->getTeamChatNode(), send);
  lobby().arenaTeamChatNodeDidClickedSendMessage(*root->getTeamChatNode(), send);
  EXPECT_EQ(arena->sent, std::vector<std::string>{"chat 一二三四五六七八九十一二三四五"});
  EXPECT_EQ(field->getText(), "");
  EXPECT_TRUE(team().getInstructions()->isVisible());
  root->updateTeamMessage({{{"senderNickname", "阿甲<b>"}, {"content", "来了"}}});
  EXPECT_FALSE(team().getInstructions()->isVisible());
  EXPECT_TRUE(root->getTeamChatNode()->getLinePanel()->isVisible());
  // An empty message list brings the rule lines back, so their visibility follows the current
  // messages and is not a one-time switch.
  root->updateTeamMessage({});
  EXPECT_TRUE(team().getInstructions()->isVisible());
}

TEST_F(ArenaTeamControllerTest, AnIncomingInvitationCountsDownToItsEndAndThenRefusesItself) {
  makeTeam({{kOwn, true}});
  showLobby();
  auto& alerts = *lobby().getAlertRootLayer();
  const pf::Table inviter{{"fromuid", 9}, {"teamId", "t9"}, {"roomId", 5031}, {"nickname", "明<i>"}, {"sex", 1}};
  // Shown 4 s after it arrived: 6 s are left.
  auto dialog = std::dynamic_pointer_cast<ArenaTeamInviteAlertLayer>(ArenaAlertOpeners(alerts).showArenaTeamInviteAlert(
      {{"hallName", "竞技大厅"}}, inviter, VKTime::GetCurrentTime() + 6));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getId(), AlertId::kArenaInviteTeam);
  EXPECT_EQ(dialog->getData(), inviter);
  // The angle brackets must come out as typed: a name chosen by a player is shown as plain text
  // and not read as markup.
  EXPECT_EQ(dialog->getNameLabel()->getString(), "明<i>");
  EXPECT_NE(dialog->getMessageLabel()->getString().value_or("").find("竞技大厅"), std::string::npos);
  seconds(0.2f);
  auto* refuse = dynamic_cast<RichLabel*>(dialog->getRefuseButton()->getLabel().get());
  ASSERT_NE(refuse, nullptr);
  EXPECT_EQ(refuse->getString().value_or(""), "拒绝(6)");
  testsupport::screenshotWithAllArt("arena_incoming_invitation");
  // With the 0.3 s above this makes 5.4 s, before the end at 6, so nothing has been sent. The
  // following 1.6 s reach 7.0 s and the refusal for uid 9 has gone out once.
  seconds(5);
  EXPECT_TRUE(arena->sent.empty());
  seconds(1.5f);
  EXPECT_EQ(arena->sent, std::vector<std::string>{"refuse 9"});
}

TEST_F(ArenaTeamControllerTest, WithoutFriendsTheSharePanelShowsTheDownloadCodeWhereTheListWas) {
  gMgr().getFriendManager()->setFriendDataList({});
  // The server switches the code on for this app version only.
  const std::string thisVersion = std::to_string(gAppMiddleMgr().device_getVersionCode());
  // Saved before the lobby is entered, so that the switch is already in place when the share panel
  // is built.
  gMgr().getOnlineParamManager()->saveParams(1, {{kConfigShareOpenQC, {{"0", thisVersion}}}});
  makeTeam({{kOwn, true}});
  showLobby();
  const auto& invites = *lobby().getArenaTeamRootLayer()->getTeamInviteNode();
  EXPECT_TRUE(invites.getSharePanel()->isVisible());
  ASSERT_NE(invites.getQrCode(), nullptr);
  EXPECT_NE(ArenaTeamInviteNode::shareLink().find("?channel="), std::string::npos);
  EXPECT_EQ(invites.getCountLabel()->getString(), "0/0");
  testsupport::screenshotWithAllArt("arena_lobby_share_panel");
}

}  // namespace
}  // namespace mj
