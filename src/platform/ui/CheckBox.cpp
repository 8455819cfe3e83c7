/*
 * Draws a cross over a background and flips the selection on a tap. The listener added in the
 * constructor goes through setSelected, which keeps the cross's visibility equal to selected_.
 */
#include "platform/ui/CheckBox.h"

namespace pf {

CheckBoxPtr CheckBox::create(const std::string& background, const std::string& cross) {
  auto box = std::make_shared<CheckBox>();
  box->loadTextures(background, cross);
  return box;
}

CheckBox::CheckBox() : background_(ImageView::create()), cross_(ImageView::create()) {
  Node::addChild(background_, -2);
  Node::addChild(cross_, -1);
  setTouchEnabled(true);
  setSelected(false);
  addClickEventListener([this](Widget&) {
    // Flipped before the event goes out, so isSelected already gives the new value inside the
    // callback.
    setSelected(!selected_);
    if (event_) event_(*this, selected_ ? CheckBoxEventType::Selected : CheckBoxEventType::Unselected);
  });
}

void CheckBox::loadTextures(const std::string& background, const std::string& cross) {
  background_->loadTexture(background);
  cross_->loadTexture(cross);
  const Size size = background_->getContentSize();
  // The background alone decides the box's size.
  setContentSize(size);
  background_->setPosition(size.width / 2, size.height / 2);
  cross_->setPosition(size.width / 2, size.height / 2);
}

void CheckBox::setSelected(bool selected) {
  selected_ = selected;
  cross_->setVisible(selected);
}

}  // namespace pf
