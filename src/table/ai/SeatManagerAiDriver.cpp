/*
 * Forwards the robot scheduler's questions and requests to one SeatManager, adding no checks or
 * state of its own. The manager is held by reference and not owned, so it must outlive the driver.
 */
#include "table/ai/SeatManagerAiDriver.h"

#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"

namespace mj {

std::shared_ptr<SeatData> SeatManagerAiDriver::getSeatData() { return manager_.getSeatData(); }

// Reduces the manager's count of temporary actions to whether there is at least one.
bool SeatManagerAiDriver::hasTmpActionData() { return manager_.getTmpActionCount() > 0; }

void SeatManagerAiDriver::requestAction(const SeatActionDataPtr& action, int number) {
  manager_.requestAction(action, number);
}

void SeatManagerAiDriver::requestLack(int uid, int suitType) { manager_.requestLack(uid, suitType); }

void SeatManagerAiDriver::requestConfirmLose(int uid, bool giveUp, long long gold) {
  manager_.requestConfirmLose(uid, giveUp, gold);
}

void SeatManagerAiDriver::requestHost(int uid) { manager_.requestHost(uid); }

bool SeatManagerAiDriver::immediateAction(const SeatActionDataPtr& action) { return manager_.immediateAction(action); }

}  // namespace mj
