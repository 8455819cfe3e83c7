#pragma once
#include <memory>

#include "services/ManagerRegistry.h"
#include "services/network/ProtoConfig.h"
#include "services/network/RequestBase.h"
#include "services/network/SocketClient.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "support/hall/LoopbackPrivateRoomService.h"
#include "support/NetworkFixture.h"
#include "table/games/gamePrivate/CardFriendManager.h"
#include "table/games/gamePrivate/PrivateHallManager.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "table/seat/SeatManager.h"

namespace mj::test {

// The private-room managers over the real socket, logged in as kOwn to the loopback game server
// with its private-room service. kHost, kFriend2, kFriend3 and kWatcher are scripted card friends
// of the player, each with 5000 gold.
class PrivateRoomFixture : public testsupport::NetworkFixture {
 public:
  static constexpr int kOwn = 1000001;
  static constexpr int kHost = 1000002;
  static constexpr int kFriend2 = 1000003;
  static constexpr int kFriend3 = 1000004;
  static constexpr int kWatcher = 1000005;

 protected:

  void SetUp() override {
    NetworkFixture::SetUp();
    resetManagerRegistry();
    VKData()[kUid] = kOwn;
    service = std::make_unique<testsupport::LoopbackPrivateRoomService>(*server);
    service->addPlayer(kOwn, "自己", 5000);
    for (int uid : {kHost, kFriend2, kFriend3, kWatcher}) {
      service->addPlayer(uid, "牌友" + std::to_string(uid % 10), 5000);
      service->makeFriends(kOwn, uid);
      service->makeFriends(kHost, uid);
    }
    rooms = gMgr().getPrivateManager();
    friends = gMgr().getCardFriendManager();
    hall = gMgr().getPrivateHallManager();
    gMgr().getSeatManager();
    gMgr().initPublishListener();  // the push listeners start as at start-up
    connectAs(kOwn);
  }
  void TearDown() override {
    rooms.reset();
    friends.reset();
    hall.reset();
    resetManagerRegistry();
    service.reset();
    NetworkFixture::TearDown();
  }
  bool waitFor(const char* name, std::size_t count) {
    return stepUntil([&] { return sent(name) >= count; }, 0.01f, 400);
  }
  // Enters the host's room and waits for the answer.
  void enterRoom(int host, int position = 0) {
    testsupport::BusRecorder answer({"onResponseEnterRoom"});
    ASSERT_TRUE(rooms->requestEnterRoom(host, 0, position).ok);
    ASSERT_TRUE(stepUntil([&] { return !answer.events.empty(); }));
    ASSERT_EQ(answer.events[0].second["code"], 200);
    rooms->enterRoomWithData();
    settleTraffic();
  }
  // kHost's room with the three friends seated and the player watching.
  void fullDeskWithOwnWatching() {
    ASSERT_EQ(service->enter(kHost, kHost), 200);
    ASSERT_EQ(service->enter(kFriend2, kHost, 2), 200);
    ASSERT_EQ(service->enter(kFriend3, kHost, 3), 200);
    ASSERT_EQ(service->enter(kWatcher, kHost, 4), 200);
    enterRoom(kHost);
  }

  std::unique_ptr<testsupport::LoopbackPrivateRoomService> service;
  std::shared_ptr<PrivateManager> rooms;
  std::shared_ptr<CardFriendManager> friends;
  std::shared_ptr<PrivateHallManager> hall;
};

}  // namespace mj::test
