#pragma once
#include <memory>
#include <string>

#include "platform/engine/Node.h"
#include "platform/render/ClippingRectangleNode.h"
#include "platform/render/Sprite.h"

namespace mj {

class BannerFillBar;
using BannerFillBarPtr = std::shared_ptr<BannerFillBar>;

// A picture shown in part: the share given by its percentage, counted from the bottom or from the
// top edge. `fillTo` moves the share over a time; stopping the bar's actions freezes it where it is.
class BannerFillBar : public pf::Node {
 public:
  // Anchored at its bottom-left corner, the size of the picture.
  static BannerFillBarPtr create(const std::string& image, bool fromTop, float percentage);

  float getPercentage() const { return percentage_; }
  void setPercentage(float percentage);
  bool getFromTop() const { return fromTop_; }
  float getHeight() const { return getContentSize().height; }
  void fillTo(float percentage, float seconds);

 private:
  pf::ClippingRectangleNodePtr clip_;
  bool fromTop_ = false;
  float percentage_ = 100;
};

}  // namespace mj
