/*
 * Keeps listeners in the order they were added and delivers touches, keys and custom events to
 * them. Each dispatch works on its own copied list of shared pointers, so handlers may add or
 * remove listeners meanwhile. Removal only marks a listener as unregistered; compact() takes it
 * out of the list once no dispatch is running. A touch belongs to the listeners that claimed it
 * when it began, and only they hear its moves and its end.
 */
#include "platform/engine/EventDispatcher.h"

#include <algorithm>

#include "platform/base/PlatformLog.h"
#include "platform/engine/Node.h"

namespace pf {
namespace {

// Counts dispatches in progress so removals wait until no loop walks the list.
struct DispatchScope {
  int& depth;
  std::function<void()> done;
  DispatchScope(int& d, std::function<void()> onDone) : depth(d), done(std::move(onDone)) { ++depth; }
  ~DispatchScope() {
    // A handler may dispatch another event; the inner scope then leaves the depth at 1 or more,
    // and only the outermost one runs the callback.
    if (--depth == 0) done();
  }
};

// Numbers the nodes of a subtree in drawing order (children below zero, the node, the rest).
void numberInDrawOrder(const Node& node, std::unordered_map<const Node*, int>& order, int& next) {
  const auto& children = node.getChildren();
  std::size_t i = 0;
  // Relies on the children being sorted by z-order, as the first child at zero or above ends this
  // loop. A node with children at -1 and 0 gets number 1, between their 0 and 2.
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) numberInDrawOrder(*children[i], order, next);
  order[&node] = next++;
  for (; i < children.size(); ++i) numberInDrawOrder(*children[i], order, next);
}

}  // namespace

void EventDispatcher::add(const EventListenerPtr& listener, Node* node, int priority) {
  if (!listener) {
    platformLog(LogLevel::Error, "EventDispatcher: no listener to add");
    return;
  }
  if (listener->registered_) {
    platformLog(LogLevel::Error, "EventDispatcher: the listener is already added");
    return;
  }
  listener->registered_ = true;
  // Adding a listener again after its removal starts it unpaused, with the new node and priority.
  listener->paused_ = false;
  listener->node_ = node;
  listener->fixedPriority_ = priority;
  // The count per node lets forTargets() skip the walk over the whole list for nodes without
  // listeners.
  if (node) ++perNode_[node];
  listeners_.push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(const EventListenerPtr& listener, Node* node) {
  if (!node) {
    platformLog(LogLevel::Error, "EventDispatcher: scene-graph listener without a node");
    return;
  }
  add(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(const EventListenerPtr& listener, int priority) {
  add(listener, nullptr, priority);
}

CustomListenerPtr EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                          std::function<void(const EventCustom&)> callback) {
  auto listener = EventListenerCustom::create(eventName, std::move(callback));
  // The priority has no effect on custom events, which go out in the order of adding.
  add(listener, nullptr, 1);
  return listener;
}

// Leaves the list itself alone, so it may be called while a loop walks it. The early return keeps
// the count per node from dropping twice. Clearing node_ makes the listener look like one without
// a node, which is why takesPart() tests registered_ first.
void EventDispatcher::unregister(EventListener& listener) {
  if (!listener.registered_) return;
  listener.registered_ = false;
  if (listener.node_) {
    auto it = perNode_.find(listener.node_);
    if (it != perNode_.end() && --it->second == 0) perNode_.erase(it);
  }
  listener.node_ = nullptr;
  needsCompact_ = true;
}

void EventDispatcher::removeEventListener(const EventListenerPtr& listener) {
  if (!listener) return;
  unregister(*listener);
  compact();
}

// Applies fn to the registered listeners of a node and, if asked, of its whole subtree. The loop
// walks listeners_ directly, so fn must not insert or erase entries there; the callers only change
// flags.
template <typename Fn>
void EventDispatcher::forTargets(const Node* node, bool recursive, Fn&& fn) {
  if (!node) return;
  if (perNode_.count(node)) {
    for (auto& listener : listeners_) {
      if (listener->registered_ && listener->node_ == node) fn(*listener);
    }
  }
  if (!recursive) return;
  for (const NodePtr& child : node->getChildren()) forTargets(child.get(), true, fn);
}

void EventDispatcher::removeEventListenersForTarget(const Node* node, bool recursive) {
  forTargets(node, recursive, [this](EventListener& l) { unregister(l); });
  compact();
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
  for (auto& listener : listeners_) {
    auto* custom = dynamic_cast<EventListenerCustom*>(listener.get());
    if (custom && custom->getEventName() == eventName) unregister(*custom);
  }
  compact();
}

void EventDispatcher::removeAllEventListeners() {
  for (auto& listener : listeners_) unregister(*listener);
  // Touches in progress are forgotten without an end or cancel call; later moves and ends of these
  // ids find no entry and are ignored.
  claims_.clear();
  touches_.clear();
  compact();
}

// Marks only the listeners present now; one added to the node later starts unpaused.
void EventDispatcher::pauseEventListenersForTarget(const Node* node, bool recursive) {
  forTargets(node, recursive, [](EventListener& l) { l.paused_ = true; });
}

void EventDispatcher::resumeEventListenersForTarget(const Node* node, bool recursive) {
  forTargets(node, recursive, [](EventListener& l) { l.paused_ = false; });
}

std::size_t EventDispatcher::getListenerCount() const {
  return static_cast<std::size_t>(
      std::count_if(listeners_.begin(), listeners_.end(), [](const EventListenerPtr& l) { return l->registered_; }));
}

// Tested twice in a dispatch: when the listeners are collected and again right before each call,
// because an earlier handler may have changed the answer.
bool EventDispatcher::takesPart(const EventListener& listener) const {
  if (!listener.registered_ || !listener.enabled_ || listener.paused_) return false;
  return !listener.node_ || listener.node_->isRunning();
}

// Builds the calling order: negative priorities, then node listeners from the topmost node down,
// then priorities from zero up. Listeners at 1, -5, 0 and on a node thus run as -5, node, 0, 1.
// Stable sorting keeps equal ones in the order of adding.
template <typename T>
std::vector<std::shared_ptr<T>> EventDispatcher::candidates() const {
  std::vector<std::shared_ptr<T>> before, attached, after;
  for (const auto& listener : listeners_) {
    auto typed = std::dynamic_pointer_cast<T>(listener);
    if (!typed || !takesPart(*typed)) continue;
    if (typed->node_) attached.push_back(typed);
    else (typed->fixedPriority_ < 0 ? before : after).push_back(typed);
  }
  auto byPriority = [](const auto& a, const auto& b) { return a->fixedPriority_ < b->fixedPriority_; };
  std::stable_sort(before.begin(), before.end(), byPriority);
  std::stable_sort(after.begin(), after.end(), byPriority);
  // Numbering walks the whole tree under the root, so it is skipped when no node listener takes
  // part.
  if (!attached.empty()) {
    std::unordered_map<const Node*, int> order;
    int next = 0;
    if (root_) numberInDrawOrder(*root_, order, next);
    // Drops listeners whose node is not under the root; with no root set, that means every node
    // listener.
    std::erase_if(attached, [&](const auto& l) { return order.count(l->node_) == 0; });
    // Topmost first; listeners of one node keep the order they were added in.
    std::stable_sort(attached.begin(), attached.end(),
                     [&](const auto& a, const auto& b) { return order[a->node_] > order[b->node_]; });
  }
  before.insert(before.end(), attached.begin(), attached.end());
  before.insert(before.end(), after.begin(), after.end());
  return before;
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int touchId, const Vec2& location) {
  DispatchScope scope(dispatching_, [this] { compact(); });
  switch (phase) {
    case TouchPhase::Began: touchBegan(touchId, location); break;
    case TouchPhase::Moved: touchMoved(touchId, location); break;
    case TouchPhase::Ended: touchFinished(touchId, location, false); break;
    case TouchPhase::Cancelled: touchFinished(touchId, location, true); break;
  }
}

void EventDispatcher::touchBegan(int touchId, const Vec2& location) {
  // A touch that never ended (lost event) is cancelled before the id is reused.
  if (auto old = touches_.find(touchId); old != touches_.end()) {
    // Copied because touchFinished() takes a reference and erases the entry that holds this
    // location.
    const Vec2 last = old->second.getLocation();
    touchFinished(touchId, last, true);
  }
  // Disabling holds back new touches only. Moves and ends are not tested, so a touch claimed
  // earlier still reaches its end.
  if (!enabled_) return;
  const Touch touch(touchId, location);
  std::vector<TouchListenerPtr> claimed;
  for (const TouchListenerPtr& listener : candidates<EventListenerTouchOneByOne>()) {
    // An earlier handler may have removed this listener or its node.
    if (!takesPart(*listener) || !listener->onTouchBegan) continue;
    // Stays false when the handler throws and the error handler takes the exception, so such a
    // listener does not claim the touch.
    bool claims = false;
    runGuarded(errorHandler_, "touch began", [&] { claims = listener->onTouchBegan(touch); });
    if (!claims) continue;
    claimed.push_back(listener);
    // A swallowing listener hides the touch from those after it; listeners that claimed it earlier
    // keep their share.
    if (listener->isSwallowTouches()) break;
  }
  // An unclaimed touch is not recorded, so its later moves and end stop at the lookup.
  if (claimed.empty()) return;
  touches_.insert_or_assign(touchId, touch);
  claims_[touchId] = std::move(claimed);
}

void EventDispatcher::touchMoved(int touchId, const Vec2& location) {
  auto touch = touches_.find(touchId);
  if (touch == touches_.end()) return;
  touch->second.moveTo(location);
  const Touch current = touch->second;
  // Both the touch and its claimants are copied, since a handler may end this touch or begin
  // others and change the maps.
  const auto listeners = claims_[touchId];
  for (const TouchListenerPtr& listener : listeners) {
    // Only registration is tested here, so a listener paused or disabled in mid-touch still hears
    // the rest of the touch it claimed.
    if (!listener->registered_ || !listener->onTouchMoved) continue;
    runGuarded(errorHandler_, "touch moved", [&] { listener->onTouchMoved(current); });
  }
}

void EventDispatcher::touchFinished(int touchId, const Vec2& location, bool cancelled) {
  auto touch = touches_.find(touchId);
  if (touch == touches_.end()) return;
  touch->second.moveTo(location);
  const Touch current = touch->second;
  // The touch is taken out of both maps before any handler runs, so a handler can begin a touch
  // with the same id without losing it here.
  const auto listeners = std::move(claims_[touchId]);
  touches_.erase(touch);
  claims_.erase(touchId);
  for (const TouchListenerPtr& listener : listeners) {
    if (!listener->registered_) continue;
    // A cancelled touch goes to onTouchEnded when the listener has no cancel handler.
    const auto& handler = cancelled && listener->onTouchCancelled ? listener->onTouchCancelled : listener->onTouchEnded;
    if (!handler) continue;
    runGuarded(errorHandler_, "touch ended", [&] { handler(current); });
  }
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
  if (!enabled_) return;
  DispatchScope scope(dispatching_, [this] { compact(); });
  // Keys cannot be claimed or swallowed: each listener taking part hears the key, in the order
  // from candidates().
  for (const KeyboardListenerPtr& listener : candidates<EventListenerKeyboard>()) {
    if (!takesPart(*listener)) continue;
    const auto& handler = pressed ? listener->onKeyPressed : listener->onKeyReleased;
    if (handler) runGuarded(errorHandler_, "key", [&] { handler(key); });
  }
}

// Custom events go out even while the dispatcher is disabled. Listeners are collected first, so
// one added by a handler hears the next event, not this one, and one removed by a handler is
// skipped.
void EventDispatcher::dispatchCustomEvent(const std::string& eventName, std::any data) {
  DispatchScope scope(dispatching_, [this] { compact(); });
  const EventCustom event{eventName, std::move(data)};
  std::vector<CustomListenerPtr> targets;
  for (const auto& listener : listeners_) {
    auto custom = std::dynamic_pointer_cast<EventListenerCustom>(listener);
    if (custom && custom->getEventName() == eventName) targets.push_back(custom);
  }
  for (const CustomListenerPtr& listener : targets) {
    if (!takesPart(*listener) || !listener->onEvent) continue;
    runGuarded(errorHandler_, "custom event", [&] { listener->onEvent(event); });
  }
}

void EventDispatcher::compact() {
  // When a dispatch is running, needsCompact_ stays set and the outermost DispatchScope does the
  // work.
  if (!needsCompact_ || dispatching_ > 0) return;
  needsCompact_ = false;
  // Released listeners may own captures whose destruction calls back into the dispatcher.
  std::vector<EventListenerPtr> doomed;
  // The partition must be stable, as the order of listeners_ decides who goes first among equals.
  auto keep = std::stable_partition(listeners_.begin(), listeners_.end(),
                                    [](const EventListenerPtr& l) { return l->registered_; });
  std::move(keep, listeners_.end(), std::back_inserter(doomed));
  listeners_.erase(keep, listeners_.end());
  // Claims hold references too. The doomed vector still owns the listeners at this point, so
  // erasing claims does not destroy them in the middle of the loop.
  for (auto& [id, claimants] : claims_) {
    std::erase_if(claimants, [](const TouchListenerPtr& l) { return !l->registered_; });
  }
}

}  // namespace pf
