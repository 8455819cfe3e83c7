#include "platform/render/FrameDrawer.h"

#include "platform/engine/Node.h"
#include "platform/engine/TransitionFade.h"
#include "platform/render/RedrawBoxes.h"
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
  renderer_.setRedrawArea({});
}

long FrameDrawer::lastArea() const { return RedrawBoxes::area(lastBoxes_); }

FrameDrawer::Outcome FrameDrawer::drawFrame(Node& root) {
  const PixelBox whole{0, 0, renderer_.pixelWidth(), renderer_.pixelHeight()};
  bool full = mustDrawWhole(root);
  if (!full && !root.hasChanges()) return Outcome::Skipped;
  std::vector<PixelBox> boxes;
  if (!full) {
    collectChanges(root, boxes);
    RedrawBoxes::join(boxes, kMostBoxes);
    full = static_cast<double>(RedrawBoxes::area(boxes)) > kLargestPartialShare * static_cast<double>(whole.area());
  }
  if (full) boxes = {whole};
  // One walk draws every box: each node is visited once, so a mark a node sets while it draws
  // stays for the next frame.
  renderer_.setRedrawArea(full ? std::vector<PixelBox>{} : boxes);
  SceneRenderer::drawFrame(renderer_, root);
  renderer_.setRedrawArea({});
  renderer_.presentArea(boxes);
  bounds_.copyViewport(renderer_);
  lastRoot_ = &root;
  textureUpdates_ = Texture::updateCount();
  redrawAll_ = false;
  lastBoxes_ = std::move(boxes);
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

// What each changed subtree covered when last drawn and what it covers now, a box per subtree.
void FrameDrawer::collectChanges(Node& node, std::vector<PixelBox>& boxes) {
  if (!node.hasChanges()) return;
  if (!node.isVisible() || node.hasOwnChange()) {
    PixelBox box = node.getCoveredBox();
    if (node.isVisible()) box.unite(coverageNow(node));
    if (!box.empty()) boxes.push_back(box);
    return;
  }
  for (const auto& child : node.getChildren()) collectChanges(*child, boxes);
}

PixelBox FrameDrawer::coverageNow(Node& node) {
  bounds_.copyViewport(renderer_);
  bounds_.takeCoverage();
  node.visit(bounds_, node.getLastParentTransform());
  return bounds_.takeCoverage();
}

}  // namespace pf
