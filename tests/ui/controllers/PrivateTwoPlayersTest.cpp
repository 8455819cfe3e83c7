// Two devices, two players at one friend table: the running client hosts its room, and a second
// device, a peer on sockets of its own, registers with its own device id through the login
// server, finds the room by its number and sits down. The client runs once in a test process (its
// managers and network are the process's), so the second device is the peer: it goes through the
// same registration, authentication, search and entry on the server as a client does.
#include <gtest/gtest.h>

#include <memory>

#include "services/configs/PrivateHallConfig.h"
#include "services/network/BuildConfig.h"
#include "support/hall/LoopbackAccounts.h"
#include "support/LoopbackPeer.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "ui/controllers/PrivateTableFixture.h"
#include "ui/views/private/PrivateHallRootLayer.h"
#include "ui/views/private/RoomSpriteNode.h"
#include "ui/views/private/table/PrivateGameHeadNode.h"
#include "ui/views/private/table/PrivatePlayerManagerLayer.h"

namespace mj::fixture {
namespace {

using S = PrivateRoomStatus;
constexpr const char* kPeerDevice = "mac_device-2";
constexpr const char* kPeerName = "雀友";

class PrivateTwoPlayersTest : public PrivateTableFixture {
 protected:
  // Every device its own player, the own device's first: the second becomes the own player's card
  // friend as the hall server makes its players.
  void beforeLogin() override {
    accounts = std::make_unique<testsupport::LoopbackAccounts>(*server, accountAnswer(200), kOwn);
    accounts->onNewPlayer([this](const testsupport::LoopbackAccounts::Account& account) {
      if (account.uid == kOwn) return;
      service->addPlayer(static_cast<int>(account.uid), kPeerName, 4000);
      service->makeFriends(kOwn, static_cast<int>(account.uid));
    });
  }
  void TearDown() override {
    peer.reset();
    accounts.reset();
    PrivateTableFixture::TearDown();
  }
  bool peerUntil(const std::function<bool()>& done) {
    return framesUntil([&] { return peer->poll() && done(); });
  }
  // The head at the table that shows the player, or none.
  static PrivateGameHeadNodePtr headOf(int uid) {
    auto& seats = *ui().getPrivatePlayerLayer();
    for (int direction : seats.getPrivateDirectionList()) {
      const auto head = seats.getPrivateHeadNode(direction);
      if (head && head->isVisible() && head->getPrivateData() && head->getPrivateData()->getUid() == uid) return head;
    }
    return nullptr;
  }
  static int positionIn(const pf::Table& room, std::int64_t uid) {
    for (const auto& player : room["playerList"]) {
      if (player.value("uid", std::int64_t{0}) == uid) return player.value("position", 0);
    }
    return 0;
  }

  // The own player opens his room; the second device registers, connects, finds the room by its
  // number and enters it; the answer of his entry.
  pf::Table seatPeer() {
    testsupport::tap(*root().getRoomSpriteNode()->getAddButton());
    EXPECT_TRUE(framesUntil([&] { return table() && table()->getRoomStatus() == static_cast<int>(S::kWait); }));
    const int rid = service->roomNumberOf(kOwn);
    peer = std::make_unique<testsupport::LoopbackPeer>(server->httpPort(), buildConfig().SignSalt);
    peer->registerDevice(kPeerDevice);
    EXPECT_TRUE(peerUntil([&] { return peer->account().has_value(); }));
    peer->connect();
    EXPECT_TRUE(peerUntil([&] { return !peer->answers(REQUEST_CONNECT_ENTRY).empty(); }));
    peer->send(REQUSET_PRIVATE_SEARCH_ROOM, {{"rid", rid}});
    EXPECT_TRUE(peerUntil([&] { return !peer->answers(REQUSET_PRIVATE_SEARCH_ROOM).empty(); }));
    peer->send(REQUEST_PRIVATE_ENTER_ROOM, {{"fromuid", peer->uid()}, {"touid", kOwn}, {"type", 0}, {"position", 0}});
    EXPECT_TRUE(peerUntil([&] { return !peer->answers(REQUEST_PRIVATE_ENTER_ROOM).empty(); }));
    return peer->answers(REQUEST_PRIVATE_ENTER_ROOM).empty() ? pf::Table() : peer->answers(REQUEST_PRIVATE_ENTER_ROOM)[0];
  }

  std::unique_ptr<testsupport::LoopbackAccounts> accounts;
  std::unique_ptr<testsupport::LoopbackPeer> peer;
};

TEST_F(PrivateTwoPlayersTest, ASecondDeviceIsAPlayerOfItsOwnJoinsTheRoomByItsNumberAndBothSeeEachOtherSeated) {
  ASSERT_NO_FATAL_FAILURE(enterHall());
  const pf::Table entered = seatPeer();
  ASSERT_EQ(entered["code"], 200);

  // The second device is a player of its own, and the host's card friend.
  const std::int64_t peerUid = peer->uid();
  EXPECT_EQ((*peer->account())["code"], 200);
  EXPECT_EQ(peerUid, kOwn + 1);
  EXPECT_EQ(accounts->accountOfDevice(kPeerDevice)->uid, peerUid);
  EXPECT_EQ(accounts->accountOf(kOwn)->device, bridge->uuid) << "the client's own device is the first player";
  const pf::Table found = peer->answers(REQUSET_PRIVATE_SEARCH_ROOM)[0];
  EXPECT_EQ(found["uid"], kOwn);
  EXPECT_EQ(found["nickname"], kNickname);
  EXPECT_EQ(found["friend"], true);

  // The second sees the host at the first seat and himself at the next.
  EXPECT_EQ(positionIn(entered["room"], kOwn), 1);
  EXPECT_EQ(positionIn(entered["room"], peerUid), 2);
  // The client sees him seated: the desk record and his head with his name.
  ASSERT_TRUE(peerUntil([&] { return headOf(static_cast<int>(peerUid)) != nullptr; })) << "the second player's head";
  const auto seated = gMgr().getPrivateManager()->getDeskPlayerData(static_cast<int>(peerUid));
  ASSERT_NE(seated, nullptr);
  EXPECT_EQ(seated->getPosition(), 2);
  EXPECT_EQ(headOf(static_cast<int>(peerUid))->getNicknameLabel()->getString(), kPeerName);
  ASSERT_NE(headOf(kOwn), nullptr) << "the own head";
  frames(0.5);
  testsupport::screenshot("private_two_players");
}

// A seated player whose connection drops is shown offline at the other's desk, and back once his
// device logs in again; his seat is kept meanwhile.
TEST_F(PrivateTwoPlayersTest, ASeatedPlayerWhoseConnectionDropsShowsOfflineAtTheOthersDeskAndBackWhenHeReturns) {
  ASSERT_NO_FATAL_FAILURE(enterHall());
  ASSERT_EQ(seatPeer()["code"], 200);
  const int peerUid = static_cast<int>(peer->uid());
  ASSERT_TRUE(peerUntil([&] { return headOf(peerUid) != nullptr; }));
  const auto shownOffline = [&] {
    const auto head = headOf(peerUid);
    return head && head->getOfflineSprite() && head->getOfflineSprite()->isVisible();
  };
  EXPECT_FALSE(shownOffline());

  peer->disconnect();
  ASSERT_TRUE(framesUntil(shownOffline)) << "his head shows him offline";
  const auto rooms = gMgr().getPrivateManager();
  EXPECT_FALSE(rooms->getDeskPlayerData(peerUid)->getOnline());
  EXPECT_EQ(rooms->getDeskPlayerData(peerUid)->getStatus(), static_cast<int>(CardFriendStatusConfig::kOffline));
  EXPECT_EQ(service->positionOf(kOwn, peerUid), 2) << "his seat is kept";
  testsupport::screenshot("private_two_players_away");

  peer->connect();
  ASSERT_TRUE(peerUntil([&] { return !shownOffline(); })) << "his head shows him back";
  EXPECT_TRUE(rooms->getDeskPlayerData(peerUid)->getOnline());
  EXPECT_EQ(rooms->getDeskPlayerData(peerUid)->getStatus(), static_cast<int>(CardFriendStatusConfig::kFree));
}

}  // namespace
}  // namespace mj::fixture
