// The player's level and streaks as the local hall tells them beside his own record, as devices
// meet them over their own sockets: the friend row and detail of a player show the level his
// experience reached.
#include <gtest/gtest.h>

#include "services/configs/ItemIdConfig.h"
#include "services/network/ProtoConfig.h"
#include "support/hall/LoopbackExperience.h"
#include "tools/LoopbackHallPeersFixture.h"

namespace {

using testsupport::LoopbackExperience;
using testsupport::LoopbackPeer;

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

}  // namespace
