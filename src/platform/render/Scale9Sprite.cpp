/*
 * Draws one frame as a grid of three by three quads. layout works out which part of the frame each
 * column and row samples and where it lands in the box, and draw turns each pair into a quad.
 * Source rows count down from the top while box rows count in y up, so both run from the top row
 * to the bottom one. The layout is worked out afresh on each call, from the current frame, insets
 * and content size.
 */
#include "platform/render/Scale9Sprite.h"

#include <algorithm>

#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"

namespace pf {

Scale9Sprite::Scale9Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

Scale9SpritePtr Scale9Sprite::create() { return std::make_shared<Scale9Sprite>(); }

Scale9SpritePtr Scale9Sprite::create(const std::string& name, const Rect& capInsets) {
  SpriteFramePtr frame =
      !name.empty() && name[0] == '#'
          ? SpriteFrameCache::getInstance().getSpriteFrameOrPlaceholder(name.substr(1))
          : SpriteFrame::createWithTexture(TextureCache::getInstance().addImage(name));
  return createWithSpriteFrame(frame, capInsets);
}

Scale9SpritePtr Scale9Sprite::createWithSpriteFrame(const SpriteFramePtr& frame, const Rect& capInsets) {
  auto sprite = create();
  sprite->setCapInsets(capInsets);
  sprite->setSpriteFrame(frame);
  return sprite;
}

void Scale9Sprite::setSpriteFrame(const SpriteFramePtr& frame) {
  // Asked before the frame changes the size. One side above zero counts as set, so a size of 200
  // by 0 is kept.
  const bool sized = getContentSize().width > 0 || getContentSize().height > 0;
  frame_ = frame;
  if (!sized) setContentSize(getOriginalSize());
  markChanged();
}

Size Scale9Sprite::getOriginalSize() const { return frame_ ? frame_->getRect().size : Size(); }

Scale9Sprite::Slices Scale9Sprite::layout() const {
  Slices s;
  if (!frame_) return s;
  const float fw = frame_->getRect().size.width, fh = frame_->getRect().size.height;
  Rect in = insets_;
  // A frame 30 wide without insets gets caps of 10; in a box 100 wide the column edges are 0, 10,
  // 90 and 100.
  if (in.size.width <= 0 || in.size.height <= 0) in = Rect(fw / 3, fh / 3, fw / 3, fh / 3);
  // Clamping keeps insets that reach past the frame from sampling outside it.
  float left = std::clamp(in.origin.x, 0.0f, fw), top = std::clamp(in.origin.y, 0.0f, fh);
  float right = std::clamp(fw - in.getMaxX(), 0.0f, fw), bottom = std::clamp(fh - in.getMaxY(), 0.0f, fh);
  // Each column and row samples [from, to) of the frame; normally the three meet.
  s.srcX0 = {0, left, fw - right}, s.srcX1 = {left, fw - right, fw};
  s.srcY0 = {0, top, fh - bottom}, s.srcY1 = {top, fh - bottom, fh};  // from the top
  if (frame_->getTexture() && frame_->getTexture()->isPlaceholder()) {
    // A stand-in for missing art keeps its frame and stretches a plain strip of its fill, so its
    // name is not smeared across a large box.
    const float capX = std::min(kPlaceholderCap, fw / 2), capY = std::min(kPlaceholderCap, fh / 2);
    left = right = capX;
    top = bottom = capY;
    // For a frame 64 wide the columns sample 0-3, 3-4 and 61-64, so the middle stretches a strip
    // one pixel wide. The cap is at most half the frame, which keeps the two sides from
    // overlapping in a tiny one.
    s.srcX0[1] = capX, s.srcX1[1] = capX + 1, s.srcX0[2] = fw - capX, s.srcX1[0] = capX;
    s.srcY0[1] = capY, s.srcY1[1] = capY + 1, s.srcY0[2] = fh - capY, s.srcY1[0] = capY;
  }
  const Size& size = getContentSize();
  // A box smaller than its caps shrinks the caps in proportion.
  const float sx = left + right > size.width && left + right > 0 ? size.width / (left + right) : 1.0f;
  const float sy = top + bottom > size.height && top + bottom > 0 ? size.height / (top + bottom) : 1.0f;
  // Caps of 10 and 10 in a box 15 wide scale by 0.75, giving edges 0, 7.5, 7.5 and 15: the middle
  // column vanishes.
  s.edges.x = {0, left * sx, size.width - right * sx, size.width};
  s.edges.y = {size.height, size.height - top * sy, bottom * sy, 0};  // y up, matching srcY
  return s;
}

Scale9Sprite::SliceEdges Scale9Sprite::getSliceEdges() const { return layout().edges; }

void Scale9Sprite::draw(Renderer& renderer, const Mat& transform) {
  if (!frame_ || !frame_->getTexture()) return;
  const Slices s = layout();
  const auto& dstX = s.edges.x;
  const auto& dstY = s.edges.y;
  const Color4B c = tint();
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Skips slices without area, such as a middle squeezed out by its caps. The y edges fall,
      // hence the reversed comparison.
      if (dstX[col + 1] <= dstX[col] || dstY[row] <= dstY[row + 1]) continue;
      // The bottom corners take srcY1, the row's far edge counted from the top of the frame.
      const Vec2 bl = frame_->uvAt(s.srcX0[col], s.srcY1[row]), br = frame_->uvAt(s.srcX1[col], s.srcY1[row]);
      const Vec2 tr = frame_->uvAt(s.srcX1[col], s.srcY0[row]), tl = frame_->uvAt(s.srcX0[col], s.srcY0[row]);
      const RenderVertex q[4] = {vertex(transform, dstX[col], dstY[row + 1], bl.x, bl.y, c),
                                 vertex(transform, dstX[col + 1], dstY[row + 1], br.x, br.y, c),
                                 vertex(transform, dstX[col + 1], dstY[row], tr.x, tr.y, c),
                                 vertex(transform, dstX[col], dstY[row], tl.x, tl.y, c)};
      renderer.drawQuad(frame_->getTexture(), q, getBlendMode(), isGreyShaded());
    }
  }
}

}  // namespace pf
