#pragma once
#include <memory>
#include <string>

#include "services/ManagerRegistry.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/friend/FriendManager.h"
#include "services/network/ProtoConfig.h"
#include "services/network/RequestBase.h"
#include "services/network/SocketClient.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "support/hall/LoopbackArenaService.h"
#include "support/NetworkFixture.h"

namespace mj::test {

// The arena manager over the real socket, logged in as kOwn to the loopback game server with its
// arena service. kMateA, kMateB and kStranger are scripted players; A and B are the player's
// friends, online and free.
class ArenaFixture : public testsupport::NetworkFixture {
 public:
  static constexpr int kOwn = 2000001;
  static constexpr int kMateA = 2000002;
  static constexpr int kMateB = 2000003;
  static constexpr int kStranger = 2000004;

 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    resetManagerRegistry();
    VKData()[kUid] = kOwn;
    VKData()[kNickname] = "自己";
    service = std::make_unique<testsupport::LoopbackArenaService>(*server);
    service->addPlayer(kOwn, "自己");
    service->addPlayer(kMateA, "阿甲");
    service->addPlayer(kMateB, "阿乙");
    service->addPlayer(kStranger, "路人");
    arena = gMgr().getArenaManager();
    friends = gMgr().getFriendManager();
    friends->setFriendDataList({friendOf(kMateA), friendOf(kMateB)});
    gMgr().initPublishListener();  // the push listeners start as at start-up
    connectAs(kOwn);
  }
  void TearDown() override {
    arena.reset();
    friends.reset();
    resetManagerRegistry();
    service.reset();
    NetworkFixture::TearDown();
  }
  static FriendDataPtr friendOf(int uid) {
    return FriendData::create({{"uid", uid}, {"nickname", "友" + std::to_string(uid % 10)}, {"online", true}, {"status", 0}});
  }
  pf::Table lastSent(const char* name) const { return server->receivedNamed(name).back().record; }
  // Steps until the bus has heard the event `count` times in all.
  bool heard(testsupport::BusRecorder& bus, std::size_t count = 1) {
    return stepUntil([&] { return bus.events.size() >= count; }, 0.01f, 400);
  }
  // The player opens a new team in the room and waits for the answer.
  void openTeam(int roomId = 5031) {
    arena->setSelectedRoomId(roomId);
    testsupport::BusRecorder entered({"responseArenaEnterTeam"});
    ASSERT_TRUE(arena->requestArenaEnterTeam().ok);
    ASSERT_TRUE(heard(entered));
    ASSERT_EQ(entered.events[0].second["code"], 200);
    settleTraffic();
  }
  // Scripted mates enter the player's team; their pushes arrive.
  void mateJoins(int uid) {
    testsupport::BusRecorder joined({"onPublishArenaEnterTeam"});
    ASSERT_EQ(service->enterTeam(uid, *arena->getArenaTeamId(), 5031), 200);
    ASSERT_TRUE(heard(joined));
  }

  std::unique_ptr<testsupport::LoopbackArenaService> service;
  std::shared_ptr<ArenaManager> arena;
  std::shared_ptr<FriendManager> friends;
};

}  // namespace mj::test
