#pragma once
#include "platform/ui/Widget.h"

namespace pf {

class Layout;
using LayoutPtr = std::shared_ptr<Layout>;

enum class BackGroundColorType { None, Solid };

// A panel: a rectangle of its content size that may fill itself with a colour and cut its
// children's drawing and touches to itself. Its anchor is the bottom-left corner.
class Layout : public Widget {
 public:
  static LayoutPtr create();
  Layout();

  void setBackGroundColorType(BackGroundColorType type) {
    colorType_ = type;
    markChanged();
  }
  BackGroundColorType getBackGroundColorType() const { return colorType_; }
  void setBackGroundColor(const Color3B& color) {
    bgColor_ = color;
    markChanged();
  }
  const Color3B& getBackGroundColor() const { return bgColor_; }
  void setBackGroundColorOpacity(std::uint8_t opacity) {
    bgOpacity_ = opacity;
    markChanged();
  }
  std::uint8_t getBackGroundColorOpacity() const { return bgOpacity_; }
  void setClippingEnabled(bool enabled) {
    clipping_ = enabled;
    markChanged();
  }
  bool isClippingEnabled() const { return clipping_; }

  void draw(Renderer& renderer, const Mat& transform) override;

 protected:
  bool clipsChildren() const override { return clipping_; }

 protected:
  void drawSubtree(Renderer& renderer, const Mat& parentTransform) override;

 private:
  BackGroundColorType colorType_ = BackGroundColorType::None;
  Color3B bgColor_{255, 255, 255};
  std::uint8_t bgOpacity_ = 255;
  bool clipping_ = false;
};

}  // namespace pf
