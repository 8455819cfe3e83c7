#include "platform/render/FrameDrawer.h"

#include "platform/engine/Node.h"
#include "platform/engine/TransitionFade.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Texture.h"

namespace pf {
namespace {
// Past this share of the output a partial frame saves little over a whole one.
constexpr double kLargestPartialShare = 0.5;
}  // namespace

FrameDrawer::FrameDrawer(Renderer& renderer)
    : renderer_(renderer), bounds_(renderer.pixelWidth(), renderer.pixelHeight()) {
  renderer_.setTracksChanges(true);
}

FrameDrawer::~FrameDrawer() {
  renderer_.setTracksChanges(false);
  renderer_.setRedrawArea(nullptr);
}

FrameDrawer::Outcome FrameDrawer::drawFrame(Node& root) {
  const PixelBox whole{0, 0, renderer_.pixelWidth(), renderer_.pixelHeight()};
  bool full = mustDrawWhole(root);
  if (!full && !root.hasChanges()) return Outcome::Skipped;
  PixelBox area;
  if (!full) {
    area = changedArea(root);
    full = static_cast<double>(area.area()) > kLargestPartialShare * static_cast<double>(whole.area());
  }
  renderer_.setRedrawArea(full ? nullptr : &area);
  SceneRenderer::drawFrame(renderer_, root);
  renderer_.setRedrawArea(nullptr);
  renderer_.presentArea(full ? whole : area);
  bounds_.copyViewport(renderer_);
  lastRoot_ = &root;
  textureUpdates_ = Texture::updateCount();
  redrawAll_ = false;
  lastArea_ = full ? whole : area;
  return full ? Outcome::Full : Outcome::Partial;
}

// A new root, a fade (its veil changes every frame), a new viewport or a texture that changed
// outside the drawing: what changed cannot be told node by node. The frame-rate display changes
// every frame.
bool FrameDrawer::mustDrawWhole(Node& root) const {
  return redrawAll_ || SceneRenderer::isDisplayStats() || !renderer_.keepsShownPicture() || &root != lastRoot_ ||
         dynamic_cast<TransitionFade*>(&root) != nullptr || textureUpdates_ != Texture::updateCount() ||
         !renderer_.sameViewport(bounds_);
}

// What the changed subtrees covered when last drawn and what they cover now.
PixelBox FrameDrawer::changedArea(Node& node) {
  if (!node.hasChanges()) return {};
  if (!node.isVisible() || node.hasOwnChange()) {
    PixelBox box = node.getCoveredBox();
    if (node.isVisible()) box.unite(coverageNow(node));
    return box;
  }
  PixelBox box;
  for (const auto& child : node.getChildren()) box.unite(changedArea(*child));
  return box;
}

PixelBox FrameDrawer::coverageNow(Node& node) {
  bounds_.copyViewport(renderer_);
  bounds_.takeCoverage();
  node.visit(bounds_, node.getLastParentTransform());
  return bounds_.takeCoverage();
}

}  // namespace pf
