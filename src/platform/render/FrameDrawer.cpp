#include "platform/render/FrameDrawer.h"

#include "platform/engine/Node.h"
#include "platform/engine/TransitionFade.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Texture.h"

namespace pf {
namespace {
// Past this share of the output a partial frame saves little over a whole one.
constexpr double kLargestPartialShare = 0.5;
// More boxes cost a walk of the tree each; the nearest are merged down to this many.
constexpr std::size_t kMostBoxes = 4;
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
  std::vector<PixelBox> boxes;
  if (!full) {
    collectChanges(root, boxes);
    mergeBoxes(boxes);
    long area = 0;
    for (const PixelBox& box : boxes) area += box.area();
    full = static_cast<double>(area) > kLargestPartialShare * static_cast<double>(whole.area());
  }
  if (full) boxes = {whole};
  lastArea_ = {};
  for (const PixelBox& box : boxes) {
    // Each box is drawn as a partial frame of its own: the marks of what it drew are cleared, and
    // the next box redraws a changed node only where it now lies.
    renderer_.setRedrawArea(full ? nullptr : &box);
    SceneRenderer::drawFrame(renderer_, root);
    renderer_.setRedrawArea(nullptr);
    renderer_.presentArea(box);
    lastArea_.unite(box);
  }
  bounds_.copyViewport(renderer_);
  lastRoot_ = &root;
  textureUpdates_ = Texture::updateCount();
  redrawAll_ = false;
  lastBoxes_ = std::move(boxes);
  return full ? Outcome::Full : Outcome::Partial;
}

// A new root, a fade (its veil changes every frame), a new viewport or a texture that changed
// outside the drawing: what changed cannot be told node by node.
bool FrameDrawer::mustDrawWhole(Node& root) const {
  return redrawAll_ || !renderer_.keepsShownPicture() || &root != lastRoot_ ||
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

// Overlapping boxes become one (a pixel is drawn once), then the pair whose joined box adds the
// fewest pixels is joined until few are left.
void FrameDrawer::mergeBoxes(std::vector<PixelBox>& boxes) {
  const auto joined = [](PixelBox a, const PixelBox& b) {
    a.unite(b);
    return a;
  };
  for (bool merged = true; merged;) {
    merged = false;
    std::size_t bestI = 0, bestJ = 0;
    long bestGrowth = -1;
    for (std::size_t i = 0; i < boxes.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < boxes.size() && !merged; ++j) {
        const long growth = joined(boxes[i], boxes[j]).area() - boxes[i].area() - boxes[j].area();
        if (boxes[i].intersects(boxes[j])) {
          bestI = i, bestJ = j, merged = true;
        } else if (boxes.size() > kMostBoxes && (bestGrowth < 0 || growth < bestGrowth)) {
          bestI = i, bestJ = j, bestGrowth = growth;
        }
      }
    if (!merged && bestGrowth < 0) return;
    boxes[bestI] = joined(boxes[bestI], boxes[bestJ]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bestJ));
    merged = true;
  }
}

PixelBox FrameDrawer::coverageNow(Node& node) {
  bounds_.copyViewport(renderer_);
  bounds_.takeCoverage();
  node.visit(bounds_, node.getLastParentTransform());
  return bounds_.takeCoverage();
}

}  // namespace pf
