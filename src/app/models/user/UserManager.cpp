/*
 * Forwards single-play beans to the robot manager, which must be registered before either call; no
 * balance is kept here.
 */
#include "app/models/user/UserManager.h"

#include "app/ManagerRegistry.h"
#include "app/models/robot/RobotManager.h"

namespace mj {

void UserManager::setBeanWithDict(const pf::Table& dict) { gMgr().getRobotManager()->setBeanWithDict(dict); }

long long UserManager::getBean() { return gMgr().getRobotManager()->getBean(); }

}  // namespace mj
