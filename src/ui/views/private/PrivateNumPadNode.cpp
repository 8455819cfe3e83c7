/*
 * Builds a room-number keypad and turns key presses into edits of one label, which shows either
 * the typed digits or a prompt. The label and numCount_ are shared state: the count tells whether
 * the label's text is a number, so each edit has to keep the two in step. Key listeners lead to
 * the three click methods, and the digit and delete ones go through updateNumberLabel. The target
 * hears of a search, and of a digit pressed when the number is full.
 */
#include "ui/views/private/PrivateNumPadNode.h"

#include "platform/render/LayerColor.h"
#include "services/configs/ButtonIdConfig.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"

namespace mj {
namespace {

constexpr float kBoxHeight = 60;
constexpr float kBoxInset = 16;
constexpr float kKeyWidth = 100;
constexpr float kKeyHeight = 68;
constexpr float kKeyGap = 12;
constexpr float kFontSize = 28;
constexpr pf::Color4B kBoxColor{250, 244, 226, 255};
constexpr pf::Color4B kNumberColor{64, 24, 0, 255};
constexpr pf::Color4B kPromptColor{160, 140, 120, 255};

}  // namespace

// Layout runs after construction: a keypad made by the constructor alone has no label, and a digit
// press on it would dereference null.
PrivateNumPadNodePtr PrivateNumPadNode::create() {
  auto pad = std::make_shared<PrivateNumPadNode>();
  pad->initLayout();
  return pad;
}

void PrivateNumPadNode::initLayout() {
  KitAtlas::addPlist("texture/private_num.plist");
  setContentSize(pf::Size(kWidth, kHeight));
  auto box = pf::LayerColor::create(kBoxColor, kWidth, kBoxHeight);
  box->setPosition(0, kHeight - kBoxHeight);
  addChild(box, 0);
  tipLabel_ = pf::Label::createWithSystemFont("", "", kFontSize);
  tipLabel_->setAnchorPoint(pf::Vec2(0, 0.5f));
  tipLabel_->setPosition(kBoxInset, kHeight - kBoxHeight / 2);
  addChild(tipLabel_, 1);
  showPrompt();

  // Rows from the top: 1 2 3, 4 5 6, 7 8 9, then delete 0 search.
  const auto keyCentre = [](int column, int row) {
    // Centres fall at x 56, 168 and 280 and at y 294, 214, 134 and 54, so the last column ends
    // exactly at the width of 330.
    return pf::Vec2(kKeyWidth / 2 + column * (kKeyWidth + kKeyGap) + kKeyGap / 2,
                    kHeight - kBoxHeight - kKeyGap - kKeyHeight / 2 - row * (kKeyHeight + kKeyGap));
  };
  for (int digit = 1; digit <= 9; ++digit) {
    // Digit 6, for example, gives column 5 % 3 = 2 and row 5 / 3 = 1.
    addKey(digit, kPrivateBlueBtn, std::to_string(digit), keyCentre((digit - 1) % 3, (digit - 1) / 3));
  }
  addKey(kDeleteKey, kPrivateGrayBtn, "", keyCentre(0, 3));
  addKey(0, kPrivateBlueBtn, "0", keyCentre(1, 3));
  addKey(kSearchKey, kPrivateGreenBtn, "搜索", keyCentre(2, 3));
}

void PrivateNumPadNode::addKey(int key, int buttonType, const std::string& title, const pf::Vec2& at) {
  VKButtonPtr button = ButtonHelper::createButtonWithType(buttonType, title, kKeyWidth);
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button->setPosition(at);
  // Delete (-1) and search (10) get no tag; getKey finds them through keys_ instead.
  if (key >= 0 && key <= 9) button->setTag(key);
  button->setClickedListener([this, key](VKButton&, bool) {
    if (key == kDeleteKey) deleteOnClicked();
    else if (key == kSearchKey) searchKeyOnClicked();
    else numberKeyOnClicked(key);
  });
  addChild(button, 1);
  keys_.emplace_back(key, button);
}

VKButtonPtr PrivateNumPadNode::getKey(int key) const {
  for (const auto& [id, button] : keys_) {
    if (id == key) return button;
  }
  return nullptr;
}

std::optional<std::string> PrivateNumPadNode::getNumber() const {
  // At zero the label holds the prompt, which must not be handed out as a number.
  if (numCount_ == 0) return std::nullopt;
  return tipLabel_->getString();
}

void PrivateNumPadNode::showPrompt() {
  tipLabel_->setString(getDefaultText());
  tipLabel_->setTextColor(kPromptColor);
}

void PrivateNumPadNode::numberKeyOnClicked(int digit) {
  // The first digit has to replace the prompt, otherwise it would be appended to it.
  if (numCount_ == 0) updateNumberLabel(Edit::kClear);
  if (numCount_ == kMaxNum) {
    if (auto target = target_.as<PrivateNumPadTarget>()) target->numberOnClicked();
    return;
  }
  updateNumberLabel(Edit::kAppend, digit);
  ++numCount_;
}

void PrivateNumPadNode::deleteOnClicked() {
  if (numCount_ != 0) updateNumberLabel(Edit::kDelete);
  else showPrompt();
  // With nothing typed the count drops to -1 here and is put back to 0 below; with one digit typed
  // it reaches 0 and the prompt returns.
  --numCount_;
  if (numCount_ <= 0) {
    numCount_ = 0;
    showPrompt();
  }
}

void PrivateNumPadNode::searchKeyOnClicked() {
  if (auto target = target_.as<PrivateNumPadTarget>()) target->searchOnClicked(getNumber());
}

// Clearing resets the count too, while for appending and deleting the caller changes it.
void PrivateNumPadNode::updateNumberLabel(Edit edit, int digit) {
  std::string text = tipLabel_->getString();
  switch (edit) {
    case Edit::kClear:
      text.clear();
      numCount_ = 0;
      break;
    case Edit::kDelete:
      if (!text.empty()) text.pop_back();  // digits are one byte each
      break;
    case Edit::kAppend:
      text += static_cast<char>('0' + digit);
      break;
  }
  tipLabel_->setString(text);
  tipLabel_->setTextColor(kNumberColor);
}

}  // namespace mj
