/*
 * Delivers named messages to registered handlers, directly within the send call. Two tables
 * describe the same registrations: listeners_ finds handlers by upper-case name for delivery, and
 * owners_ finds handles by owner and name as written for release. Registering fills both and
 * unregistering has to clear both. The free functions at the end forward to one global bus that is
 * created on first use.
 */
#include "services/utils/MsgManager.h"

#include <algorithm>
#include <exception>

#include "services/utils/ErrorTrace.h"
#include "services/utils/Log.h"

namespace mj {

MsgManager::MsgManager() { print_app("...........MsgManager:init()................."); }

// Changes only the ASCII letters, whatever the locale, so the bytes of other UTF-8 characters stay
// as they are.
std::string MsgManager::upperName(const std::string& name) {
  std::string upper = name;
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

BusHandle MsgManager::regMsg(const void* owner, BusHandler handler, const std::string& name) {
  if (name.empty()) {
    ErrorTrace::handleError("regMsg", "regMsg: the event name must be a non-empty text");
    return 0;
  }
  // Handles count up from 1 and are not reused by this bus, so 0 can mean failure and a handle
  // noted by sendMsg can't match a listener registered later.
  const BusHandle handle = nextHandle_++;
  listeners_[upperName(name)].push_back(
      {handle, std::make_shared<const BusHandler>(std::move(handler))});
  // "Login" and "login" share the listeners under "LOGIN" but are two entries here, so unregMsg
  // must get the spelling used for registering.
  owners_[owner][name].push_back(handle);
  return handle;
}

void MsgManager::unregMsg(const void* owner, const std::string& name) {
  auto record = owners_.find(owner);
  if (record == owners_.end()) return;
  auto entry = record->second.find(name);
  if (entry == record->second.end()) return;
  const std::string upper = upperName(name);
  for (BusHandle handle : entry->second) removeListener(upper, handle);
  record->second.erase(entry);
  // An owner without registrations is forgotten, so the table holds no pointers left over from
  // released owners.
  if (record->second.empty()) owners_.erase(record);
}

// The owner pointer is only a key and is never dereferenced. Registrations last until they are
// released, so an owner whose handlers refer to it must call this before it is destroyed.
void MsgManager::unregAllMsg(const void* owner) {
  auto record = owners_.find(owner);
  if (record == owners_.end()) return;
  for (const auto& [name, handles] : record->second) {
    const std::string upper = upperName(name);
    for (BusHandle handle : handles) removeListener(upper, handle);
  }
  owners_.erase(record);
}

void MsgManager::sendMsg(const std::string& name, const BusPayload& payload) {
  const std::string upper = upperName(name);
  auto found = listeners_.find(upper);
  if (found == listeners_.end() || found->second.empty()) return;
  // The listeners as they stand now; each is looked up again before its turn, so one removed by an
  // earlier handler is skipped.
  std::vector<BusHandle> handles;
  handles.reserve(found->second.size());
  for (const auto& listener : found->second) handles.push_back(listener.handle);
  // `found` must not be used from here on: a handler may register or unregister, which can move or
  // erase what it points to. A listener added during the delivery is not in `handles` and first
  // hears the next send.
  for (BusHandle handle : handles) {
    // The shared pointer keeps the handler alive while it runs, even if it unregisters itself.
    auto handler = findListener(upper, handle);
    if (!handler) continue;
    // A failing listener is reported and the delivery goes on: the listeners after it still run.
    try {
      (*handler)(upper, payload);
    } catch (const std::exception& error) {
      ErrorTrace::handleError("sendMsg " + upper, error.what());
    } catch (...) {
      ErrorTrace::handleError("sendMsg " + upper, "unknown error");
    }
  }
}

std::size_t MsgManager::getListenerCount(const std::string& name) const {
  auto found = listeners_.find(upperName(name));
  return found == listeners_.end() ? 0 : found->second.size();
}

std::vector<std::string> MsgManager::getListenedNames() const {
  std::vector<std::string> names;
  for (const auto& [name, list] : listeners_) {
    if (!list.empty()) names.push_back(name);
  }
  return names;
}

void MsgManager::removeListener(const std::string& upper, BusHandle handle) {
  auto found = listeners_.find(upper);
  if (found == listeners_.end()) return;
  auto& list = found->second;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [handle](const Listener& l) { return l.handle == handle; }),
             list.end());
  // Dropping the empty list destroys the vector, so references to it end with the last listener of
  // the name.
  if (list.empty()) listeners_.erase(found);
}

std::shared_ptr<const BusHandler> MsgManager::findListener(const std::string& upper,
                                                           BusHandle handle) const {
  auto found = listeners_.find(upper);
  if (found == listeners_.end()) return nullptr;
  for (const auto& listener : found->second) {
    if (listener.handle == handle) return listener.handler;
  }
  return nullptr;
}

namespace {
// The pointer sits in a holder so that the bus can be destroyed and created again while the
// program runs.
std::unique_ptr<MsgManager>& instance() {
  static std::unique_ptr<MsgManager> bus;
  return bus;
}
}  // namespace

MsgManager& loadMsgManager() {
  if (!instance()) instance() = std::make_unique<MsgManager>();
  return *instance();
}

// Unlike loadMsgManager this creates nothing: it gives nullptr before the first use and after a
// reset.
MsgManager* getMsgManager() { return instance().get(); }

// All registrations go with the bus, and the next one counts its handles from 1 again, so handles
// from before must not be kept.
void resetMsgManager() { instance().reset(); }

BusHandle regMsg(const void* owner, BusHandler handler, const std::string& name) {
  return loadMsgManager().regMsg(owner, std::move(handler), name);
}
void unregMsg(const void* owner, const std::string& name) { loadMsgManager().unregMsg(owner, name); }
void unregAllMsg(const void* owner) { loadMsgManager().unregAllMsg(owner); }
void sendMsg(const std::string& name, const BusPayload& payload) {
  loadMsgManager().sendMsg(name, payload);
}

}  // namespace mj
