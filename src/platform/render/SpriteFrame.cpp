/*
 * Describes a picture's place in a texture and turns points of the upright picture into texture
 * coordinates.
 */
#include "platform/render/SpriteFrame.h"

namespace pf {

SpriteFrame::SpriteFrame(TexturePtr texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize)
    : texture_(std::move(texture)), rect_(rect), rotated_(rotated), offset_(offset), originalSize_(originalSize) {
  // One missing side is enough to replace both with the rectangle's size.
  if (originalSize_.width <= 0 || originalSize_.height <= 0) originalSize_ = rect_.size;
}

SpriteFramePtr SpriteFrame::create(TexturePtr texture, const Rect& rect, bool rotated, const Vec2& offset,
                                   const Size& originalSize) {
  return SpriteFramePtr(new SpriteFrame(std::move(texture), rect, rotated, offset, originalSize));
}

Vec2 SpriteFrame::uvAt(float fx, float fy) const {
  if (!texture_ || texture_->width() <= 0 || texture_->height() <= 0) return {};
  const float tw = static_cast<float>(texture_->width()), th = static_cast<float>(texture_->height());
  // A turned frame is stored a quarter turn clockwise: upright (x, y) sits at (height - y, x).
  const float sx = rotated_ ? rect_.size.height - fy : fx;
  // For a turned frame at (10, 20), upright 30 by 50, the top-left point (0, 0) gives sx = 50 and
  // sy = 0, which is texel (60, 20).
  const float sy = rotated_ ? fx : fy;
  return {(rect_.origin.x + sx) / tw, (rect_.origin.y + sy) / th};
}

SpriteFramePtr SpriteFrame::createWithTexture(TexturePtr texture) {
  // The size is read before the pointer is moved from in the next statement.
  const Size size(texture ? static_cast<float>(texture->width()) : 0, texture ? static_cast<float>(texture->height()) : 0);
  return create(std::move(texture), Rect(0, 0, size.width, size.height));
}

}  // namespace pf
