// The local hall's arena reads each player's one record, as a device meets it over its own socket:
// the sex a player saved is his at the team, in the match and at the tables; every seat at a table
// is of the sex the match named; the team-mates hold their arena points; the season board counts the
// points the arena level stands on; and the player's own record names his team, so that a client
// coming back during the match is taken to it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "services/configs/IdConfig.h"
#include "services/network/ProtoConfig.h"
#include "support/hall/LoopbackArenaTeamScript.h"
#include "tools/LoopbackHallPeersFixture.h"

namespace {

using Team = LoopbackArenaTeamScript;

class LoopbackHallArenaRecordTest : public testsupport::LoopbackHallPeersFixture {
 protected:
  void SetUp() override {
    LoopbackHallPeersFixture::SetUp();
    peer = &registered("arena-device");
    peer->connect();
    ASSERT_TRUE(until([&] { return !peer->answers(mj::REQUEST_CONNECT_ENTRY).empty(); }));
    uid = static_cast<int>(peer->uid());
    ASSERT_EQ(uid, LoopbackHall::kFirstUid) << "the arena is the first player's";
    finishGuide(*peer);  // the invitation comes after the first-login guide
  }
  pf::Table ask(const char* name, const pf::Table& record) { return LoopbackHallPeersFixture::ask(*peer, name, record); }
  // 幺鸡's invitation accepted, the team entered and 九筒 in it; the team's id.
  std::string joinTeam() {
    EXPECT_TRUE(until([&] { return !peer->pushes(mj::ON_ARENA_INVITE_TEAM).empty(); })) << "the invitation 40 s after the guide";
    const pf::Table invitation = peer->pushes(mj::ON_ARENA_INVITE_TEAM).back();
    const std::string teamId = invitation.value("teamId", std::string());
    const int room = invitation.value("roomId", 0);
    EXPECT_EQ(ask(mj::ARENA_DEAL_INVITE_TEAM, {{"touid", Team::kHost}, {"teamId", teamId}, {"roomId", room}, {"result", true}})
                  .value("code", 0),
              200);
    EXPECT_EQ(ask(mj::ARENA_ENTER_TEAM, {{"uid", uid}, {"teamId", teamId}, {"roomId", room}}).value("code", 0), 200);
    EXPECT_TRUE(until([&] {
      for (const pf::Table& entered : peer->pushes(mj::ON_ARENA_ENTER_TEAM)) {
        if (entered.value("uid", 0) == Team::kMate) return true;
      }
      return false;
    })) << "九筒 joins 5 s later";
    return teamId;
  }
  pf::Table match() {
    EXPECT_EQ(ask(mj::ARENA_START_MATCH_GROUP, {{"uid", uid}}).value("code", 0), 200);
    EXPECT_TRUE(until([&] { return !peer->pushes(mj::ON_ARENA_MATCH_GROUP_SUCCEED).empty(); }));
    const auto found = peer->pushes(mj::ON_ARENA_MATCH_GROUP_SUCCEED);
    return found.empty() ? pf::Table() : found.back();
  }
  pf::Table ownRecord() { return ask(mj::REQUEST_USER_SELF_INFO, {{"uid", uid}}); }

  testsupport::LoopbackPeer* peer = nullptr;
  int uid = 0;
};

// The sex the player saved is what the team, the match and every table give of him; every seat of
// every table is of the sex the match record named for its player.
TEST_F(LoopbackHallArenaRecordTest, EveryArenaAnswerGivesThePlayersSexTheMatchNamed) {
  ASSERT_EQ(ask(mj::REQUEST_USER_SETTING_INFO, {{"uid", uid}, {"sex", mj::kMale}}).value("code", 0), 200);
  joinTeam();
  const pf::Table team = ask(mj::ARENA_ENTER_TEAM, {{"uid", uid}, {"teamId", peer->pushes(mj::ON_ARENA_INVITE_TEAM).back()["teamId"]}});
  for (const pf::Table& row : team["players"]) {
    if (row.value("uid", 0) == uid) EXPECT_EQ(row.value("sex", -1), mj::kMale) << "the team row of the saved record";
  }
  const pf::Table found = match();
  std::map<int, int> sexes;
  for (const pf::Table& player : found["players"]) sexes[player.value("uid", 0)] = player.value("sex", -1);
  ASSERT_EQ(sexes.size(), 12u);
  EXPECT_EQ(sexes[uid], mj::kMale) << "the match of the saved record";
  int seats = 0;
  for (const pf::Table& player : found["players"]) {
    if (player.value("isRobot", false)) continue;  // one restore per table, through a team member
    const pf::Table restored = ask(mj::ARENA_SEAT_RESTORE, {{"uid", player.value("uid", 0)}});
    ASSERT_EQ(restored.value("code", 0), 200) << player.dump();
    for (const pf::Table& seat : restored["seat"]["players"]) {
      const int seated = seat.value("uid", 0);
      EXPECT_EQ(seat.value("sex", -1), sexes[seated]) << "the seat of " << seated << " at the table of " << player.value("uid", 0);
      ++seats;
    }
  }
  EXPECT_EQ(seats, 12) << "three tables of four";
}

// Every member holds the points of his arena level; the season board and the player's own record
// give the points and level the arena gives.
TEST_F(LoopbackHallArenaRecordTest, TheMembersPointsAndTheSeasonBoardAreThoseOfTheArenaLevel) {
  joinTeam();
  const pf::Table found = match();
  std::map<int, long long> points;
  for (const pf::Table& player : found["players"]) points[player.value("uid", 0)] = player.value("arenaPoint", -1LL);
  for (int member : {uid, Team::kHost, Team::kMate}) {
    EXPECT_GE(points[member], 1000) << member << ": a member of level 2 or more holds its points";
  }
  const pf::Table level = ask(mj::ARENA_LEVEL_INFO, {{"uid", uid}});
  const long long own = level.value("arenaPoint", -1LL);
  EXPECT_EQ(own, points[uid]);
  const pf::Table seasons = ask("rankarena_season_info", {{"uid", uid}});
  EXPECT_EQ(seasons["currSeason"].value("value", -1LL), own) << "the running season counts the arena's points";
  const pf::Table record = ownRecord();
  EXPECT_EQ(record.value("arenaPoint", -1LL), own);
  EXPECT_EQ(record.value("arenaLv", -1), level.value("arenaLv", 0));
}

// The player's own record names his team and its room while the match runs, and the team with
// the points of the level change once it has ended.
TEST_F(LoopbackHallArenaRecordTest, TheOwnRecordNamesTheTeamWhileTheMatchRuns) {
  const std::string teamId = joinTeam();
  match();
  const pf::Table running = ownRecord();
  EXPECT_EQ(running.value("teamId", std::string()), teamId);
  EXPECT_EQ(running.value("roomId", 0), Team::kRoom) << "the client that comes back is taken to the match";
  EXPECT_EQ(running.value("gameId", -1), 0);
  ASSERT_TRUE(until([&] { return !peer->pushes(mj::ON_ARENA_SETTLE).empty(); })) << "the arena ends";
  const pf::Table after = ownRecord();
  EXPECT_EQ(after.value("teamId", std::string()), teamId) << "still in the team";
  EXPECT_EQ(after.value("arenaPoint", 0LL), peer->pushes(mj::ON_ARENA_LEVEL_CHANGE).back().value("arenaPoint", -1LL));
}

}  // namespace
