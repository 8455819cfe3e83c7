/*
 * Maps older node calls onto the platform's listeners, actions and draw nodes. Touch handlers are
 * wrapped in a single-touch listener that builds a TouchRecord for each event, while frame
 * handlers run through a repeating action. The touch switch is stored in each node's NodeExtras
 * fields, and the listeners consult it when a touch begins.
 */
#include "ui/uikit/extensions/EngineCompat.h"

#include <memory>

#include "services/utils/DeviceFunctions.h"
#include "services/utils/NodeExtras.h"
#include "platform/base/Xxtea.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"

namespace mj {

void EngineCompat::addNodeEventListener(pf::Node& node, int kind, Handler handler, bool swallow) {
  if (kind == kNodeEnterFrameEvent) {
    schedule(node, [handler] {
      if (handler) handler(TouchRecord{});
    }, 0);
    return;
  }
  if (kind != kNodeTouchEvent && kind != kNodeTouchCaptureEvent) return;

  auto listener = pf::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(swallow);
  // One remembered location per listener, shared by every touch it handles.
  auto last = std::make_shared<pf::Vec2>();
  pf::Node* owner = &node;
  auto send = [handler, last](const char* name, const pf::Vec2& at) {
    // The record takes the old location before it is overwritten: after "began" at (10, 10), a
    // move to (14, 10) reports prevX 10 and leaves 14 for the next record.
    const TouchRecord record{name, at.x, at.y, last->x, last->y};
    *last = at;
    return handler(record);
  };
  listener->onTouchBegan = [owner, handler, last, send](const pf::Touch& touch) {
    // An empty handler is refused here, so `send` does not call it for this touch. The switch is
    // read only at this point, so a touch already claimed still gets its later records.
    if (!handler || isTouchDisabled(*owner)) return false;
    *last = touch.getLocation();
    return send("began", touch.getLocation());
  };
  listener->onTouchMoved = [send](const pf::Touch& touch) { send("moved", touch.getLocation()); };
  listener->onTouchEnded = [send](const pf::Touch& touch) { send("ended", touch.getLocation()); };
  listener->onTouchCancelled = listener->onTouchEnded;
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, &node);
}

void EngineCompat::setNodeEventEnabled(pf::Node& node, bool enabled, std::function<void(pf::NodeEvent)> handler) {
  node.setNodeEventCallback(enabled ? std::move(handler) : nullptr);
}

pf::ActionPtr EngineCompat::schedule(pf::Node& node, std::function<void()> callback, float interval) {
  // The delay comes first, so the first call happens after one interval and not at once.
  auto step = pf::Sequence::create({pf::DelayTime::create(interval), pf::CallFunc::create(std::move(callback))});
  return node.runAction(pf::RepeatForever::create(step));
}

pf::Node& EngineCompat::setTouchEnabled(pf::Node& node, bool) { return node; }

pf::Node& EngineCompat::setTouchSwallowEnabled(pf::Node& node, bool) { return node; }

// The switch is written to the nodes present now; a child added later does not take it over from
// its parent.
void EngineCompat::setChildrenDisableTouch(pf::Node& target, bool disabled) {
  NodeExtras::of(target).disableTouch = disabled;
  for (const auto& child : target.getChildren()) setChildrenDisableTouch(*child, disabled);
}

bool EngineCompat::isTouchDisabled(const pf::Node& node) {
  const NodeFields* fields = NodeExtras::find(node);
  // A node without stored fields, or with the switch never set, counts as accepting touches.
  return fields && fields->disableTouch.value_or(false);
}

pf::DrawNode& EngineCompat::drawPolygon(pf::DrawNode& node, const std::vector<pf::Vec2>& points,
                                        const DrawingParams& params) {
  node.drawPolygon(points, params.fillColor, params.borderWidth, params.borderColor);
  return node;
}

pf::DrawNode& EngineCompat::drawDot(pf::DrawNode& node, const pf::Vec2& centre, float radius,
                                    const pf::Color4F& color) {
  node.drawDot(centre, radius, color);
  return node;
}

std::string EngineCompat::getOpenUDID() { return mj::getOpenUDID(); }

std::optional<std::string> EngineCompat::encryptXXTEA(const std::string& text, const std::string& key) {
  return pf::xxteaEncrypt(text, key);
}

std::optional<std::string> EngineCompat::decryptXXTEA(const std::string& text, const std::string& key) {
  return pf::xxteaDecrypt(text, key);
}

}  // namespace mj
