/*
 * Removes all bus listeners registered with this manager as owner.
 */
#include "launch/LaunchManagerBase.h"

#include "launch/utils/LaunchMsgManager.h"

namespace mj::launch {

void LaunchManagerBase::clearEventListener() { unregAllLaunchMsg(this); }

}  // namespace mj::launch
