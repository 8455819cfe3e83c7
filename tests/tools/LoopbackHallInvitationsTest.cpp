// When the local hall's scripted invitations and the VIP raise reach a new player: after his
// first-login guide, where he can answer them, one at a time.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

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

// Where the player fills in a room's setting or plays a gold round, a dialog or the VIP effect would
// take his taps on the table's buttons: nothing comes until he is back at home.
TEST_F(LoopbackHallInvitationsTest, APlayerInAFriendRoomOrAtAGoldTableIsInvitedOnlyAfterHeLeftIt) {
  struct Place {
    const char* device;
    const char* enter;
    std::function<pf::Table(std::int64_t uid)> enterRecord;
    const char* leave;
  };
  const std::vector<Place> places = {
      {"device-in-room", mj::REQUEST_PRIVATE_ENTER_ROOM,
       [](std::int64_t uid) { return pf::Table{{"touid", uid}, {"position", 1}}; }, mj::REQUEST_PRIVATE_EXIT_ROOM},
      {"device-at-gold-table", mj::REQUEST_SEAT_ENTER,
       [](std::int64_t uid) { return pf::Table{{"ai", 0}, {"net", 0}, {"uid", uid}, {"hall", 202}, {"room", 2023}}; },
       mj::REQUEST_SEAT_FORCE_LEAVE},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.device);
    firstAt.clear();
    testsupport::LoopbackPeer& peer = player(place.device);
    const int uid = static_cast<int>(peer.uid());
    finishGuide(peer);
    ASSERT_TRUE(until([&] { return hall->players().guidesDoneAt(uid).has_value(); }));
    ASSERT_EQ(ask(peer, place.enter, place.enterRecord(peer.uid())).value("code", 0), 200);
    runUntil(clock + 45, peer);
    for (const char* name : {kInvitation, kVipChange, kTeamInvitation}) EXPECT_FALSE(firstAt[name]) << name;
    peer.send(place.leave, {{"uid", peer.uid()}});
    ASSERT_TRUE(until([&] { return !hall->rooms().isInARoom(uid) && !hall->goldHall().refereeOf(uid); }))
        << "he is back at home";
    const double leftAt = clock;
    runUntil(clock + 5, peer);
    ASSERT_TRUE(firstAt[kInvitation]) << "back at home he can answer";
    EXPECT_LT(*firstAt[kInvitation] - leftAt, 2);
    EXPECT_FALSE(firstAt[kVipChange]) << "not on top of the invitation";
  }
}

}  // namespace
