#pragma once
#include <cstdint>
#include <vector>

#include "platform/base/PixelBox.h"
#include "platform/render/BoundsRenderer.h"

namespace pf {

class Node;

// Draws frames on a renderer that keeps its shown picture. A frame in which no node changed is
// neither drawn nor presented; a frame in which little changed redraws and presents only the
// pixels that the changed subtrees covered before and cover now, in a few boxes apart from one
// another (two small changes far apart do not redraw everything between them), in one walk of the
// tree; anything else is drawn whole.
class FrameDrawer {
 public:
  enum class Outcome { Skipped, Partial, Full };
  // More boxes cost more clipped draws of what lies beneath them; the nearest are joined down to
  // this many.
  static constexpr std::size_t kMostBoxes = 4;

  explicit FrameDrawer(Renderer& renderer);
  ~FrameDrawer();
  FrameDrawer(const FrameDrawer&) = delete;
  FrameDrawer& operator=(const FrameDrawer&) = delete;

  // Draws the root (the scene or the fade) in the renderer's viewport and presents it.
  Outcome drawFrame(Node& root);
  // The next frame is drawn whole (the window was uncovered).
  void redrawAll() { redrawAll_ = true; }
  // The pixels the last drawn frame redrew: the boxes, and their number of pixels.
  const std::vector<PixelBox>& lastBoxes() const { return lastBoxes_; }
  long lastArea() const;

 private:
  bool mustDrawWhole(Node& root) const;
  void collectChanges(Node& node, std::vector<PixelBox>& boxes);
  PixelBox coverageNow(Node& node);

  Renderer& renderer_;
  BoundsRenderer bounds_;  // in the viewport of the last frame drawn
  const Node* lastRoot_ = nullptr;
  std::uint64_t textureUpdates_ = 0;
  bool redrawAll_ = true;
  std::vector<PixelBox> lastBoxes_;
};

}  // namespace pf
