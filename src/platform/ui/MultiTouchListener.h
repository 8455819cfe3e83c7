#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/EventListener.h"

namespace pf {

class Node;
class MultiTouchListener;
using MultiTouchListenerPtr = std::shared_ptr<MultiTouchListener>;

// Several fingers on one node at once (two for a pinch), next to the single-touch listeners: it
// takes every touch that begins on the node without swallowing it and reports all fingers down
// with each change. The pinch callback gets the distance between the first two fingers divided by
// their distance when the second one came down.
class MultiTouchListener {
 public:
  using TouchesCallback = std::function<void(const std::vector<Touch>& touches)>;
  using PinchCallback = std::function<void(float scale, const Vec2& centre)>;

  // Listens on the node (in its scene-graph order) until remove() or the node's cleanup.
  static MultiTouchListenerPtr create(Node* node);
  ~MultiTouchListener();
  void remove();

  TouchesCallback onTouchesBegan;
  TouchesCallback onTouchesMoved;
  TouchesCallback onTouchesEnded;
  PinchCallback onPinch;

  std::size_t getTouchCount() const { return touches_.size(); }

 private:
  MultiTouchListener() = default;
  std::vector<Touch> current() const;
  void began(const Touch& touch);
  void moved(const Touch& touch);
  void ended(const Touch& touch);

  Node* node_ = nullptr;
  TouchListenerPtr listener_;
  std::map<int, Touch> touches_;
  float pinchStart_ = 0;
};

}  // namespace pf
