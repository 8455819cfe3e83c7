#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "services/utils/BusPayload.h"

namespace mj {

using BusHandle = std::uint64_t;
// A handler gets the event name in upper case and the payload.
using BusHandler = std::function<void(const std::string& name, const BusPayload& msg)>;

// The message bus: named events delivered synchronously to every listener of the name. Names are
// compared without regard to case (a to z); an owner keeps every listener it registered, per name as
// written, and releases them together. Delivery is re-entrant: a handler may send, register or
// unregister; a listener removed before its turn is not called. A listener that throws is reported
// to the global error handler once, and the listeners after it still run.
class MsgManager {
 public:
  MsgManager();

  // Registers the handler for the owner; returns its handle, 0 when the name is empty (an error).
  BusHandle regMsg(const void* owner, BusHandler handler, const std::string& name);
  void unregMsg(const void* owner, const std::string& name);
  void unregAllMsg(const void* owner);
  void sendMsg(const std::string& name, const BusPayload& payload = {});

  std::size_t getListenerCount(const std::string& name) const;
  // Every name that has a listener now, in upper case.
  std::vector<std::string> getListenedNames() const;

  static std::string upperName(const std::string& name);

 private:
  struct Listener {
    BusHandle handle;
    std::shared_ptr<const BusHandler> handler;
  };
  void removeListener(const std::string& upper, BusHandle handle);
  std::shared_ptr<const BusHandler> findListener(const std::string& upper, BusHandle handle) const;

  std::unordered_map<std::string, std::vector<Listener>> listeners_;
  std::unordered_map<const void*, std::map<std::string, std::vector<BusHandle>>> owners_;
  BusHandle nextHandle_ = 1;
};

// The one global bus, created by the utilities loader; tests reset it.
MsgManager& loadMsgManager();
MsgManager* getMsgManager();
void resetMsgManager();

// The four global operations on the global bus (creating it when needed).
BusHandle regMsg(const void* owner, BusHandler handler, const std::string& name);
void unregMsg(const void* owner, const std::string& name);
void unregAllMsg(const void* owner);
void sendMsg(const std::string& name, const BusPayload& payload = {});

}  // namespace mj
