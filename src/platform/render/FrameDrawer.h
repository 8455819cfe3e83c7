#pragma once
#include <cstdint>

#include "platform/base/PixelBox.h"
#include "platform/render/BoundsRenderer.h"

namespace pf {

class Node;

// Draws frames on a renderer that keeps its shown picture. A frame in which no node changed is
// neither drawn nor presented; a frame in which little changed redraws and presents only the
// pixels that the changed subtrees covered before and cover now; anything else is drawn whole.
class FrameDrawer {
 public:
  enum class Outcome { Skipped, Partial, Full };

  explicit FrameDrawer(Renderer& renderer);
  ~FrameDrawer();
  FrameDrawer(const FrameDrawer&) = delete;
  FrameDrawer& operator=(const FrameDrawer&) = delete;

  // Draws the root (the scene or the fade) in the renderer's viewport and presents it.
  Outcome drawFrame(Node& root);
  // The next frame is drawn whole (the window was uncovered).
  void redrawAll() { redrawAll_ = true; }
  // The pixels the last partial frame redrew.
  const PixelBox& lastArea() const { return lastArea_; }

 private:
  bool mustDrawWhole(Node& root) const;
  PixelBox changedArea(Node& node);
  PixelBox coverageNow(Node& node);

  Renderer& renderer_;
  BoundsRenderer bounds_;  // in the viewport of the last frame drawn
  const Node* lastRoot_ = nullptr;
  std::uint64_t textureUpdates_ = 0;
  bool redrawAll_ = true;
  PixelBox lastArea_;
};

}  // namespace pf
