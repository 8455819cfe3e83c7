// When the local hall's scripted invitations and the VIP raise reach a new player: after his
// first-login guide, where he can answer them, one at a time.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "services/configs/VKEventKeyConfig.h"
#include "services/network/ProtoConfig.h"
#include "tools/LoopbackHallPeersFixture.h"

namespace {

constexpr const char* kInvitation = "on_private_invite_enter_room";
constexpr const char* kVipChange = "on_usr_vip_point_change";
constexpr const char* kTeamInvitation = "on_arena_invite_team";

class LoopbackHallInvitationsTest : public testsupport::LoopbackHallPeersFixture {
 protected:
  testsupport::LoopbackPeer& player(const std::string& device) { return connected(device); }
  // Runs the hall until `seconds` of its clock; when a push of that name first reached the peer.
  void runUntil(double seconds, testsupport::LoopbackPeer& peer) {
    until([&] {
      for (const char* name : {kInvitation, kVipChange, kTeamInvitation}) {
        if (!firstAt[name] && !peer.pushes(name).empty()) firstAt[name] = clock;
      }
      return clock >= seconds;
    });
  }
  std::map<std::string, std::optional<double>> firstAt;
};

TEST_F(LoopbackHallInvitationsTest, NothingIsOfferedWhileTheFirstLoginGuideIsUp) {
  testsupport::LoopbackPeer& peer = player("device-guide-up");
  runUntil(clock + 60, peer);
  for (const char* name : {kInvitation, kVipChange, kTeamInvitation}) EXPECT_FALSE(firstAt[name]) << name;
}

TEST_F(LoopbackHallInvitationsTest, AfterTheGuideEachOfferComesInItsTurnAndApartFromTheLast) {
  testsupport::LoopbackPeer& peer = player("device-guide-done");
  runUntil(clock + 5, peer);
  finishGuide(peer);
  ASSERT_TRUE(until([&] { return hall->players().guidesDoneAt(static_cast<int>(peer.uid())).has_value(); }));
  const double guideAt = clock;
  runUntil(clock + 70, peer);
  ASSERT_TRUE(firstAt[kInvitation] && firstAt[kVipChange] && firstAt[kTeamInvitation]);
  EXPECT_GT(*firstAt[kInvitation] - guideAt, 7.5);
  EXPECT_GE(*firstAt[kVipChange] - *firstAt[kInvitation], 11.5) << "the invitation had its 10 s to be answered";
  EXPECT_GE(*firstAt[kTeamInvitation] - *firstAt[kVipChange], 11.5) << "the VIP effect was over";
}

TEST_F(LoopbackHallInvitationsTest, APlayerInAFriendRoomIsInvitedOnlyAfterHeLeftIt) {
  testsupport::LoopbackPeer& peer = player("device-in-room");
  finishGuide(peer);
  ASSERT_TRUE(until([&] { return hall->players().guidesDoneAt(static_cast<int>(peer.uid())).has_value(); }));
  // In his own room, where he fills in the round's setting.
  peer.send(mj::REQUEST_PRIVATE_ENTER_ROOM, {{"touid", peer.uid()}, {"position", 1}});
  runUntil(clock + 45, peer);
  for (const char* name : {kInvitation, kVipChange, kTeamInvitation}) EXPECT_FALSE(firstAt[name]) << name;
  peer.send(mj::REQUEST_PRIVATE_EXIT_ROOM, {{"uid", peer.uid()}});
  const double leftAt = clock;
  runUntil(clock + 5, peer);
  ASSERT_TRUE(firstAt[kInvitation]) << "back at home he can answer";
  EXPECT_LT(*firstAt[kInvitation] - leftAt, 2);
  EXPECT_FALSE(firstAt[kVipChange]) << "not on top of the invitation";
}

}  // namespace
