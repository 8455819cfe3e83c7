/*
 * Builds a named-event listener with its name and callback already set; it stays unregistered,
 * belonging to no node, until a dispatcher takes it.
 */
#include "platform/engine/EventListener.h"

namespace pf {

std::shared_ptr<EventListenerCustom> EventListenerCustom::create(const std::string& eventName,
                                                                 std::function<void(const EventCustom&)> callback) {
  auto listener = std::make_shared<EventListenerCustom>();
  listener->eventName_ = eventName;
  listener->onEvent = std::move(callback);
  return listener;
}

}  // namespace pf
