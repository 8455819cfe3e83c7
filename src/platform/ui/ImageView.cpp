/*
 * Shows one picture, taken from an image name or a sprite frame; setting either clears the other.
 * A new source or a switch of nine-slice mode makes rebuild replace the child sprite, and fit then
 * settles the size between view and picture.
 */
#include "platform/ui/ImageView.h"

#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"

namespace pf {

ImageViewPtr ImageView::create(const std::string& imageName) {
  auto view = std::make_shared<ImageView>();
  if (!imageName.empty()) view->loadTexture(imageName);
  return view;
}

ImageView::ImageView() = default;

void ImageView::loadTexture(const std::string& imageName) {
  imageName_ = imageName;
  frame_ = nullptr;
  rebuild();
}

void ImageView::setSpriteFrame(const SpriteFramePtr& frame) {
  frame_ = frame;
  imageName_.clear();
  rebuild();
}

SpriteFramePtr ImageView::getSpriteFrame() const { return picture_ ? picture_->getSpriteFrame() : nullptr; }

void ImageView::setScale9Enabled(bool enabled) {
  if (scale9_ == enabled) return;
  scale9_ = enabled;
  // A nine-slice picture stretches to the view's size instead of setting it.
  if (enabled) adapt_ = false;
  rebuild();
}

void ImageView::setCapInsets(const Rect& insets) {
  // Kept for the next rebuild as well, since a plain sprite has no use for them now.
  insets_ = insets;
  if (auto* s9 = dynamic_cast<Scale9Sprite*>(picture_.get())) s9->setCapInsets(insets);
}

void ImageView::ignoreContentAdaptWithSize(bool ignore) {
  adapt_ = ignore;
  fit();
}

void ImageView::rebuild() {
  if (picture_) picture_->removeFromParent();
  picture_ = nullptr;
  // With no source the view stays empty and keeps its size.
  if (imageName_.empty() && !frame_) return;
  if (scale9_) {
    picture_ = frame_ ? Scale9Sprite::createWithSpriteFrame(frame_, insets_) : Scale9Sprite::create(imageName_, insets_);
  } else {
    picture_ = frame_ ? Sprite::createWithSpriteFrame(frame_) : Sprite::create(imageName_);
  }
  Node::addChild(picture_, -1);
  fit();
}

void ImageView::setContentSize(const Size& size) {
  Widget::setContentSize(size);
  if (!fitting_) {
    // Giving a real size stops the view from following its picture; an empty size makes fit take
    // the picture's own size again.
    adapt_ = adapt_ && size == Size();
    fit();
  }
}

void ImageView::fit() {
  if (!picture_) return;
  fitting_ = true;
  Size natural = picture_->getContentSize();
  // A nine-slice sprite's content size may be an earlier stretched one, so the original is asked
  // for.
  if (auto* s9 = dynamic_cast<Scale9Sprite*>(picture_.get())) natural = s9->getOriginalSize();
  if (adapt_ || getContentSize() == Size()) Widget::setContentSize(natural);
  const Size& size = getContentSize();
  if (auto* s9 = dynamic_cast<Scale9Sprite*>(picture_.get())) {
    s9->setPreferredSize(size);
  } else {
    // A picture 50 wide in a view 100 wide is scaled by 2; a zero width would divide by zero, so
    // it keeps scale 1.
    picture_->setScaleX(natural.width > 0 ? size.width / natural.width : 1);
    picture_->setScaleY(natural.height > 0 ? size.height / natural.height : 1);
  }
  picture_->setAnchorPoint(Vec2(0.5f, 0.5f));
  picture_->setPosition(size.width / 2, size.height / 2);
  fitting_ = false;
}

}  // namespace pf
