#include "platform/render/SpriteFrame.h"

namespace pf {

SpriteFrame::SpriteFrame(TexturePtr texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize)
    : texture_(std::move(texture)), rect_(rect), rotated_(rotated), offset_(offset), originalSize_(originalSize) {
  if (originalSize_.width <= 0 || originalSize_.height <= 0) originalSize_ = rect_.size;
}

SpriteFramePtr SpriteFrame::create(TexturePtr texture, const Rect& rect, bool rotated, const Vec2& offset,
                                   const Size& originalSize) {
  return SpriteFramePtr(new SpriteFrame(std::move(texture), rect, rotated, offset, originalSize));
}

SpriteFramePtr SpriteFrame::createWithTexture(TexturePtr texture) {
  const Size size(texture ? static_cast<float>(texture->width()) : 0, texture ? static_cast<float>(texture->height()) : 0);
  return create(std::move(texture), Rect(0, 0, size.width, size.height));
}

}  // namespace pf
