#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/st/STContext.h"
#include "services/models/st/STManager.h"
#include "services/network/ProtoConfig.h"
#include "services/network/RequestBase.h"
#include "services/network/SocketClient.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "support/hall/LoopbackArenaMatchScript.h"
#include "support/NetworkFixture.h"
#include "support/ScopedHostBinding.h"
#include "table/TableScreenHost.h"
#include "table/games/gameArena/GameArenaManager.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"

namespace mj::test {

// The arena table session over the real socket, logged in as kOwn to the loopback game server with
// its arena match script. The own team is kOwn, kMateA and kMateB; the other teams are scripted.
class ArenaSessionFixture : public testsupport::NetworkFixture {
 public:
  static constexpr int kOwn = 1000001;
  static constexpr int kMateA = 1000002;
  static constexpr int kMateB = 1000003;
  static constexpr int kRoomId = 5021;

  using Player = testsupport::LoopbackArenaMatchScript::Player;

  // The statistics read the session as the application's context does.
  struct SessionContext : STContext {
    pf::Table getArenaGameInfo() const override { return gMgr().getGameArenaManager()->getArenaGameInfo(); }
  };
  // The screen the player is on: a table screen, and whether it is the arena table's.
  struct Screen : TableScreenHost {
    bool table = false;
    bool arenaTable = false;
    bool isTableShown() override { return table; }
    bool isArenaTableShown() override { return arenaTable; }
  };

 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    resetManagerRegistry();
    VKData()[kUid] = kOwn;
    bindSTContext(std::make_shared<SessionContext>());
    screen = std::make_shared<Screen>();
    screenBinding = std::make_unique<testsupport::ScopedHostBinding<TableScreenHost>>(screen);
    script = std::make_unique<testsupport::LoopbackArenaMatchScript>(*server);
    session = gMgr().getGameArenaManager();
    gMgr().getSeatManager();
    gMgr().initPublishListener();  // the push listeners start as at start-up
    st = gMgr().getSTManager().get();
    st->startSendEventScheduler();  // events stay queued where the test reads them
    st->clearAllEvent();
    connectAs(kOwn);
  }
  void TearDown() override {
    session.reset();
    resetManagerRegistry();
    script.reset();
    screenBinding.reset();
    bindSTContext(nullptr);
    NetworkFixture::TearDown();
  }

  // The own team with the player at `position` (0-2) of its uids.
  static std::vector<Player> ownTeam(int position = 0) {
    std::vector<Player> team = {{kMateA, "队友甲", 40000, 1500, false, std::nullopt}, {kMateB, "队友乙", 30000, 1100, true, std::nullopt}};
    team.insert(team.begin() + position, Player{kOwn, "自己", 50000, 1200, false, std::nullopt});
    return team;
  }
  // The server matches the own team, listed at `teamIndex`, and the push has been handled.
  void match(int teamIndex = 0, int position = 0, long long arenaId = 1) {
    testsupport::BusRecorder bus({"onPublishArenaMatchGroupSucceed"});
    script->setArenaAround({arenaId, kRoomId, 1000, 1000}, ownTeam(position), teamIndex);
    script->pushMatchSucceed();
    ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
  }
  // The session's own table is restored from the server.
  void restoreOwnTable() {
    testsupport::BusRecorder bus({"responseArenaSeatRestore"});
    ASSERT_TRUE(session->requestArenaSeatRestore().ok);
    ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
    ASSERT_EQ(bus.events[0].second["code"], 200);
  }
  // The standings are asked for and their answer taken.
  pf::Table askStandings() {
    testsupport::BusRecorder bus({"responseArenaSituation"});
    EXPECT_TRUE(session->requestArenaSituation().ok);
    EXPECT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
    return session->getPlayerSituationInfoArr();
  }
  std::vector<std::string> statistics(int id) const {
    std::vector<std::string> labels;
    for (const auto& event : st->getAllEvent()) {
      if (event.id == id) labels.push_back(event.label);
    }
    return labels;
  }
  // The uids of a layout row by column; 0 for an empty cell.
  std::vector<int> rowUids(std::size_t row) const {
    std::vector<int> uids;
    for (const auto& member : session->getGroupSeatPlayerInfoArr().at(row)) uids.push_back(member ? member->getUid() : 0);
    return uids;
  }

  std::shared_ptr<Screen> screen;
  std::unique_ptr<testsupport::ScopedHostBinding<TableScreenHost>> screenBinding;
  std::unique_ptr<testsupport::LoopbackArenaMatchScript> script;
  std::shared_ptr<GameArenaManager> session;
  STManager* st = nullptr;
};

}  // namespace mj::test
