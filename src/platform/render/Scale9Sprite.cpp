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
  const bool sized = getContentSize().width > 0 || getContentSize().height > 0;
  frame_ = frame;
  if (!sized) setContentSize(getOriginalSize());
  markChanged();
}

Size Scale9Sprite::getOriginalSize() const { return frame_ ? frame_->getRect().size : Size(); }

void Scale9Sprite::draw(Renderer& renderer, const Mat& transform) {
  if (!frame_ || !frame_->getTexture()) return;
  const float fw = frame_->getRect().size.width, fh = frame_->getRect().size.height;
  Rect in = insets_;
  if (in.size.width <= 0 || in.size.height <= 0) in = Rect(fw / 3, fh / 3, fw / 3, fh / 3);
  float left = std::clamp(in.origin.x, 0.0f, fw), top = std::clamp(in.origin.y, 0.0f, fh);
  float right = std::clamp(fw - in.getMaxX(), 0.0f, fw), bottom = std::clamp(fh - in.getMaxY(), 0.0f, fh);
  // Each column and row samples [from, to) of the frame; normally the three meet.
  float srcX0[3] = {0, left, fw - right}, srcX1[3] = {left, fw - right, fw};
  float srcY0[3] = {0, top, fh - bottom}, srcY1[3] = {top, fh - bottom, fh};  // from the top
  if (frame_->getTexture()->isPlaceholder()) {
    // A stand-in for missing art keeps its frame and stretches a plain strip of its fill, so its
    // name is not smeared across a large box.
    const float capX = std::min(kPlaceholderCap, fw / 2), capY = std::min(kPlaceholderCap, fh / 2);
    left = right = capX;
    top = bottom = capY;
    srcX0[1] = capX, srcX1[1] = capX + 1, srcX0[2] = fw - capX, srcX1[0] = capX;
    srcY0[1] = capY, srcY1[1] = capY + 1, srcY0[2] = fh - capY, srcY1[0] = capY;
  }
  const Size& size = getContentSize();
  // A box smaller than its caps shrinks the caps in proportion.
  const float sx = left + right > size.width && left + right > 0 ? size.width / (left + right) : 1.0f;
  const float sy = top + bottom > size.height && top + bottom > 0 ? size.height / (top + bottom) : 1.0f;
  const float dstX[4] = {0, left * sx, size.width - right * sx, size.width};
  const float dstY[4] = {size.height, size.height - top * sy, bottom * sy, 0};  // y up, matching srcY
  const Color4B c = tint();
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (dstX[col + 1] <= dstX[col] || dstY[row] <= dstY[row + 1]) continue;
      const Vec2 bl = frame_->uvAt(srcX0[col], srcY1[row]), br = frame_->uvAt(srcX1[col], srcY1[row]);
      const Vec2 tr = frame_->uvAt(srcX1[col], srcY0[row]), tl = frame_->uvAt(srcX0[col], srcY0[row]);
      const RenderVertex q[4] = {vertex(transform, dstX[col], dstY[row + 1], bl.x, bl.y, c),
                                 vertex(transform, dstX[col + 1], dstY[row + 1], br.x, br.y, c),
                                 vertex(transform, dstX[col + 1], dstY[row], tr.x, tr.y, c),
                                 vertex(transform, dstX[col], dstY[row], tl.x, tl.y, c)};
      renderer.drawQuad(frame_->getTexture(), q, getBlendMode(), isGreyShaded());
    }
  }
}

}  // namespace pf
