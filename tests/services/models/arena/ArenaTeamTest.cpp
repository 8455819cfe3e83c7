// The arena team: entering and leaving, who may match, invitations with their countdowns and the
// answers' statistics, the team chat and the group matching, against the loopback arena service
// over the socket.
#include <gtest/gtest.h>

#include <algorithm>

#include "services/TableEngineHost.h"
#include "services/configs/IdConfig.h"
#include "services/models/st/STManager.h"
#include "services/network/NetCode.h"
#include "services/models/arena/ArenaFixture.h"
#include "services/utils/VKTime.h"
#include "support/LocalZone.h"
#include "support/ScopedHostBinding.h"

namespace mj::test {
namespace {

using Service = testsupport::LoopbackArenaService;

// The luck line as a test sets it.
struct FixedLuck : TableEngineHost {
  double k = 0;
  double getLuckK() override { return k; }
  // A fixed number, so the enter request can be checked for exactly this value.
  int getRandomControlDealId() override { return 42; }
};

class ArenaTeamTest : public ArenaFixture {
 protected:
  // The statistics queue holds its events until the sender's interval.
  void SetUp() override {
    // Has to come first: it resets the registry, and a scheduler started earlier would belong to a
    // statistics manager that is then dropped.
    ArenaFixture::SetUp();
    gMgr().getSTManager()->startSendEventScheduler();
  }
  static pf::Table member(int uid, bool ready) { return {{"uid", uid}, {"ready", ready}}; }
  // Keeps the members' order, so comparisons with this list also check who comes first.
  std::vector<int> uidsOf(const ArenaMemberDataArr& members) const {
    std::vector<int> out;
    for (const auto& m : members) out.push_back(m->getUid());
    return out;
  }
  // Reads the invitations as the server received them, in order of arrival, and not what the
  // manager believes it sent.
  std::vector<int> invitedUids() const {
    std::vector<int> out;
    for (const auto& r : server->receivedNamed(ARENA_INVITE_TEAM)) out.push_back(r.record["touid"].get<int>());
    return out;
  }
  // The labels of the statistics events whose label holds the text.
  std::vector<std::string> statistics(const std::string& text) const {
    std::vector<std::string> out;
    for (const STEvent& e : gMgr().getSTManager()->getAllEvent()) {
      // An empty text is found in any label, so statistics("") lists the whole queue; the failure
      // messages use that.
      if (e.label.find(text) != std::string::npos) out.push_back(e.label);
    }
    return out;
  }
  // Unlike openTeam, this leaves the chosen room and the present team as they are, so it can enter
  // the same team again.
  void enterAnswered(bool invite = false) {
    testsupport::BusRecorder entered({"responseArenaEnterTeam"});
    ASSERT_TRUE(arena->requestArenaEnterTeam(invite).ok);
    ASSERT_TRUE(heard(entered));
    settleTraffic();
  }
};

// An empty team needs its own rule, since a plain check that no member is unready would let it
// through.
TEST_F(ArenaTeamTest, OnlyATeamWhoseEveryMemberIsReadyMayMatch) {
  struct Case {
    const char* what;
    std::optional<pf::Table> team;
    bool canMatch;
  } cases[] = {
      {"no team", std::nullopt, false},
      {"no members", pf::Table{{"teamId", "t"}, {"players", pf::Table::array()}}, false},
      {"one not ready",
       pf::Table{{"teamId", "t"}, {"players", {member(kOwn, true), member(kMateA, false), member(kMateB, true)}}},
       false},
      {"all ready",
       pf::Table{{"teamId", "t"}, {"players", {member(kOwn, true), member(kMateA, true), member(kMateB, true)}}},
       true},
  };
  for (const Case& c : cases) {
    arena->setArenaTeamData(c.team ? ArenaTeamData::create(*c.team) : nullptr);
    EXPECT_EQ(arena->isCanMatch(), c.canMatch) << c.what;
  }
  arena->setArenaTeamData(nullptr);
  // Having no team reads as the idle status, so callers can ask for the status without checking
  // for a team first.
  EXPECT_EQ(arena->getTeamStatus(), kArenaInit);
}

// k is the luck value rounded half up; the team's room becomes the chosen one and is stored.
TEST_F(ArenaTeamTest, ANewTeamIsTheAnswersAndTheRequestCarriesTheRoundedLuck) {
  auto luck = std::make_shared<FixedLuck>();
  testsupport::ScopedHostBinding<TableEngineHost> bound(luck);
  // 2.5 must become 3; rounding halves to the even number would give 2. 1.49 stays below the half
  // and becomes 1.
  const std::pair<double, int> rounding[] = {{1.49, 1}, {1.5, 2}, {0.2, 0}, {2.5, 3}};
  for (const auto& [k, sentK] : rounding) {
    luck->k = k;
    ASSERT_TRUE(arena->requestArenaEnterTeam().ok);
    // Waits for the value and not for a number of requests, because earlier requests stay in the
    // server's record. The count is tested first since lastSent reads the last element and needs
    // one to be there. The expected value is copied into the lambda by name because C++17 does not
    // let a lambda capture a structured binding.
    ASSERT_TRUE(stepUntil([&, wantedK = sentK] { return sent(ARENA_ENTER_TEAM) > 0 && lastSent(ARENA_ENTER_TEAM)["k"] == wantedK; }))
        << k;
  }
  // Lets the answers to the four requests arrive now, so the recorder created below hears just the
  // one that follows.
  settleTraffic();
  const pf::Table request = lastSent(ARENA_ENTER_TEAM);
  EXPECT_EQ(request["controlDealId"], 42);
  EXPECT_EQ(request["roomId"], 5031);
  // An ordinary entry leaves the key out of the request, although the event for its answer reports
  // invite as false.
  EXPECT_FALSE(request.contains("invite"));

  testsupport::BusRecorder entered({"responseArenaEnterTeam"});
  arena->setSelectedRoomId(5041);
  // Drops the team the earlier requests opened; with it still in place the next request would have
  // a team to name.
  arena->clearTeamData();
  ASSERT_TRUE(arena->requestArenaEnterTeam().ok);
  ASSERT_TRUE(heard(entered));
  EXPECT_FALSE(lastSent(ARENA_ENTER_TEAM).contains("teamId")) << "no team: the server opens one";
  EXPECT_EQ(entered.events[0].second["code"], 200);
  EXPECT_EQ(entered.events[0].second["invite"], false);
  ASSERT_NE(arena->getArenaTeamData(), nullptr);
  EXPECT_EQ(arena->getArenaTeamId(), service->teamOf(kOwn)->teamId);
  EXPECT_EQ(arena->getSelectedRoomId(), 5041);
  EXPECT_EQ(VKData()[kSelectedRoomId], 5041);
  EXPECT_EQ(uidsOf(arena->getArenaTeamData()->getMembersData()), std::vector<int>{kOwn});
}

TEST_F(ArenaTeamTest, RejoiningAPlayingTeamTakesItsMembersAsTheLastAndInvitesNobody) {
  openTeam();
  mateJoins(kMateA);
  mateJoins(kMateB);
  // Changes the status on the server alone; the manager learns of it from the answer to the entry
  // below.
  service->setTeamStatus(*arena->getArenaTeamId(), Service::kArenaing);
  arena->setIsNeedAutoInviteLastGroupPlayer(true);
  enterAnswered();
  EXPECT_EQ(arena->getTeamStatus(), kArenaing);
  // The list includes the player and follows the order of joining.
  EXPECT_EQ(uidsOf(*arena->getLastTeamMembers()), (std::vector<int>{kOwn, kMateA, kMateB}));
  // The request to invite was set and mates were known, so it is the team's playing status that
  // holds the invitations back.
  EXPECT_EQ(sent(ARENA_INVITE_TEAM), 0u);
  EXPECT_TRUE(arena->isNeedAutoInviteLastGroupPlayer()) << "kept for the next entry";
}

TEST_F(ArenaTeamTest, AnAutoInviteAsksTheLastMatesInOrderAndStartsTheirCountdowns) {
  auto last = std::make_shared<ArenaMemberDataArr>();
  // The player's own uid is in the list on purpose: it has to be skipped, as the two invitations
  // checked below show.
  for (int uid : {kOwn, kMateA, kMateB}) last->push_back(ArenaMemberData::create({{"uid", uid}}));
  arena->setLastTeamMembers(last);
  arena->setIsNeedAutoInviteLastGroupPlayer(true);
  // The invitations are set off by the answer to this entry, because inviting needs a team.
  openTeam();
  ASSERT_TRUE(stepUntil([&] { return sent(ARENA_INVITE_TEAM) == 2; }));
  EXPECT_EQ(invitedUids(), (std::vector<int>{kMateA, kMateB}));
  EXPECT_EQ(service->pendingInvitesFrom(kOwn), (std::set<int>{kMateA, kMateB}));
  // Used up by one round of invitations, so the next entry does not ask the same mates again.
  EXPECT_FALSE(arena->isNeedAutoInviteLastGroupPlayer());
  for (int uid : {kMateA, kMateB}) {
    // The countdown on the friend's side starts at 12 s.
    EXPECT_EQ(arena->geytFriendLastInviteTime(uid), 12) << uid;
    EXPECT_EQ(friends->getFriendDataByUid(uid)->getOnlineStatusTxt(), "邀请中");
  }

  // One accepts and joins: his countdown stops, and he shows as in the team.
  testsupport::BusRecorder answered({"onPublishArenaDealInviteTeam", "onPublishArenaEnterTeam"});
  ASSERT_EQ(service->answerInvite(kMateA, kOwn, true), 200);
  ASSERT_TRUE(heard(answered, 2));
  // A countdown that is over may read 0 or less, so compare with <= 0 and not with 0.
  EXPECT_LE(arena->geytFriendLastInviteTime(kMateA), 0);
  EXPECT_EQ(friends->getFriendDataByUid(kMateA)->getOnlineStatusTxt(), "组队中");
  EXPECT_EQ(statistics("同意").size(), 1u);
}

// The reason recorded for each answer: a refusal after the countdown ran out counts as a time-out.
TEST_F(ArenaTeamTest, EachInvitationAnswerIsRecordedWithItsReason) {
  openTeam();
  // The reason depends on the player's own countdown for that friend, not on how fast the answer
  // came. The answers here arrive at once, yet a refusal without a running countdown is recorded
  // as a time-out. The stranger is no friend and has no countdown, so a refusal from there is
  // recorded the same way.
  struct Case {
    const char* what;
    int uid;
    bool accept;
    bool countdown;
    const char* reason;
  } cases[] = {
      {"refusal in time", kMateA, false, true, "拒绝"},
      {"refusal too late", kMateB, false, false, "超时(10s)"},
      {"stranger's refusal", kStranger, false, false, "超时(10s)"},
      {"acceptance", kMateA, true, true, "同意"},
  };
  for (const Case& c : cases) {
    // Empties the queue, so the single event expected below belongs to this case.
    gMgr().getSTManager()->clearAllEvent();
    gMgr().getSTManager()->startSendEventScheduler();  // the next send is 5 s away again
    if (c.countdown) arena->startTickFriendInviteTime(c.uid);
    // Invites through the service and not through the manager, so a countdown runs just where the
    // case started one.
    ASSERT_EQ(service->invite(kOwn, c.uid), 200);
    testsupport::BusRecorder answered({"onPublishArenaDealInviteTeam"});
    service->answerInvite(c.uid, kOwn, c.accept);
    ASSERT_TRUE(heard(answered)) << c.what;
    EXPECT_EQ(statistics(c.reason).size(), 1u) << c.what << ::testing::PrintToString(statistics(""));
  }
  // Lets the traffic from the last acceptance, where a player joins, finish before the status is
  // changed.
  settleTraffic();
  service->setTeamStatus(*arena->getArenaTeamId(), Service::kMatching);
  // Server and manager are both put into matching, so that they agree on the status when the
  // answer comes.
  arena->changeTeamStatus(kMatching);
  gMgr().getSTManager()->clearAllEvent();
  testsupport::BusRecorder late({"onPublishArenaDealInviteTeam"});
  // Pushed by hand, since this answer has no invitation before it. It accepts, but the team is no
  // longer idle, and that reason is recorded in place of the acceptance.
  service->server().push(ON_ARENA_DEAL_INVITE_TEAM, {{"fromuid", kMateB}, {"result", true}});
  ASSERT_TRUE(heard(late));
  EXPECT_EQ(statistics("非空闲状态").size(), 1u);
}

TEST_F(ArenaTeamTest, AnAcceptedInvitationEntersTheInvitersTeam) {
  // With the switch off the invitation would be dropped and there would be nothing to accept.
  VKData()[ArenaManager::kArenaOpenKey] = true;
  ASSERT_EQ(service->enterTeam(kStranger, "", 5041), 200);
  testsupport::BusRecorder invited({"onPublishArenaInviteTeam"});
  ASSERT_EQ(service->invite(kStranger, kOwn), 200);
  ASSERT_TRUE(heard(invited));
  // Kept as a copy because answering takes the entry off the list.
  const pf::Table inviter = arena->getArenaInviteingList()[0]["inviter"];

  testsupport::BusRecorder bus({"responseArenaDealInviteTeam", "responseArenaEnterTeam"});
  ASSERT_TRUE(arena->requestArenaDealInviteTeam(inviter["fromuid"], inviter["teamId"], inviter["roomId"], true).ok);
  EXPECT_TRUE(arena->getArenaInviteingList().empty()) << "taken off the list before sending";
  // Two events from one call: accepting leads to the enter request without another call from the
  // player.
  ASSERT_TRUE(heard(bus, 2));
  EXPECT_EQ(bus.names(), (std::vector<std::string>{"responseArenaDealInviteTeam", "responseArenaEnterTeam"}));
  // The answer's event carries the request's own data, so a listener can tell which inviter was
  // answered.
  EXPECT_EQ(bus.events[0].second["data"]["touid"], kStranger) << "the request itself";
  const pf::Table entry = lastSent(ARENA_ENTER_TEAM);
  EXPECT_EQ(entry["invite"], true);
  EXPECT_EQ(entry["teamId"], inviter["teamId"]);
  EXPECT_EQ(entry["roomId"], 5041);
  EXPECT_EQ(bus.events[1].second["invite"], true);
  EXPECT_EQ(arena->getArenaTeamId(), inviter["teamId"].get<std::string>());
  // The inviter opened the team and stands first; the player is added at the end.
  EXPECT_EQ(uidsOf(arena->getArenaTeamData()->getMembersData()), (std::vector<int>{kStranger, kOwn}));
  // The chosen room follows the team: 5041 replaces the default 5031.
  EXPECT_EQ(arena->getSelectedRoomId(), 5041);
}

TEST_F(ArenaTeamTest, RequestsLackingAValueAreRefusedAndSendNothing) {
  struct Case {
    const char* what;
    // Held as functions, so a request runs inside the loop and a failure is reported under its own
    // case.
    std::function<SendResult()> request;
    const char* message;
  } cases[] = {
      {"invite without a team", [&] { return arena->requestArenaInviteTeam(kMateA); }, "参数错误"},
      {"start without a team", [&] { return arena->requestArenaStartMatchGroup(); }, "参数错误"},
      {"cancel without a team", [&] { return arena->requestArenaCancelMatchGroup(); }, "参数错误"},
      {"empty chat", [&] { return arena->requestArenaSendTeamMessage(""); }, "参数错误"},
      {"answer without an inviter",
       [&] { return arena->requestArenaDealInviteTeam(pf::Table(), "t", 5031, true); }, "参数错误"},
      {"leave without a team", [&] { return arena->requestArenaLeaveTeam(); }, ""},
  };
  for (const Case& c : cases) {
    const SendResult result = c.request();
    EXPECT_FALSE(result.ok) << c.what;
    // Leaving without a team is refused with an empty message, unlike the others, so an empty
    // message must not be read as success.
    EXPECT_EQ(result.message, c.message) << c.what;
  }
  // Done after the cases above, so that those were refused for their own missing value and not for
  // the missing uid.
  VKData().erase(kUid);
  const SendResult entry = arena->requestArenaEnterTeam();
  EXPECT_FALSE(entry.ok);
  EXPECT_EQ(entry.message, "参数错误");
  // Waits for stray traffic, so the empty records below really show that nothing was sent.
  settleTraffic();
  EXPECT_TRUE(server->receivedNamed(ARENA_ENTER_TEAM).empty());
  EXPECT_TRUE(server->receivedNamed(ARENA_INVITE_TEAM).empty());
  EXPECT_TRUE(server->receivedNamed(ARENA_LEAVE_TEAM).empty());
  EXPECT_TRUE(server->receivedNamed(ARENA_SEND_TEAM_MESSAGE).empty());
}

// Only the echo completes the player's own message; another push of the same id is a new line.
TEST_F(ArenaTeamTest, AChatEchoMovesTheOwnMessageOnceAndMatesLinesTakeTheirNicknames) {
  openTeam();
  mateJoins(kMateA);
  testsupport::BusRecorder chat({"onPublishArenaSendTeamMessage"});
  ASSERT_TRUE(arena->requestArenaSendTeamMessage("一起上").ok);
  ASSERT_EQ(arena->getSendingMessages().size(), 1u);
  // Copied now because the echo empties the waiting list; the copy is then compared with the line
  // that appears.
  const pf::Table own = arena->getSendingMessages().begin()->second;
  // The id is the uid, a "1" and the time put together as text: uid 2000001 at time 1700000000
  // gives "200000111700000000". The echo is matched by this id.
  EXPECT_EQ(own["msgId"], std::to_string(kOwn) + "1" + std::to_string(own["time"].get<long long>()));
  EXPECT_TRUE(arena->getTeamMessage().empty()) << "nothing shows before the echo";
  ASSERT_TRUE(heard(chat));
  ASSERT_EQ(arena->getTeamMessage().size(), 1u);
  // The whole row is compared, so the echo moves the waiting message over and does not rebuild it
  // from the push.
  EXPECT_EQ(arena->getTeamMessage()[0], own);
  EXPECT_EQ(arena->getTeamMessage()[0]["senderNickname"], "自己");
  EXPECT_TRUE(arena->getSendingMessages().empty());

  service->server().push(ON_ARENA_SEND_TEAM_MESSAGE, {{"fromuid", kOwn},
                                                      {"msgId", own["msgId"]},
                                                      {"msgType", 1},
                                                      {"time", own["time"]},
                                                      {"content", "一起上"}});
  ASSERT_TRUE(heard(chat, 2));
  ASSERT_EQ(arena->getTeamMessage().size(), 2u);
  // The first echo has used up the waiting entry. The same id then finds nothing to complete and
  // is added as a received line, even though the uid is the player's own.
  EXPECT_EQ(arena->getTeamMessage()[1]["senderIsSelf"], false);

  ASSERT_EQ(service->sendTeamMessage(kMateA, "好"), 200);
  service->server().push(ON_ARENA_SEND_TEAM_MESSAGE,
                         {{"fromuid", kStranger}, {"msgId", "x"}, {"msgType", 1}, {"time", 1}, {"content", "?"}});
  // The recorder counts from the start of the test: the echo, the repeated push and these two make
  // 4.
  ASSERT_TRUE(heard(chat, 4));
  EXPECT_EQ(arena->getTeamMessage()[2]["senderNickname"], "阿甲");
  EXPECT_EQ(arena->getTeamMessage()[2]["content"], "好");
  // The line is kept even when the sender is not in the team; just the nickname stays empty.
  EXPECT_EQ(arena->getTeamMessage()[3]["senderNickname"], "") << "not a member";
  {
    testsupport::LocalZone zone;  // UTC+8
    // One second after the epoch is 00:00:01 UTC, which is 08:00:01 in this zone. The zone is set
    // for this block alone, so the text does not depend on the machine's own.
    service->server().push(ON_ARENA_SEND_TEAM_MESSAGE,
                           {{"fromuid", kMateA}, {"msgId", "y"}, {"msgType", 1}, {"time", 1}, {"content", "早"}});
    ASSERT_TRUE(heard(chat, 5));
    EXPECT_EQ(arena->getTeamMessage()[4]["sendTimeFormat"], "1970-01-01 08:00:01") << "the local date and time, year first";
  }

  arena->clearTeamData();
  EXPECT_TRUE(arena->getTeamMessage().empty());
}

TEST_F(ArenaTeamTest, MatchingMovesTheTeamStatusAndRemembersTheMatchedMembers) {
  openTeam();
  mateJoins(kMateA);
  // All counts below are running totals: the start gives a push and an answer (2), the cancel push
  // makes 3, the mate's start 4, the failed match 5 and the leaving mate 6.
  testsupport::BusRecorder bus({"onPublishArenaStartMatchGroup", "responseArenaStartMatchGroup",
                                "onPublishArenaCancelMatchGroup", "onPublishArenaMatchGroupFail",
                                "onPublishArenaLeaveTeam"});
  ASSERT_TRUE(arena->requestArenaStartMatchGroup().ok);
  ASSERT_TRUE(heard(bus, 2));
  EXPECT_EQ(arena->getTeamStatus(), kMatching);
  // Remembered when matching starts, not when the team is opened.
  EXPECT_EQ(uidsOf(*arena->getLastTeamMembers()), (std::vector<int>{kOwn, kMateA}));

  ASSERT_TRUE(arena->requestArenaCancelMatchGroup().ok);
  ASSERT_TRUE(heard(bus, 3));
  EXPECT_EQ(arena->getTeamStatus(), kArenaInit);

  ASSERT_EQ(service->startMatch(kMateA), 200);
  // A start by a mate brings the push without an answer, so the total goes up by one and not by
  // two as for the player's own start.
  ASSERT_TRUE(heard(bus, 4));
  EXPECT_EQ(arena->getTeamStatus(), kMatching);
  service->failMatch(*arena->getArenaTeamId());
  ASSERT_TRUE(heard(bus, 5));
  EXPECT_EQ(arena->getTeamStatus(), kArenaInit);
  // A failed match puts the team back to idle and also leaves one statistics event.
  EXPECT_EQ(statistics("匹配失败").size(), 1u);

  // The last members are the team's own list: a mate who leaves drops out of both.
  ASSERT_EQ(service->leaveTeam(kMateA), 200);
  ASSERT_TRUE(heard(bus, 6));
  EXPECT_EQ(uidsOf(*arena->getLastTeamMembers()), std::vector<int>{kOwn});

  // A match time stays while matching and goes with any other status.
  arena->getArenaTeamData()->setMatchTime(500);
  // Setting the status the team keeps its match time for must not touch the 500; going back to
  // idle clears it to 0.
  arena->changeTeamStatus(kMatching);
  EXPECT_EQ(arena->getArenaTeamData()->getMatchTime(), 500);
  arena->changeTeamStatus(kArenaInit);
  EXPECT_EQ(arena->getArenaTeamData()->getMatchTime(), 0);
}

TEST_F(ArenaTeamTest, ALeaveAnswerLeavesNoTeamWhateverStatusItCarries) {
  openTeam();
  service->setTeamStatus(*arena->getArenaTeamId(), Service::kArenaing);
  testsupport::BusRecorder left({"responseArenaLeaveTeam"});
  ASSERT_TRUE(arena->requestArenaLeaveTeam().ok);
  ASSERT_TRUE(heard(left));
  // The answer still says the team is playing. Taking that status over would leave the player in a
  // playing team that no longer exists for him.
  EXPECT_EQ(left.events[0].second["data"]["teamstatus"], Service::kArenaing);
  EXPECT_EQ(arena->getArenaTeamData(), nullptr);
  EXPECT_FALSE(arena->getArenaTeamId());
  EXPECT_EQ(arena->getTeamStatus(), kArenaInit);
}

// A team mate's presence follows the friend status push; a status other than free stops a
// countdown, and a deleted friend leaves the list.
TEST_F(ArenaTeamTest, FriendPushesKeepTheInviteListAndTheTeamsPresenceUpToDate) {
  openTeam();
  mateJoins(kMateA);
  // A friend who is already in the team stays on the invite list, so both are counted here.
  EXPECT_EQ(arena->getInviteList().size(), 2u);
  EXPECT_EQ(arena->getInviteListOnlineCount(), 2);
  // Gives kMateB a running countdown, which the later status push has to stop.
  arena->startTickFriendInviteTime(kMateB);

  testsupport::BusRecorder bus({"onPublishFriendStatus", "changeMemberStatus", "onPublishFriendDelete"});
  server->push(ON_FRIEND_STATUS, {{"uid", kMateA}, {"online", false}, {"status", kFreeing}});
  // One push for a team member raises two events, one for the friend and one for the member.
  ASSERT_TRUE(heard(bus, 2));
  std::vector<std::string> heardNames = bus.names();
  // Sorted because the test does not fix which of the two comes first.
  std::sort(heardNames.begin(), heardNames.end());
  EXPECT_EQ(heardNames, (std::vector<std::string>{"changeMemberStatus", "onPublishFriendStatus"}));
  EXPECT_FALSE(arena->getMemberByUid(kMateA)->getOnline());
  // Down from 2 to 1: the friend who went offline stays a friend but is no longer counted.
  EXPECT_EQ(arena->getInviteListOnlineCount(), 1);
  EXPECT_EQ(friends->getFriendDataByUid(kMateA)->getOnlineStatusTxt(), "离线");

  server->push(ON_FRIEND_STATUS, {{"uid", kMateB}, {"online", true}, {"status", kFighting}});
  ASSERT_TRUE(heard(bus, 3));
  EXPECT_EQ(bus.events.size(), 3u) << "not a member: no member change";
  EXPECT_LE(arena->geytFriendLastInviteTime(kMateB), 0);
  EXPECT_EQ(friends->getFriendDataByUid(kMateB)->getOnlineStatusTxt(), "激战中");
  EXPECT_FALSE(friends->getFriendDataByUid(kMateB)->canInvite());

  server->push(ON_FRIEND_DELETE, {{"uid", kMateB}});
  ASSERT_TRUE(heard(bus, 4));
  EXPECT_EQ(friends->getFriendDataByUid(kMateB), nullptr);
  // Asking about a uid that is no longer a friend gives 0 and does not fail.
  EXPECT_EQ(arena->geytFriendLastInviteTime(kMateB), 0);
}

TEST_F(ArenaTeamTest, AFriendsStatusTextFollowsPresenceInvitationAndTeam) {
  struct Case {
    const char* what;
    bool online;
    int status;
    bool inviting;
    const char* text;
  } cases[] = {
      {"offline", false, kFreeing, false, "离线"},       {"free", true, kFreeing, false, "空闲"},
      {"playing", true, kFighting, false, "激战中"},    {"watching", true, kOnlooking, false, "围观"},
      {"invited", true, kFreeing, true, "邀请中"},
  };
  for (const Case& c : cases) {
    // Built on its own, outside the friend list and without a team, so the text depends on these
    // three values and the countdown alone.
    FriendDataPtr f = FriendData::create({{"uid", kStranger}, {"online", c.online}, {"status", c.status}});
    if (c.inviting) {
      EXPECT_EQ(f->startTickInviteTime(), 12);
    }
    EXPECT_EQ(f->getOnlineStatusTxt(), c.text) << c.what;
    // A running invitation does not block another one: the invited friend is online and free, so
    // canInvite stays true even while the text says 邀请中.
    EXPECT_EQ(f->canInvite(), c.online && c.status == kFreeing) << c.what;
  }
}

// A countdown that ran out is over: a server clock set back afterwards does not start it again.
TEST_F(ArenaTeamTest, AnInvitationThatRanOutStaysOverWhenTheServerClockGoesBack) {
  FriendDataPtr f = FriendData::create({{"uid", kStranger}, {"online", true}, {"status", kFreeing}});
  const std::int64_t now = VKTime::GetCurrentTime();
  ASSERT_EQ(f->startTickInviteTime(), 12);
  EXPECT_EQ(f->getOnlineStatusTxt(), "邀请中");
  // 13 s later is past the 12 s countdown.
  VKTime::SynTime(now + 13);
  EXPECT_EQ(f->getOnlineStatusTxt(), "空闲");
  EXPECT_EQ(f->getInviteTime(), 0);
  // Measured from the clock alone the full 12 s would be left again, so the end of the countdown
  // has to be remembered. The clock is shared by the whole program, and this also puts it back to
  // where the test found it.
  VKTime::SynTime(now);
  EXPECT_FALSE(f->isInviteing());
  EXPECT_EQ(f->getOnlineStatusTxt(), "空闲");
  EXPECT_TRUE(f->canInvite());
}

}  // namespace
}  // namespace mj::test
