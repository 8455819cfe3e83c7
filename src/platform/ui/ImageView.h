#pragma once
#include <string>

#include "platform/ui/Widget.h"

namespace pf {

class ImageView;
using ImageViewPtr = std::shared_ptr<ImageView>;

// A picture widget. "#name" names an atlas frame, anything else an image file; a missing one shows
// the placeholder. By default its content size is the picture's; with adaption off (or nine-slice
// on) the picture is stretched to the content size.
class ImageView : public Widget {
 public:
  static ImageViewPtr create(const std::string& imageName = "");
  ImageView();

  void loadTexture(const std::string& imageName);
  const std::string& getImageName() const { return imageName_; }
  void setScale9Enabled(bool enabled);
  bool isScale9Enabled() const { return scale9_; }
  void setCapInsets(const Rect& insets);
  void ignoreContentAdaptWithSize(bool ignore);
  void setContentSize(const Size& size) override;
  // The node that draws the picture (a Sprite, or a Scale9Sprite in nine-slice mode).
  Node* getRenderer() const { return picture_.get(); }
  void setSpriteFrame(const SpriteFramePtr& frame) override;
  SpriteFramePtr getSpriteFrame() const override;

 private:
  void rebuild();
  void fit();

  std::string imageName_;
  SpriteFramePtr frame_;
  NodePtr picture_;
  bool scale9_ = false;
  bool adapt_ = true;
  Rect insets_;
  bool fitting_ = false;
};

}  // namespace pf
