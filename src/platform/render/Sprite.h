#pragma once
#include <memory>
#include <string>

#include "platform/render/DrawableNode.h"
#include "platform/render/SpriteFrame.h"

namespace pf {

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

// A picture from a file, an atlas frame or a texture. Its content size is the frame's untrimmed
// size (a different one stretches the picture) and its anchor the centre. A missing file or frame shows a placeholder (see TextureCache and
// SpriteFrameCache), never nothing.
class Sprite : public DrawableNode {
 public:
  static SpritePtr create();
  // A name beginning with "#" is an atlas frame; anything else an image file on the search paths.
  static SpritePtr create(const std::string& name);
  static SpritePtr createWithSpriteFrameName(const std::string& frameName);
  static SpritePtr createWithSpriteFrame(const SpriteFramePtr& frame);
  static SpritePtr createWithTexture(const TexturePtr& texture);
  static SpritePtr createWithTexture(const TexturePtr& texture, const Rect& rect, bool rotated = false);

  Sprite();

  void setSpriteFrame(const SpriteFramePtr& frame) override;
  SpriteFramePtr getSpriteFrame() const override { return frame_; }
  void setSpriteFrame(const std::string& frameName);
  // The whole picture of the file or texture.
  void setTexture(const std::string& filename);
  void setTexture(const TexturePtr& texture);
  const TexturePtr& getTexture() const;
  void setTextureRect(const Rect& rect, bool rotated = false);

  void setFlippedX(bool flipped) {
    flippedX_ = flipped;
    markChanged();
  }
  void setFlippedY(bool flipped) {
    flippedY_ = flipped;
    markChanged();
  }
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  void draw(Renderer& renderer, const Mat& transform) override;

 private:
  SpriteFramePtr frame_;
  bool flippedX_ = false;
  bool flippedY_ = false;
};

}  // namespace pf
