/*
 * Lets a person drag the four points of a cubic Bézier curve and see dots travel along it.
 * buildContent() creates the handles, dots and caption before the first redraw(), which reads all
 * of them. A handle's node position is the sole record of its point: touches move the node, and
 * getPoint() reads it back. Dragging moves just the handle; the dots and the caption follow when
 * the touch ends or is cancelled.
 */
#include "devtools/TestBezierLayer.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"

namespace mj {

namespace {
constexpr float kMarkSize = 4;
constexpr float kCaptionLift = 45;
constexpr float kCaptionSize = 24;
const pf::Color4B kBlue(0, 0, 255, 255);

// The pattern must hold exactly eight floating-point conversions, an x and y for each point. The
// array is indexed by the Handle enum, where the end comes second, so the points are put into path
// order first.
std::string format(const char* pattern, const std::array<pf::Vec2, TestBezierLayer::kHandleCount>& p) {
  // Start, control point 1, control point 2, end.
  const pf::Vec2 order[] = {p[TestBezierLayer::kStart], p[TestBezierLayer::kControl1], p[TestBezierLayer::kControl2],
                            p[TestBezierLayer::kEnd]};
  char text[256];
  // snprintf cuts text that would overflow the buffer and still ends it with a zero, so a long
  // line loses its tail.
  std::snprintf(text, sizeof text, pattern, order[0].x, order[0].y, order[1].x, order[1].y, order[2].x, order[2].y,
                order[3].x, order[3].y);
  return text;
}
}  // namespace

std::shared_ptr<TestBezierLayer> TestBezierLayer::create() { return TestLayerBase::make<TestBezierLayer>(); }

// The z-orders stack the canvas (1), dots (2), handles (3), caption (4) and touch layer (5).
void TestBezierLayer::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  auto canvas = pf::LayerColor::create(pf::Color4B(155, 155, 155, 255), screen.width, screen.height);
  addChild(canvas, 1);
  const float cx = screen.width / 2, cy = screen.height / 2;
  handles_[kStart] = newHandle(pf::Color4B(0, 0, 0, 100), "", {cx + 200, cy - 200});
  handles_[kEnd] = newHandle(pf::Color4B(0, 0, 0, 100), "", {cx - 200, cy + 200});
  handles_[kControl1] = newHandle(pf::Color4B(255, 0, 0, 255), "1", {cx - 200, cy - 200});
  handles_[kControl2] = newHandle(pf::Color4B(0, 255, 0, 255), "2", {cx + 200, cy + 200});
  for (const auto& handle : handles_) addChild(handle, 3);
  for (int k = 0; k < kDotCount; ++k) {
    auto dot = pf::LayerColor::create(kBlue, kMarkSize, kMarkSize);
    dots_.push_back(dot);
    addChild(dot, 2);
  }
  caption_ = pf::Text::create("", "", kCaptionSize);
  caption_->setTextColor(pf::Color4B(0, 0, 0, 255));
  caption_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  caption_->setPosition(cx, kCaptionLift);
  addChild(caption_, 4);
  addTouchLayer();
  redraw();
}

pf::NodePtr TestBezierLayer::newHandle(const pf::Color4B& colour, const std::string& title, const pf::Vec2& at) {
  auto handle = pf::LayerColor::create(colour, kHandleSize, kHandleSize);
  handle->setPosition(at);
  // The small blue mark sits at the handle's lower-left corner, the exact spot getPoint() reports,
  // so the square around it is just a larger area to grab.
  handle->addChild(pf::LayerColor::create(kBlue, kMarkSize, kMarkSize), 1);
  if (!title.empty()) {
    auto label = pf::Text::create(title, "", kCaptionSize);
    label->setTextColor(pf::Color4B(255, 255, 255, 255));
    label->setPosition(kHandleSize / 2, kHandleSize / 2);
    handle->addChild(label, 2);
  }
  return handle;
}

void TestBezierLayer::addTouchLayer() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  // The layer is fully transparent and lies on top; it exists to give the listener a node whose
  // place in the scene decides its priority.
  touchLayer_ = pf::LayerColor::create(pf::Color4B(0, 0, 0, 0), screen.width, screen.height);
  addChild(touchLayer_, 5);
  listener_ = pf::EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](const pf::Touch& touch) {
    // Handle positions are in this layer's space, so the touch is converted before the test.
    // Returning false when no handle is hit leaves the touch unclaimed for other listeners.
    picked_ = handleAt(convertToNodeSpace(touch.getLocation()));
    return picked_ >= 0;
  };
  listener_->onTouchMoved = [this](const pf::Touch& touch) {
    if (picked_ < 0) return;
    auto& handle = *handles_[static_cast<std::size_t>(picked_)];
    // Adding the movement, rather than jumping to the finger, keeps the grabbed spot of the square
    // under the finger.
    handle.setPosition(handle.getPosition() + touch.getDelta());
  };
  listener_->onTouchEnded = [this](const pf::Touch&) {
    picked_ = -1;
    redraw();
  };
  // This copies the handler, so it has to come after onTouchEnded is assigned.
  listener_->onTouchCancelled = listener_->onTouchEnded;
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener_, touchLayer_.get());
}

int TestBezierLayer::handleAt(const pf::Vec2& point) const {
  // Control point 2 lies on top, then control point 1, end and start.
  for (Handle handle : {kControl2, kControl1, kEnd, kStart}) {
    // The edges count as inside: a handle at (100, 100) is hit from 100 to 144 on both axes. Where
    // handles overlap, the first in the list wins.
    const pf::Vec2 at = handles_[handle]->getPosition();
    if (point.x >= at.x && point.x <= at.x + kHandleSize && point.y >= at.y && point.y <= at.y + kHandleSize)
      return handle;
  }
  return -1;
}

pf::Vec2 TestBezierLayer::getPoint(Handle handle) const { return handles_[handle]->getPosition(); }

void TestBezierLayer::redraw() {
  const pf::Vec2 start = getPoint(kStart);
  const pf::BezierConfig path{getPoint(kControl1), getPoint(kControl2), getPoint(kEnd)};
  for (int k = 1; k <= kDotCount; ++k) {
    auto& dot = dots_[static_cast<std::size_t>(k - 1)];
    // Without this, the loop of the previous path would keep running and both would move the same
    // dot.
    dot->stopAllActions();
    dot->setPosition(start);
    // The dot runs this action itself, so a shared pointer captured here would make the dot own
    // itself through its action.
    pf::Node* raw = dot.get();
    dot->runAction(pf::RepeatForever::create(pf::Sequence::create(
        {pf::CallFunc::create([raw, start] { raw->setPosition(start); }), pf::DelayTime::create(k * kDotDelay),
         pf::BezierTo::create(kTravelTime, path)})));
  }
  caption_->setString(getDescription());
}

std::string TestBezierLayer::getDescription() const {
  std::array<pf::Vec2, kHandleCount> points;
  for (int h = 0; h < kHandleCount; ++h) points[static_cast<std::size_t>(h)] = getPoint(static_cast<Handle>(h));
  return describe(points);
}

// In the opening layout the end is at (-400, 400) from the start, control point 1 at (-400, 0) and
// control point 2 at (0, 400). Their ratios are then (1, 0) and (0, 1); the last x is 0 / -400, a
// negative zero before the 0 is added.
std::string TestBezierLayer::describe(const std::array<pf::Vec2, kHandleCount>& points) {
  std::array<pf::Vec2, kHandleCount> offsets, ratios;
  const pf::Vec2 start = points[kStart];
  for (std::size_t h = 0; h < offsets.size(); ++h) offsets[h] = points[h] - start;
  const pf::Vec2 end = offsets[kEnd];
  // An end on the start's axis gives no finite ratio on that axis; it prints as the division makes it.
  // Adding 0 turns a negative zero into the zero that people read.
  for (std::size_t h = 0; h < ratios.size(); ++h)
    ratios[h] = pf::Vec2(offsets[h].x / end.x + 0.0f, offsets[h].y / end.y + 0.0f);
  return std::string("起始点固定为(0, 0)。整体等比缩放、等量偏移，形状一样。\n") +
         format("相对距离：start:(%.1f, %.1f); p1:(%.1f, %.1f); p2:(%.1f, %.1f); end:(%.1f, %.1f)", offsets) + "\n" +
         format("相对比例：start:(%.2f, %.2f); p1:(%.2f, %.2f); p2:(%.2f, %.2f); end:(%.2f, %.2f)", ratios);
}

}  // namespace mj
