#pragma once
#include <string>

#include "services/utils/MsgManager.h"

namespace mj::launch {

// The launcher bus: a bus of the same shape as the app's, but its own, so an event sent on one
// never reaches the listeners of the other. It stays in use after the hand-over.
MsgManager& getLaunchMsgManager();
void resetLaunchMsgManager();

BusHandle regLaunchMsg(const void* owner, BusHandler handler, const std::string& name);
void unregLaunchMsg(const void* owner, const std::string& name);
void unregAllLaunchMsg(const void* owner);
void sendLaunchMsg(const std::string& name, const BusPayload& payload = {});

}  // namespace mj::launch
