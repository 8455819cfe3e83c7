#pragma once
#include <memory>

#include "platform/base/Geometry.h"
#include "platform/render/Texture.h"

namespace pf {

class SpriteFrame;
using SpriteFramePtr = std::shared_ptr<SpriteFrame>;

// A rectangle of a texture shown as one picture: an atlas frame, or a whole image. Atlas frames may
// be stored turned a quarter clockwise and trimmed of their transparent border.
class SpriteFrame {
 public:
  // rect: the picture's place in the texture in pixels, with the upright width and height.
  // offset: how far the trimmed rectangle's centre lies from the untrimmed picture's centre.
  // originalSize: the untrimmed size; zero means the rectangle's size.
  static SpriteFramePtr create(TexturePtr texture, const Rect& rect, bool rotated = false,
                               const Vec2& offset = Vec2(), const Size& originalSize = Size());
  static SpriteFramePtr createWithTexture(TexturePtr texture);

  const TexturePtr& getTexture() const { return texture_; }
  const Rect& getRect() const { return rect_; }
  bool isRotated() const { return rotated_; }
  const Vec2& getOffset() const { return offset_; }
  const Size& getOriginalSize() const { return originalSize_; }
  bool isPlaceholder() const { return texture_ && texture_->isPlaceholder(); }
  // Texture coordinates (0-1) of a point of the upright picture, given in pixels from the top-left
  // of the frame's rectangle; turned frames are read sideways.
  Vec2 uvAt(float fx, float fy) const;

 private:
  SpriteFrame(TexturePtr texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);

  TexturePtr texture_;
  Rect rect_;
  bool rotated_;
  Vec2 offset_;
  Size originalSize_;
};

}  // namespace pf
