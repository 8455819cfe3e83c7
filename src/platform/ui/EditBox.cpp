/*
 * Holds the text of an input box and mirrors it in one label. Changes to the text or its style end
 * in refresh, which decides between text, dots and placeholder. Focus is a single pointer shared
 * by all boxes; openKeyboard and closeKeyboard move it and start or stop SDL text input along with
 * it.
 */
#include "platform/ui/EditBox.h"

#include "platform/ui/SdlTextInput.h"
#include "platform/ui/Utf8.h"

namespace pf {

namespace {
// Does not own the box, so the destructor has to clear it.
EditBox*& focusedBox() {
  static EditBox* box = nullptr;
  return box;
}
constexpr float kPadding = 4;
const char* const kPasswordDot = "\xE2\x97\x8F";  // ●
}  // namespace

EditBoxPtr EditBox::create(const Size& size) {
  auto box = std::make_shared<EditBox>();
  box->setContentSize(size);
  return box;
}

EditBox::EditBox() : shown_(Label::create()) {
  shown_->setAnchorPoint(Vec2(0, 0.5f));
  Node::addChild(shown_);
  setTouchEnabled(true);
  addClickEventListener([this](Widget&) { openKeyboard(); });
  refresh();
}

EditBox::~EditBox() {
  if (focusedBox() == this) {
    // No "ended" is sent here: emit needs shared_from_this, which no longer works during
    // destruction.
    focusedBox() = nullptr;
    SdlTextInput::stop();
  }
}

void EditBox::setContentSize(const Size& size) {
  Widget::setContentSize(size);
  // The label is anchored at its left middle, so a box 40 high puts it at (4, 20).
  if (shown_) shown_->setPosition(kPadding, size.height / 2);
}

void EditBox::setText(const std::string& text) {
  // Only the maximum length cuts here, not the typing limit, and no event is sent.
  text_ = maxLength_ > 0 ? Utf8::prefix(text, static_cast<std::size_t>(maxLength_)) : text;
  refresh();
}

void EditBox::setPlaceHolder(const std::string& text) {
  placeHolder_ = text;
  refresh();
}

void EditBox::setPlaceholderFontColor(const Color4B& color) {
  placeholderColor_ = color;
  refresh();
}

void EditBox::setPlaceholderFontSize(float size) {
  placeholderSize_ = size;
  refresh();
}

void EditBox::setPlaceholderFontName(const std::string& name) {
  placeholderFont_ = name;
  refresh();
}

void EditBox::setFontColor(const Color4B& color) {
  textColor_ = color;
  refresh();
}

void EditBox::setFontSize(float size) {
  fontSize_ = size;
  refresh();
}

void EditBox::setFontName(const std::string& name) {
  fontName_ = name;
  refresh();
}

void EditBox::setMaxLength(int maxLength) {
  maxLength_ = maxLength;
  // Setting the text again makes a lower limit cut it at once.
  setText(text_);
}

void EditBox::setInputFlag(EditBoxInputFlag flag) {
  password_ = flag == EditBoxInputFlag::Password;
  refresh();
}

bool EditBox::hasFocus() const { return focusedBox() == this; }

EditBox* EditBox::focused() { return focusedBox(); }

void EditBox::openKeyboard() {
  if (hasFocus()) return;
  // The other box closes first: its "ended" comes before this "began", and its stop cannot end the
  // input started below.
  if (EditBox* other = focusedBox()) other->closeKeyboard();
  focusedBox() = this;
  SdlTextInput::start();
  emit("began");
}

void EditBox::closeKeyboard() {
  if (!hasFocus()) return;
  // Focus is dropped before the handler runs, so closing again from inside it does nothing.
  focusedBox() = nullptr;
  SdlTextInput::stop();
  emit("ended");
}

void EditBox::onExit() {
  closeKeyboard();
  Widget::onExit();
}

bool EditBox::accepts(const std::string& c) const {
  const bool digit = c.size() == 1 && c[0] >= '0' && c[0] <= '9';
  switch (inputMode_) {
    case EditBoxInputMode::Numeric:
    case EditBoxInputMode::PhoneNumber:
      return digit;
    case EditBoxInputMode::Decimal:
      // text_ grows while insertText runs, so a period earlier in the same input counts too:
      // "1.2.3" becomes "1.23".
      return digit || (c == "." && text_.find('.') == std::string::npos);
    default:
      // One line only: line breaks and other control characters never enter the text.
      return !(c.size() == 1 && static_cast<unsigned char>(c[0]) < 0x20);
  }
}

void EditBox::insertText(const std::string& utf8) {
  const std::string before = text_;
  std::size_t count = Utf8::length(text_);
  for (const std::string& c : Utf8::split(utf8)) {
    // A full box ends the loop, while a refused character is skipped and uses up no room: with a
    // limit of 3 in numeric mode, "1a23" gives "123".
    if (maxLength_ > 0 && count >= static_cast<std::size_t>(maxLength_)) break;
    if (typingLimit_ > 0 && count >= static_cast<std::size_t>(typingLimit_)) break;
    if (!accepts(c)) continue;
    text_ += c;
    ++count;
  }
  if (text_ == before) return;
  refresh();
  emit("changed");
}

void EditBox::deleteBackward() {
  if (text_.empty()) return;
  text_ = Utf8::dropLast(text_);
  refresh();
  emit("changed");
}

void EditBox::pressReturn() {
  if (!hasFocus()) return;
  closeKeyboard();
  emit("return");
}

void EditBox::emit(const char* eventName) {
  if (!handler_) return;
  // Keeps the box alive if the handler drops the last other reference to it.
  auto self = std::static_pointer_cast<EditBox>(shared_from_this());
  handler_(eventName, *this);
}

void EditBox::refresh() {
  // The placeholder is readable in a password box too.
  if (text_.empty()) {
    shown_->setString(placeHolder_);
    shown_->setFontFile(placeholderFont_);
    shown_->setFontSize(placeholderSize_);
    shown_->setTextColor(placeholderColor_);
    return;
  }
  std::string dots;
  if (password_)
    for (std::size_t i = Utf8::length(text_); i > 0; --i) dots += kPasswordDot;
  shown_->setString(password_ ? dots : text_);
  shown_->setFontFile(fontName_);
  shown_->setFontSize(fontSize_);
  shown_->setTextColor(textColor_);
}

}  // namespace pf
