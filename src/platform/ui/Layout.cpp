/*
 * Draws a panel: a solid background in its own colour scaled by the displayed tint and opacity
 * and, with clipping on, its whole subtree inside a clip rectangle pushed before it and popped
 * after it.
 */
#include "platform/ui/Layout.h"

#include "platform/render/Renderer.h"
#include "platform/ui/SolidFill.h"

namespace pf {

LayoutPtr Layout::create() { return std::make_shared<Layout>(); }

Layout::Layout() { setAnchorPoint(Vec2(0, 0)); }

void Layout::draw(Renderer& renderer, const Mat& transform) {
  if (colorType_ != BackGroundColorType::Solid) return;
  const Color3B tint = getDisplayedColor();
  // Each channel is multiplied before the division, which rounds down: 200 under a tint of 128
  // gives 25600 / 255 = 100.
  const Color4B c(bgColor_.r * tint.r / 255, bgColor_.g * tint.g / 255, bgColor_.b * tint.b / 255,
                  bgOpacity_ * getDisplayedOpacity() / 255);
  SolidFill::draw(renderer, transform, Rect(0, 0, getContentSize().width, getContentSize().height), c);
}

void Layout::drawSubtree(Renderer& renderer, const Mat& parentTransform) {
  if (!isVisible()) return;
  if (!clipping_) {
    Widget::drawSubtree(renderer, parentTransform);
    return;
  }
  const Size& s = getContentSize();
  const Rect world = (parentTransform * nodeToParentTransform()).applyToRect(Rect(0, 0, s.width, s.height));
  renderer.pushClipRect(world.origin.x, world.origin.y, world.size.width, world.size.height);
  Widget::drawSubtree(renderer, parentTransform);
  renderer.popClipRect();
}

}  // namespace pf
