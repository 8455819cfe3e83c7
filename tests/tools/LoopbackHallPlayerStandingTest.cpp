// The player's level and streaks as the local hall tells them beside his own record, as devices
// meet them over their own sockets: the friend row and detail of a player show the level his
// experience reached; a player who matches the arena alone is given team-mates, and the table he
// wins there counts in his streak as its settlement card shows, with no experience.
#include <gtest/gtest.h>

#include <set>

#include "services/configs/ItemIdConfig.h"
#include "services/network/ProtoConfig.h"
#include "support/hall/LoopbackArenaMatchScript.h"
#include "support/hall/LoopbackArenaTeamScript.h"
#include "support/hall/LoopbackExperience.h"
#include "tools/LoopbackHallPeersFixture.h"

namespace {

using testsupport::LoopbackExperience;
using testsupport::LoopbackPeer;
using Team = LoopbackArenaTeamScript;

class LoopbackHallPlayerStandingTest : public testsupport::LoopbackHallPeersFixture {
 protected:
  LoopbackPeer& connected(const char* device) {
    LoopbackPeer& peer = registered(device);
    peer.connect();
    EXPECT_TRUE(until([&] { return !peer.answers(mj::REQUEST_CONNECT_ENTRY).empty(); })) << device;
    return peer;
  }
  void gainExperience(const LoopbackPeer& peer, long long exp) {
    hall->wallet().add(static_cast<int>(peer.uid()), pf::Table::array({{{"id", mj::ItemId::kExp}, {"count", exp}}}));
  }
};

// Experience that passes the level's bound raises the level the friend answers give of him: his
// own detail, and what another player finds of him, equal his record's level.
TEST_F(LoopbackHallPlayerStandingTest, TheFriendAnswersGiveTheLevelHisExperienceReached) {
  LoopbackPeer& own = connected("standing-own");
  LoopbackPeer& other = connected("standing-other");
  const int start = LoopbackExperience::kStartLevel;
  gainExperience(own, LoopbackExperience::boundOf(start) - LoopbackExperience::kStartExp);
  const pf::Table record = ask(own, mj::REQUEST_USER_SELF_INFO, {{"uid", own.uid()}});
  ASSERT_EQ(record.value("lv", 0), start + 1) << "the record moved";
  const pf::Table detail = ask(own, "friend_detail_info", {{"uid", own.uid()}});
  EXPECT_EQ(detail.value("lv", 0), start + 1) << detail.dump();
  const pf::Table found = ask(other, "friend_search", {{"uid", own.uid()}});
  EXPECT_EQ(found.value("code", 0), 200);
  EXPECT_EQ(found.value("lv", 0), start + 1) << found.dump();
  // The cast keeps the levels it was given.
  const pf::Table friends = ask(own, "friend_list", {{"uid", own.uid()}});
  ASSERT_FALSE(friends["players"].empty());
  EXPECT_NE(friends["players"][0].value("lv", 0), start + 1) << friends.dump();
}

// The first player enters an arena team of his own and matches it: the match gives him two
// team-mates, plays his table (he is its banker and wins it) and settles it. The win is counted in
// his streak and best streak; the table gives no experience, as its card shows none.
TEST_F(LoopbackHallPlayerStandingTest, AnArenaWinAloneCountsInTheStreakAndGivesNoExperience) {
  LoopbackPeer& own = connected("standing-arena");
  ASSERT_EQ(own.uid(), LoopbackHall::kFirstUid) << "the arena is the first player's";
  const pf::Table before = ask(own, mj::REQUEST_USER_SELF_INFO, {{"uid", own.uid()}});
  const pf::Table entered =
      ask(own, mj::ARENA_ENTER_TEAM, {{"uid", own.uid()}, {"teamId", ""}, {"roomId", Team::kRoom}});
  ASSERT_EQ(entered.value("code", 0), 200) << entered.dump();
  ASSERT_EQ(ask(own, mj::ARENA_START_MATCH_GROUP, {{"uid", own.uid()}}).value("code", 0), 200);
  ASSERT_TRUE(until([&] { return !own.pushes(mj::ON_ARENA_MATCH_GROUP_SUCCEED).empty(); })) << "a team of one is matched";
  const pf::Table found = own.pushes(mj::ON_ARENA_MATCH_GROUP_SUCCEED).back();
  std::set<long long> mates;
  for (const pf::Table& player : found["players"]) {
    if (player.value("uid", 0) >= testsupport::LoopbackArenaMatchScript::kFirstMatchedMate) mates.insert(player.value("uid", 0));
  }
  EXPECT_EQ(found["players"].size(), 12u);
  EXPECT_EQ(mates.size(), 2u) << "two team-mates fill his team";
  ASSERT_TRUE(until([&] {
    for (const pf::Table& settled : own.pushes(mj::ON_ARENA_SEAT_SETTLE)) {
      for (const pf::Table& row : settled["settles"]) {
        if (row.value("uid", 0LL) == own.uid()) return true;
      }
    }
    return false;
  })) << "his table settles";
  const pf::Table settled = own.pushes(mj::ON_ARENA_SEAT_SETTLE).front();
  long long delta = 0;
  for (const pf::Table& row : settled["settles"]) {
    if (row.value("uid", 0LL) == own.uid()) delta = row.value("deltaGold", 0LL);
  }
  ASSERT_GT(delta, 0) << "the banker wins his table: " << settled.dump();
  const pf::Table after = ask(own, mj::REQUEST_USER_SELF_INFO, {{"uid", own.uid()}});
  EXPECT_EQ(after.value("curWins", -1), before.value("curWins", 0) + 1);
  EXPECT_EQ(after.value("wins", -1), std::max(before.value("wins", 0), before.value("curWins", 0) + 1));
  EXPECT_EQ(after.value("exp", -1LL), before.value("exp", 0LL)) << "an arena table gives no experience";
  EXPECT_EQ(after.value("lv", -1), before.value("lv", 0));
}

}  // namespace
