/*
 * Plays one round to its end or the time limit by wiring a local driver to the robot scheduler and
 * stepping the engine clock in a tight loop.
 */
#include "app/models/seat/ai/AiOfflineRound.h"

#include "app/configs/EventConfig.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatVariantRegistry.h"
#include "app/models/seat/ai/AiLocalSeatDriver.h"
#include "app/models/seat/ai/AiManager.h"
#include "app/models/seat/mahjongLogic/MjGameType.h"
#include "app/utils/MsgManager.h"
#include "platform/engine/Director.h"

namespace mj {

namespace {
constexpr float kStep = 0.05f;
}

AiOfflineRound::Result AiOfflineRound::play(double limitSeconds) {
  Result result;
  result.round =
      SeatVariantRegistry::createSeatData(kGuoBiaoDaZhongGame, AiLocalSeatDriver::createSingleSeatTable(true));
  // Without a round, the result keeps ended false and zero counts.
  if (!result.round) return result;
  AiLocalSeatDriver driver(result.round);
  bool ended = false;
  // Its address serves as the key of the registration, which must be removed before this function
  // returns.
  int owner = 0;
  regMsg(&owner, [&ended](const std::string&, const BusPayload&) { ended = true; }, EVENT_SEAT_END);
  AiManager& ai = AiManager::getInstance();
  ai.setSeatDriver(&driver);
  ai.startGameAi();
  pf::Scheduler& scheduler = pf::Director::getInstance().getScheduler();
  // The limit is measured from here because the shared clock may already have advanced.
  const double start = scheduler.getTime();
  while (!ended && scheduler.getTime() - start < limitSeconds) scheduler.update(kStep);
  ai.stopGameAi();
  // The driver lives on this stack frame, so the manager must drop its pointer first.
  ai.setSeatDriver(nullptr);
  unregAllMsg(&owner);
  result.ended = ended;
  result.appliedActions = driver.getAppliedCount();
  result.seconds = scheduler.getTime() - start;
  return result;
}

}  // namespace mj
