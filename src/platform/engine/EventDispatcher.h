#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/CallbackGuard.h"
#include "platform/engine/EventListener.h"

namespace pf {

class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Delivers touches, keys and named events to listeners.
//
// Touch order: fixed-priority listeners below zero (lowest first), then listeners attached to nodes
// in scene-graph order with the topmost drawn node first, then fixed priorities of zero and above.
// Only listeners of nodes in the running scene (the root node) take part. Listeners may add or
// remove listeners and nodes while a dispatch runs; a removed listener hears nothing more.
class EventDispatcher {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // The listener lives until it is removed or its node is cleaned up.
  void addEventListenerWithSceneGraphPriority(const EventListenerPtr& listener, Node* node);
  void addEventListenerWithFixedPriority(const EventListenerPtr& listener, int priority);
  CustomListenerPtr addCustomEventListener(const std::string& eventName,
                                           std::function<void(const EventCustom&)> callback);

  void removeEventListener(const EventListenerPtr& listener);
  void removeEventListenersForTarget(const Node* node, bool recursive = false);
  void removeCustomEventListeners(const std::string& eventName);
  void removeAllEventListeners();

  // Paused listeners take no new touches or keys (a touch they already claimed continues); with
  // `recursive` the whole subtree's listeners are paused.
  void pauseEventListenersForTarget(const Node* node, bool recursive = false);
  void resumeEventListenersForTarget(const Node* node, bool recursive = false);

  // A disabled dispatcher starts no new touches and delivers no keys; claimed touches still finish
  // and named events still go out.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  // The node whose subtree takes part in touch and key dispatch (the running scene).
  void setRootNode(Node* root) { root_ = root; }

  // Entry points for the window layer and tests; locations in design coordinates.
  void dispatchTouch(TouchPhase phase, int touchId, const Vec2& location);
  void dispatchKey(KeyCode key, bool pressed);
  void dispatchCustomEvent(const std::string& eventName, std::any data = {});

  void setErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }
  std::size_t getListenerCount() const;

 private:
  void add(const EventListenerPtr& listener, Node* node, int priority);
  void unregister(EventListener& listener);
  template <typename Fn>
  void forTargets(const Node* node, bool recursive, Fn&& fn);
  template <typename T>
  std::vector<std::shared_ptr<T>> candidates() const;
  bool takesPart(const EventListener& listener) const;

  void touchBegan(int touchId, const Vec2& location);
  void touchMoved(int touchId, const Vec2& location);
  void touchFinished(int touchId, const Vec2& location, bool cancelled);
  void compact();

  std::vector<EventListenerPtr> listeners_;
  std::unordered_map<const Node*, std::size_t> perNode_;
  std::unordered_map<int, Touch> touches_;
  std::unordered_map<int, std::vector<TouchListenerPtr>> claims_;
  Node* root_ = nullptr;
  bool enabled_ = true;
  int dispatching_ = 0;
  bool needsCompact_ = false;
  ErrorHandler errorHandler_;
};

}  // namespace pf
