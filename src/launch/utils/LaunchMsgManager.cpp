/*
 * Routes the launcher's register, unregister and send calls to one bus held in a function-local
 * static, which is built on first use and built anew after a reset.
 */
#include "launch/utils/LaunchMsgManager.h"

#include <memory>

namespace mj::launch {
namespace {

std::unique_ptr<MsgManager>& instance() {
  static std::unique_ptr<MsgManager> bus;
  return bus;
}

}  // namespace

MsgManager& getLaunchMsgManager() {
  auto& bus = instance();
  if (!bus) bus = std::make_unique<MsgManager>();
  return *bus;
}

void resetLaunchMsgManager() { instance().reset(); }

BusHandle regLaunchMsg(const void* owner, BusHandler handler, const std::string& name) {
  return getLaunchMsgManager().regMsg(owner, std::move(handler), name);
}

void unregLaunchMsg(const void* owner, const std::string& name) { getLaunchMsgManager().unregMsg(owner, name); }

void unregAllLaunchMsg(const void* owner) {
  // Looks at the holder itself: going through getLaunchMsgManager() would build a bus after a
  // reset just to remove nothing from it.
  if (auto& bus = instance()) bus->unregAllMsg(owner);
}

void sendLaunchMsg(const std::string& name, const BusPayload& payload) { getLaunchMsgManager().sendMsg(name, payload); }

}  // namespace mj::launch
