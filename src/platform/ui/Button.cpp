/*
 * Draws a button from three pictures and a title that are its own children. Loading a picture,
 * resizing or changing the title's text or font runs layoutParts, which sizes and centres the
 * parts and ends in show; press and brightness changes reach show through the two hooks. show
 * leaves exactly one picture visible, the one getShownState picks.
 */
#include "platform/ui/Button.h"

namespace pf {

ButtonPtr Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
  auto button = std::make_shared<Button>();
  button->loadTextures(normal, pressed, disabled);
  return button;
}

Button::Button()
    : normal_(ImageView::create()), pressed_(ImageView::create()), disabled_(ImageView::create()), title_(Text::create()) {
  for (const auto& part : {normal_, pressed_, disabled_}) Node::addChild(part, -1);
  Node::addChild(title_, 1);
  setTouchEnabled(true);
  show();
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
  loadTextureNormal(normal);
  loadTexturePressed(pressed);
  loadTextureDisabled(disabled);
}

void Button::loadTextureNormal(const std::string& name) {
  normal_->loadTexture(name);
  // The base version is called because the override would run layoutParts a second time. With
  // nine-slice on, the size set by the caller stays.
  if (!scale9_) Widget::setContentSize(normal_->getContentSize());
  layoutParts();
}

void Button::loadTexturePressed(const std::string& name) {
  pressed_->loadTexture(name);
  layoutParts();
}

void Button::loadTextureDisabled(const std::string& name) {
  disabled_->loadTexture(name);
  layoutParts();
}

void Button::setScale9Enabled(bool enabled) {
  scale9_ = enabled;
  for (const auto& part : {normal_, pressed_, disabled_}) part->setScale9Enabled(enabled);
  layoutParts();
}

void Button::setContentSize(const Size& size) {
  Widget::setContentSize(size);
  layoutParts();
}

void Button::setTitleText(const std::string& text) {
  title_->setString(text);
  layoutParts();
}

void Button::setTitleFontSize(float size) {
  title_->setFontSize(size);
  layoutParts();
}

void Button::setTitleFontName(const std::string& name) {
  title_->setFontName(name);
  layoutParts();
}

void Button::setTitleColor(const Color3B& color) { title_->setTextColor(Color4B(color, 255)); }

void Button::layoutParts() {
  if (!normal_ || !title_) return;
  const Size& size = getContentSize();
  for (const auto& part : {normal_, pressed_, disabled_}) {
    // Without nine-slice the normal picture keeps its own size and the others are fitted to the
    // button: a 120x50 pressed picture on a 100x40 button is drawn at 100x40.
    if (scale9_ || part != normal_) part->setContentSize(size);
    part->setPosition(size.width / 2, size.height / 2);
  }
  title_->setPosition(size.width / 2, size.height / 2);
  show();
}

int Button::getShownState() const {
  // Disabled wins over pressed, and a state without a picture falls through to the next.
  if (!isEnabled() && disabled_->getRenderer()) return 2;
  if (isHighlighted() && pressed_->getRenderer()) return 1;
  return 0;
}

void Button::show() {
  const int state = getShownState();
  normal_->setVisible(state == 0);
  pressed_->setVisible(state == 1);
  disabled_->setVisible(state == 2);
  // Only a press that has no picture of its own zooms; the default scale gives 1.1.
  const bool zoom = state == 0 && isHighlighted() && zoomOnPress_;
  normal_->setScale(zoom ? 1 + zoomScale_ : 1);
  title_->setScale(zoom ? 1 + zoomScale_ : 1);
}

void Button::onPressStateChanged() { show(); }

void Button::onBrightStateChanged() {
  // Without a disabled image a disabled button is drawn dimmed.
  const bool dim = !isBright() || (!isEnabled() && !disabled_->getRenderer());
  // This replaces whatever colour the button node had before.
  Node::setColor(dim ? Color3B(128, 128, 128) : Color3B(255, 255, 255));
  show();
}

}  // namespace pf
