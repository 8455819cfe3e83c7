#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/render/DrawableNode.h"
#include "platform/render/SpriteFrame.h"

namespace pf {

class Scale9Sprite;
using Scale9SpritePtr = std::shared_ptr<Scale9Sprite>;

// A nine-slice picture: the corners keep their size, the edges stretch along, the centre both ways,
// so one small image frames panels of any size. Cap insets are the centre rectangle in frame pixels
// from the top-left; an empty one means the middle third. The content size is the preferred size.
class Scale9Sprite : public DrawableNode {
 public:
  // The frame a placeholder keeps at each side when stretched, in frame pixels.
  static constexpr float kPlaceholderCap = 3;

  static Scale9SpritePtr create();
  // "#name" is an atlas frame, anything else an image file; missing ones show a placeholder.
  static Scale9SpritePtr create(const std::string& name, const Rect& capInsets = Rect());
  static Scale9SpritePtr createWithSpriteFrame(const SpriteFramePtr& frame, const Rect& capInsets = Rect());

  Scale9Sprite();

  // Keeps the preferred size once one is set.
  void setSpriteFrame(const SpriteFramePtr& frame) override;
  SpriteFramePtr getSpriteFrame() const override { return frame_; }
  void setCapInsets(const Rect& insets) {
    insets_ = insets;
    markChanged();
  }
  const Rect& getCapInsets() const { return insets_; }
  void setPreferredSize(const Size& size) { setContentSize(size); }
  const Size& getPreferredSize() const { return getContentSize(); }
  Size getOriginalSize() const;
  // Where the slices meet in the box, in node points: the columns' edges from the left and the
  // rows' edges from the top (y up, so falling), outer edges included.
  struct SliceEdges {
    std::array<float, 4> x{};
    std::array<float, 4> y{};
  };
  SliceEdges getSliceEdges() const;

  void draw(Renderer& renderer, const Mat& transform) override;

 private:
  // The part of the frame each column and row samples, [from, to) in frame pixels from the top left,
  // and where it lands in the box.
  struct Slices {
    std::array<float, 3> srcX0{}, srcX1{}, srcY0{}, srcY1{};
    SliceEdges edges;
  };
  Slices layout() const;

  SpriteFramePtr frame_;
  Rect insets_;
};

}  // namespace pf
