// The private table's answers to the room's pushes, moved by the scripted players of the loopback
// private-room service over the real socket.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/base/TableReader.h"
#include "services/configs/AlertIdConfig.h"
#include "services/network/ProtoConfig.h"
#include "ui/controllers/PrivateTableFixture.h"
#include "ui/views/game/chat/ChatBoxNode.h"
#include "ui/views/private/table/PrivatePlayerInfoAlertLayer.h"

namespace mj::fixture {
namespace {

// Scripted players act in the loopback room, the service pushes the change over the socket, and
// the cases check the toast, dialog, status or button that the table answers with. Expected
// answers are awaited with framesUntil, while things that must not happen are checked after such
// an answer or after a fixed number of frames. Players who should already be in the room are
// entered before the client, since their entry would otherwise arrive as a push of its own. Where
// one case makes several entries, it leaves the table between them.
constexpr int st(PrivateRoomStatus status) { return static_cast<int>(status); }
using S = PrivateRoomStatus;
// The host of the scripted room is kFriend1 himself, so the other players start one above him. The
// names in the toasts follow the same count: this one is 牌友2.
constexpr int kFriend2 = PrivateHallFixture::kFriend1 + 1;
constexpr int kFriend3 = PrivateHallFixture::kFriend1 + 2;
// Far enough above the others not to be in the room under test; as kFriend1 + 5 he appears as 牌友6
// in the invitation.
constexpr int kOtherHost = PrivateHallFixture::kFriend1 + 5;

class PrivateTableEventsTest : public PrivateTableFixture {
 protected:
  // Compares whole texts, so a negative check rules out that exact wording and no other.
  bool toasted(const std::string& text) const {
    const auto all = tableToasts();
    return std::find(all.begin(), all.end(), text) != all.end();
  }
  bool dialogOpen(int id) const {
    const auto all = tableDialogs();
    return std::find(all.begin(), all.end(), id) != all.end();
  }
};

TEST_F(PrivateTableEventsTest, TheOwnEntryPushIsIgnoredAnotherPlayersEntryToastsHisName) {
  ASSERT_NO_FATAL_FAILURE(enterTable(kHost));
  EXPECT_TRUE(toasted("进入房间"));
  // The plain text without a name was seen above, so this shows that the own push did not add a
  // second, named toast.
  EXPECT_FALSE(toasted(std::string(kNickname) + "进入房间")) << "the own entry push is not drawn";
  ASSERT_NO_FATAL_FAILURE(scriptedEnter(kFriend2, kHost));
  ASSERT_TRUE(framesUntil([&] { return toasted("牌友2进入房间"); }));
}

TEST_F(PrivateTableEventsTest, ASeatedLeaverOfAPausedGameOpensTheExitNoticeUntilHeReturns) {
  ASSERT_NO_FATAL_FAILURE(scriptedEnter(kHost, kHost));
  ASSERT_NO_FATAL_FAILURE(scriptedEnter(kFriend2, kHost));
  ASSERT_NO_FATAL_FAILURE(enterTable(kHost));
  // The service is put into play directly, without a series being set and confirmed. The status
  // the case depends on is the one before the leave: from kPlay the table goes to kPause.
  service->setRoomState(kHost, st(S::kPlay), 3);
  service->leave(kFriend2);
  ASSERT_TRUE(framesUntil([&] { return dialogOpen(AlertId::kPrivateExitRoomNotice); }));
  // The notice takes the place of the leaving toast; both must not appear together.
  EXPECT_FALSE(toasted("牌友2离开了房间"));
  EXPECT_EQ(table()->getRoomStatus(), st(S::kPause));
  ASSERT_NO_FATAL_FAILURE(scriptedEnter(kFriend2, kHost));
  // Nobody answers the notice here: the player's return alone closes it.
  ASSERT_TRUE(framesUntil([&] { return !dialogOpen(AlertId::kPrivateExitRoomNotice); }));
}

TEST_F(PrivateTableEventsTest, ASeatedLeaverBetweenGamesOfAPausedSeriesOnlyToasts) {
  ASSERT_NO_FATAL_FAILURE(scriptedEnter(kHost, kHost));
  ASSERT_NO_FATAL_FAILURE(scriptedEnter(kFriend2, kHost));
  ASSERT_NO_FATAL_FAILURE(enterTable(kHost));
  // Same steps as in the case above but from kRoundOver, so no game is interrupted: the table ends
  // in kRoundOverPause and a toast is enough.
  service->setRoomState(kHost, st(S::kRoundOver), 3);
  service->leave(kFriend2);
  ASSERT_TRUE(framesUntil([&] { return toasted("牌友2离开了房间"); }));
  EXPECT_FALSE(dialogOpen(AlertId::kPrivateExitRoomNotice));
  EXPECT_EQ(table()->getRoomStatus(), st(S::kRoundOverPause));
}

TEST_F(PrivateTableEventsTest, ARefusalToastsTheHostAndPutsTheDeskBackToSetting) {
  makeFriends(2);
  ASSERT_NO_FATAL_FAILURE(scriptedEnter(kFriend1, kOwn));
  ASSERT_NO_FATAL_FAILURE(scriptedEnter(kFriend2, kOwn));
  ASSERT_NO_FATAL_FAILURE(enterTable(kOwn));
  // The host needs 4 x 4 = 16 hearts for this series.
  service->setHeart(kOwn, 16);  // four games for four seats
  service->setSeries(kOwn, 4, 4021);
  ASSERT_TRUE(framesUntil([&] { return table()->getRoomStatus() == st(S::kComfirm); }));
  // One refusal is enough to end the confirmation; kFriend1 has not answered at all.
  service->confirmSeries(kFriend2, false);
  ASSERT_TRUE(framesUntil([&] { return table()->getRoomStatus() == st(S::kSetting); }));
  EXPECT_TRUE(toasted("牌友2未同意牌局设定，请重新设置"));
  EXPECT_TRUE(shown(ui().getTurnStartButton()));
}

TEST_F(PrivateTableEventsTest, ASeatedPlayerSeesTheRefusalWithoutTheRequestToSetAgain) {
  ASSERT_NO_FATAL_FAILURE(scriptedEnter(kFriend2, kHost));
  ASSERT_NO_FATAL_FAILURE(enterTable(kHost));
  service->setSeries(kHost, 4, 4021);
  ASSERT_TRUE(framesUntil([&] { return table()->getRoomStatus() == st(S::kComfirm); }));
  service->confirmSeries(kFriend2, false);
  ASSERT_TRUE(framesUntil([&] { return table()->getRoomStatus() == st(S::kSetting); }));
  EXPECT_TRUE(toasted("牌友2未同意牌局设定"));
  // The start button belongs to the host, so a seated player falls back to the waiting tip.
  EXPECT_EQ(tipText(), "房主正在设定牌局");
}

TEST_F(PrivateTableEventsTest, TheOwnMoveToTheOnlookersToastsHisNameAndHidesTheLeaveSeatButton) {
  ASSERT_NO_FATAL_FAILURE(enterTable(kHost));
  ASSERT_TRUE(shown(ui().getOffDeskButton()));
  // The host is the one who moves the own player, so the client learns of it only through the
  // push.
  service->movePlayer(kHost, kOwn, kWatch);
  ASSERT_TRUE(framesUntil([&] { return toasted(std::string("请") + kNickname + "下桌成功"); }));
  EXPECT_FALSE(shown(ui().getOffDeskButton()));
  // An onlooker loses the record button along with the one for leaving the seat.
  EXPECT_FALSE(shown(ui().getRecordButton()));
  // And back to a seat.
  service->movePlayer(kHost, kOwn, 3);
  ASSERT_TRUE(framesUntil([&] { return toasted(std::string("邀请") + kNickname + "上桌成功"); }));
  EXPECT_TRUE(shown(ui().getOffDeskButton()));
}

TEST_F(PrivateTableEventsTest, AnInvitationFromAnotherRoomReachesOnlyThoseFreeToGo) {
  struct Case {
    const char* what;
    int position;
    S status;
    bool opens;
  };
  const Case cases[] = {{"seated while playing", kOwnSeat, S::kPlay, false},
                        {"seated between games", kOwnSeat, S::kRoundOver, true},
                        {"onlooker while playing", kWatch, S::kPlay, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(enterTable(kHost, c.position));
    // Set on the table only; the service's room keeps its own status, as the invitation is judged
    // by what the client shows.
    table()->changeState(st(c.status));
    // Clears whatever entering or the status change opened, so that a dialog found later comes
    // from the invitation.
    table()->getAlertRootLayer()->popAllAlertLayer(true);
    // The host of another room invites the own player over the socket.
    testsupport::BusRecorder invitations({"onPublishPrivateInviteRoom"});
    ASSERT_EQ(service->invite(kOtherHost, kOwn, 0), 200);
    // Waiting for the push itself gives the refused case its meaning: a missing dialog then means
    // that the table declined it, not that it had yet to arrive.
    ASSERT_TRUE(framesUntil([&] { return !invitations.events.empty(); })) << "the push reaches the table's bus";
    EXPECT_EQ(pf::TableReader::fieldOr(invitations.events.front().second["data"], "fromname", ""), "牌友6");
    frames(0.3);
    EXPECT_EQ(dialogOpen(AlertId::kPrivateInvite), c.opens);
    ASSERT_NO_FATAL_FAILURE(leaveTable());
  }
}

TEST_F(PrivateTableEventsTest, AfterAFinishEveryoneSeesTheStandingsAndPlayersOtherThanTheHostTheNotice) {
  // The host runs last and in the own room; the seated player's turn uses the room of kHost.
  for (const bool host : {false, true}) {
    SCOPED_TRACE(host ? "host" : "seated");
    ASSERT_NO_FATAL_FAILURE(enterTable(host ? kOwn : kHost));
    // A game of the series was played.
    gMgr().getPrivateManager()->setCurGameInfo({{"roundNum", 4}, {"roundId", 2}, {"gameId", 9001}});
    table()->getAlertRootLayer()->popAllAlertLayer(true);
    service->finishSeries(host ? kOwn : kHost);
    ASSERT_TRUE(framesUntil([&] { return dialogOpen(AlertId::kPrivateCurrentRecordAlertLayer); }));
    // The host ended the series himself, so only the others are told of it.
    EXPECT_EQ(dialogOpen(AlertId::kPrivateFinishTurn), !host);
    EXPECT_EQ(table()->getRoomStatus(), st(S::kSetting));
    EXPECT_FALSE(table()->getCurrentRecordFlag());
    ASSERT_NO_FATAL_FAILURE(leaveTable());
  }
}

TEST_F(PrivateTableEventsTest, AMutePushChangesOnlyTheCardOfTheMutedPlayer) {
  ASSERT_NO_FATAL_FAILURE(scriptedEnter(kFriend2, kHost));
  ASSERT_NO_FATAL_FAILURE(scriptedEnter(kFriend3, kHost));
  ASSERT_NO_FATAL_FAILURE(enterTable(kHost));
  // The card is built from the manager's own record of the player, so he has to be known to the
  // client before it can be opened.
  const auto shownPlayer = gMgr().getPrivateManager()->getPlayerData(kFriend2);
  ASSERT_NE(shownPlayer, nullptr);
  ASSERT_TRUE(table()->getPrivateAlertRootLayer()->showPlayerInfoAlertLayer(
      {{"uid", kFriend2}, {"data", shownPlayer->totable()}, {"isHost", false}, {"isMicro", false}, {"isSelf", false},
       {"isInDesk", true}}));
  // Looks the dialog up anew on each call and gives null if it is closed or of another type, so no
  // stale pointer is kept across frames.
  auto card = [&] {
    return dynamic_cast<PrivatePlayerInfoAlertLayer*>(table()->getAlertRootLayer()->getAlertLayerWithId(AlertId::kPrivatePlayerInfo).get());
  };
  ASSERT_NE(card(), nullptr);
  service->silence(kHost, kFriend3, true);
  // Nothing is expected to change, so there is no condition to wait for and a fixed time has to
  // do. The mute of kFriend2 below shows that such a push does reach the card.
  frames(0.3);
  EXPECT_FALSE(card()->getSilence()) << "another player's mute leaves the card as it was";
  service->silence(kHost, kFriend2, true);
  ASSERT_TRUE(framesUntil([&] { return card()->getSilence(); }));
}

TEST_F(PrivateTableEventsTest, ATypedChatGoesIntoTheChatLogAFaceDoesNot) {
  ASSERT_NO_FATAL_FAILURE(enterTable(kHost));
  ASSERT_EQ(ui().getChatNode()->getLineCount(), 0u);
  auto rooms = gMgr().getPrivateManager();
  rooms->requestChat(kOwn, {{"type", ChatData::kChat}, {"tagId", 0}, {"content", "快点吧"}});
  // The line is awaited and not checked at once, since it appears some frames after the request.
  ASSERT_TRUE(framesUntil([&] { return ui().getChatNode()->getLineCount() == 1; }));
  rooms->requestChat(kOwn, {{"type", ChatData::kFace}, {"tagId", 3}, {"content", "face3"}});
  frames(0.3);
  EXPECT_EQ(ui().getChatNode()->getLineCount(), 1u);
}

}  // namespace
}  // namespace mj::fixture
