/*
 * Collects the touches that begin on one node into a map by touch id and passes the whole set to
 * the callbacks on every change. The distance between two fingers is stored when the second lands,
 * and later moves are reported as a ratio to it. The caller must keep the returned pointer,
 * because the destructor ends the listening.
 */
#include "platform/ui/MultiTouchListener.h"

#include "platform/engine/Director.h"
#include "platform/engine/Node.h"

namespace pf {

MultiTouchListenerPtr MultiTouchListener::create(Node* node) {
  MultiTouchListenerPtr self(new MultiTouchListener());
  self->node_ = node;
  self->listener_ = EventListenerTouchOneByOne::create();
  // The callbacks hold a raw pointer because a shared one would form a cycle through listener_ and
  // keep the object alive for good.
  MultiTouchListener* raw = self.get();
  self->listener_->onTouchBegan = [raw](const Touch& t) {
    if (!raw->node_->hitTest(t.getLocation())) return false;
    raw->began(t);
    return true;
  };
  self->listener_->onTouchMoved = [raw](const Touch& t) { raw->moved(t); };
  self->listener_->onTouchEnded = [raw](const Touch& t) { raw->ended(t); };
  Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(self->listener_, node);
  return self;
}

MultiTouchListener::~MultiTouchListener() { remove(); }

void MultiTouchListener::remove() {
  // The listener may already be unregistered, and after the reset a second call does nothing.
  if (listener_ && listener_->isRegistered()) Director::getInstance().getEventDispatcher().removeEventListener(listener_);
  listener_.reset();
}

std::vector<Touch> MultiTouchListener::current() const {
  std::vector<Touch> out;
  for (const auto& [id, touch] : touches_) out.push_back(touch);
  return out;
}

void MultiTouchListener::began(const Touch& touch) {
  touches_.insert_or_assign(touch.getId(), touch);
  if (touches_.size() == 2) {
    const auto all = current();
    // The map is sorted by id, so the pair is the two lowest ids.
    pinchStart_ = all[0].getLocation().distance(all[1].getLocation());
  }
  if (onTouchesBegan) onTouchesBegan(current());
}

void MultiTouchListener::moved(const Touch& touch) {
  touches_.insert_or_assign(touch.getId(), touch);
  if (onTouchesMoved) onTouchesMoved(current());
  // A start distance of 0 would divide by zero, so no pinch is reported then. Fingers 100 apart at
  // the start and 150 now give a scale of 1.5.
  if (touches_.size() >= 2 && pinchStart_ > 0 && onPinch) {
    const auto all = current();
    const Vec2 a = all[0].getLocation(), b = all[1].getLocation();
    onPinch(a.distance(b) / pinchStart_, (a + b) * 0.5f);
  }
}

void MultiTouchListener::ended(const Touch& touch) {
  touches_.insert_or_assign(touch.getId(), touch);
  // The lifted finger is still in the list here and is erased only after the callback.
  if (onTouchesEnded) onTouchesEnded(current());
  touches_.erase(touch.getId());
  if (touches_.size() < 2) pinchStart_ = 0;
}

}  // namespace pf
