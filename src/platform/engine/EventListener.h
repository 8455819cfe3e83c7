#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "platform/base/Geometry.h"

namespace pf {

class Node;

// One finger (or the mouse) on the screen, in design coordinates.
class Touch {
 public:
  Touch(int id, const Vec2& location) : id_(id), start_(location), previous_(location), location_(location) {}
  int getId() const { return id_; }
  const Vec2& getLocation() const { return location_; }
  const Vec2& getPreviousLocation() const { return previous_; }
  const Vec2& getStartLocation() const { return start_; }
  Vec2 getDelta() const { return location_ - previous_; }
  void moveTo(const Vec2& location) {
    previous_ = location_;
    location_ = location;
  }

 private:
  int id_;
  Vec2 start_;
  Vec2 previous_;
  Vec2 location_;
};

// Back is the phone's back key; the desktop window reports Escape as Back.
enum class KeyCode { Unknown, Back, Menu, Enter, Space, Up, Down, Left, Right };

// A named event with optional data.
struct EventCustom {
  std::string name;
  std::any data;
};

// Base of all listeners. A listener is either attached to a node (ordered by scene-graph order and
// live only while the node is in the running scene) or given a fixed priority.
class EventListener {
 public:
  virtual ~EventListener() = default;

  // A disabled listener takes no new touches or keys; a touch it already claimed still reaches it.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  Node* getNode() const { return node_; }
  int getFixedPriority() const { return fixedPriority_; }
  bool isRegistered() const { return registered_; }

 private:
  friend class EventDispatcher;
  bool enabled_ = true;
  bool registered_ = false;
  bool paused_ = false;  // set by pauseEventListenersForTarget
  Node* node_ = nullptr;
  int fixedPriority_ = 0;
};
using EventListenerPtr = std::shared_ptr<EventListener>;

// Single-touch listener: onTouchBegan answers whether it claims the touch; only a claiming listener
// hears the touch's moves and end. With swallowing on, a claimed touch reaches no listener below.
// A cancelled touch goes to onTouchCancelled, or to onTouchEnded when no cancel handler is set.
class EventListenerTouchOneByOne : public EventListener {
 public:
  static std::shared_ptr<EventListenerTouchOneByOne> create() {
    return std::make_shared<EventListenerTouchOneByOne>();
  }
  void setSwallowTouches(bool swallow) { swallow_ = swallow; }
  bool isSwallowTouches() const { return swallow_; }

  std::function<bool(const Touch&)> onTouchBegan;
  std::function<void(const Touch&)> onTouchMoved;
  std::function<void(const Touch&)> onTouchEnded;
  std::function<void(const Touch&)> onTouchCancelled;

 private:
  bool swallow_ = false;
};
using TouchListenerPtr = std::shared_ptr<EventListenerTouchOneByOne>;

class EventListenerKeyboard : public EventListener {
 public:
  static std::shared_ptr<EventListenerKeyboard> create() { return std::make_shared<EventListenerKeyboard>(); }
  std::function<void(KeyCode)> onKeyPressed;
  std::function<void(KeyCode)> onKeyReleased;
};
using KeyboardListenerPtr = std::shared_ptr<EventListenerKeyboard>;

class EventListenerCustom : public EventListener {
 public:
  static std::shared_ptr<EventListenerCustom> create(const std::string& eventName,
                                                     std::function<void(const EventCustom&)> callback);
  const std::string& getEventName() const { return eventName_; }
  std::function<void(const EventCustom&)> onEvent;

 private:
  std::string eventName_;
};
using CustomListenerPtr = std::shared_ptr<EventListenerCustom>;

}  // namespace pf
