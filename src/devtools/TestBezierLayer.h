#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/EventListener.h"
#include "platform/render/LayerColor.h"
#include "platform/ui/Text.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// An editor of a cubic Bézier path: four draggable handles (start, end and the two control points)
// on a grey canvas, twenty dots running the path in a loop, and the points' offsets from the start
// and their ratios to the end's offset, to copy into an effect.
class TestBezierLayer : public TestLayerBase {
 public:
  enum Handle { kStart, kEnd, kControl1, kControl2, kHandleCount };
  static constexpr float kHandleSize = 44;
  static constexpr int kDotCount = 20;
  static constexpr float kTravelTime = 2;
  static constexpr float kDotDelay = 0.1f;

  static std::shared_ptr<TestBezierLayer> create();

  // The point of a handle (its lower-left corner).
  pf::Vec2 getPoint(Handle handle) const;
  const pf::NodePtr& getHandleNode(Handle handle) const { return handles_[handle]; }
  const std::vector<pf::NodePtr>& getDots() const { return dots_; }
  const pf::TextPtr& getCaption() const { return caption_; }
  // The three lines of the caption.
  std::string getDescription() const;
  static std::string describe(const std::array<pf::Vec2, kHandleCount>& points);

  // Restarts the dots on the current path and rewrites the caption.
  void redraw();

 protected:
  void buildContent() override;

 private:
  pf::NodePtr newHandle(const pf::Color4B& colour, const std::string& title, const pf::Vec2& at);
  void addTouchLayer();
  int handleAt(const pf::Vec2& point) const;

  std::array<pf::NodePtr, kHandleCount> handles_;
  std::vector<pf::NodePtr> dots_;
  pf::TextPtr caption_;
  pf::LayerColorPtr touchLayer_;
  pf::TouchListenerPtr listener_;
  int picked_ = -1;
};

}  // namespace mj
