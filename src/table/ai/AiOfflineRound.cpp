/*
 * Plays one single-player round to its end within a single call. `play` wires a fresh seat manager
 * to the shared robot scheduler through a driver on its own stack, sends the local deal as the
 * start push, then moves the engine scheduler's clock by hand until the end event sets a flag. The
 * listener and the driver both refer to locals, so both are detached before `play` returns.
 */
#include "table/ai/AiOfflineRound.h"

#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatRoundEnd.h"
#include "table/seat/SeatWeakGameStore.h"
#include "table/ai/AiManager.h"
#include "table/ai/SeatManagerAiDriver.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/MsgManager.h"
#include "platform/engine/Director.h"

namespace mj {

namespace {

constexpr float kStep = 0.05f;
constexpr int kSingleFourHall = 102;
pf::Table singleGameRoom(int gameType, long long startGold, int hall) {
  pf::Table players = pf::Table::array();
  for (int uid : {kSelfRobotId, kSelfRobotId - 1, kSelfRobotId - 2, kSelfRobotId - 3}) {
    players.push_back({{"uid", uid}, {"isRobot", uid != kSelfRobotId}, {"gold", startGold}});
  }
  // The hall's first room (room ids are the hall's followed by the room's place), at base 1.
  const int hallId = hall ? hall : kSingleFourHall;
  // With no hall given, the hall is 102 and the room id 102 * 10 + 1 = 1021.
  return {{"room", {{"hall", hallId}, {"room", hallId * 10 + 1}, {"base", 1}, {"gameType", gameType ? gameType : kGuoBiaoDaZhongGame}}},
          {"players", players}};
}

}  // namespace

AiOfflineRound::Result AiOfflineRound::play(const std::string& weakGameFile, double limitSeconds, int gameType,
                                            long long startGold, int hall) {
  Result result;
  auto manager = std::make_shared<SeatManager>();
  manager->init();
  manager->initPublishListener();
  manager->setWeakGameStore(std::make_shared<SeatWeakGameStore>(weakGameFile));
  SeatManagerAiDriver driver(*manager);
  AiManager& ai = AiManager::getInstance();
  ai.setSeatDriver(&driver);

  bool ended = false;
  int owner = 0;
  // Registered before the start push, so an end raised early still counts; the address of `owner`
  // is only the key by which the listener is removed again.
  regMsg(&owner, [&ended](const std::string&, const BusPayload&) { ended = true; }, EVENT_SEAT_END);
  // As the single-play mode manager does: the local deal goes out as the start push.
  sendMsg(ON_SEAT_START, pf::Table{{"data", manager->createSingleGame(kSelfRobotId, singleGameRoom(gameType, startGold, hall))}});
  result.round = manager->getSeatData();
  if (result.round) {
    manager->requestHost(kSelfRobotId);
    ai.startGameAi();
    pf::Scheduler& scheduler = pf::Director::getInstance().getScheduler();
    // The clock is shared and need not stand at 0 here, so the limit and the result are both
    // measured from this reading.
    const double start = scheduler.getTime();
    while (!ended && scheduler.getTime() - start < limitSeconds) scheduler.update(kStep);
    result.seconds = scheduler.getTime() - start;
    if (SeatRoundEnd* end = manager->getRoundEnd()) result.settle = end->getLocalSettleData();
  }
  ai.stopGameAi();
  // The scheduler instance outlives this call, while `driver` dies with it.
  ai.setSeatDriver(nullptr);
  unregAllMsg(&owner);
  manager->clear();
  result.ended = ended;
  return result;
}

}  // namespace mj
