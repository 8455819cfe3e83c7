/*
 * Lays out a password or account form and runs what its dialogs share: tips, input locking and the
 * cancel report. A dialog is created first and build is called after, because the button and timer
 * callbacks take a weak pointer from shared_from_this, which a constructor cannot use. build fills
 * fields_ in the order of the specs, and textOf and showTips go by that same index.
 */
#include "ui/views/user/PasswordFormBase.h"

#include "services/configs/ButtonIdConfig.h"
#include "services/configs/ColorConfig.h"
#include "services/utils/NodeHelpers.h"
#include "ui/views/bag/BagDialogParts.h"
#include "ui/views/user/PasswordRules.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {
namespace {

constexpr float kTop = 110;         // from the frame's top to the first field
constexpr float kRowStep = 92;
constexpr float kBottom = 150;      // below the last field: its tip and the buttons
constexpr float kCaptionRight = 150;
constexpr float kFieldLeft = 166;
constexpr float kTipBelow = 36;
constexpr float kButtonY = 58;
constexpr float kButtonApart = 130;
constexpr std::uint8_t kFieldOpacity = 128;
constexpr pf::Color4B kCaptionColor{0x71, 0x38, 0x15, 255};
constexpr pf::Color4B kTextColor{0x40, 0x18, 0x00, 255};
constexpr pf::Color4B kRed{255, 0, 0, 255};

}  // namespace

PasswordFormBase::PasswordFormBase(const pf::Table& params) : AlertLayerBase(params) {
  setEnableBackKeyToClose(false);
  setEnableOutside(false);
}

void PasswordFormBase::build(const std::string& title, const std::vector<FieldSpec>& specs) {
  // The last field sits at kBottom + kRowStep / 2 = 196 whatever the number of fields: two give a
  // height of 398 with fields at 288 and 196, three give 490 with 380, 288 and 196.
  const float height = kTop + kRowStep * static_cast<float>(specs.size()) + kBottom - kRowStep / 2;
  addBlockLayer(kAlertBgColor);
  auto root = addCentredRootNode(pf::Size(kWidth, height));
  frame_ = AlertFrameNode::create(
      pf::Table{{"title", title}, {"close", false}, {"frameSize", {{"width", kWidth}, {"height", height}}}});
  root->addChild(frame_, 0);
  for (std::size_t i = 0; i < specs.size(); ++i) addField(*root, specs[i], height - kTop - kRowStep * static_cast<float>(i));
  // The buttons belong to this form's own tree, so a strong pointer in their callbacks would form
  // a cycle and keep the form alive.
  std::weak_ptr<PasswordFormBase> weak = std::static_pointer_cast<PasswordFormBase>(shared_from_this());
  cancelButton_ = BagDialogParts::button(kNewGreenButton, kCancelTitle, [weak] {
    if (auto self = weak.lock()) self->cancelClicked();
  });
  confirmButton_ = BagDialogParts::button(kNewYellowButton, kConfirmTitle, [weak] {
    if (auto self = weak.lock()) self->confirmClicked();
  });
  for (const auto& [button, x] : {std::pair{cancelButton_, kWidth / 2 - kButtonApart}, std::pair{confirmButton_, kWidth / 2 + kButtonApart}}) {
    if (!button) continue;
    button->setPosition(x, kButtonY);
    root->addChild(button, 2);
  }
}

void PasswordFormBase::addField(pf::Node& root, const FieldSpec& spec, float y) {
  auto caption = BagDialogParts::label(spec.caption + ":", 24, kCaptionColor);
  caption->setAnchorPoint(pf::Vec2(1, 0.5f));
  caption->setPosition(kCaptionRight, y);
  root.addChild(caption, 1);
  auto back = pf::Scale9Sprite::create("image/alert/alert_frame_15.png", pf::Rect(12, 12, 12, 12));
  back->setPreferredSize(pf::Size(kFieldWidth, kFieldHeight));
  back->setAnchorPoint(pf::Vec2(0, 0.5f));
  back->setPosition(kFieldLeft, y);
  back->setOpacity(kFieldOpacity);
  root.addChild(back, 1);
  Field field;
  // The input is 16 narrower than its background and starts 8 further right, which leaves 8 points
  // of padding on each side.
  field.input = pf::EditBox::create(pf::Size(kFieldWidth - 16, kFieldHeight));
  field.input->setAnchorPoint(pf::Vec2(0, 0.5f));
  field.input->setPosition(kFieldLeft + 8, y);
  field.input->setFontSize(22);
  field.input->setFontColor(kTextColor);
  field.input->setPlaceHolder(spec.placeholder);
  field.input->setPlaceholderFontColor(pf::Color4B(140, 120, 100, 255));
  if (spec.masked) {
    field.input->setInputFlag(pf::EditBoxInputFlag::Password);
    field.input->setInputMode(pf::EditBoxInputMode::EmailAddress);
    // The upper length limit is kept here, while typing; PasswordRules::checkPassword tests only
    // the lower one.
    field.input->setMaxLength(PasswordRules::kMaxLength);
  } else {
    field.input->setInputMode(pf::EditBoxInputMode::Numeric);
  }
  root.addChild(field.input, 2);
  field.tip = BagDialogParts::label("", 18, kRed);
  field.tip->setAnchorPoint(pf::Vec2(0, 0.5f));
  field.tip->setPosition(kFieldLeft, y - kTipBelow);
  root.addChild(field.tip, 1);
  fields_.push_back(std::move(field));
}

std::shared_ptr<AccountAlertTarget> PasswordFormBase::accountTarget() const { return target_.as<AccountAlertTarget>(); }

void PasswordFormBase::setInputsLocked(bool locked) {
  locked_ = locked;
  for (const Field& field : fields_) field.input->setEnabled(!locked);
}

bool PasswordFormBase::showTips(const std::vector<std::string>& tips) {
  bool passed = true;
  // Stops at the shorter of the two lists, so a tip without a field is ignored.
  for (std::size_t i = 0; i < fields_.size() && i < tips.size(); ++i) {
    if (tips[i].empty()) continue;
    passed = false;
    fields_[i].tip->setString(tips[i]);
  }
  clearTipsLater();
  return passed;
}

// Every press has its own clearing, which empties all the tips, also those a later press wrote.
void PasswordFormBase::clearTipsLater() {
  // With presses at 0 s and 4 s, the second one's tip is emptied at 5 s, after one second. The
  // weak pointer lets the form go before the delay is over.
  std::weak_ptr<PasswordFormBase> weak = std::static_pointer_cast<PasswordFormBase>(shared_from_this());
  NodeHelpers::performWithDelay(*this, [weak] {
    auto self = weak.lock();
    if (!self) return;
    for (const Field& field : self->fields_) field.tip->setString("");
  }, kTipClearDelay);
}

// The call through the member pointer is still virtual: an override in the target runs, and
// AccountAlertTarget's own version just hides the dialog.
void PasswordFormBase::cancelWith(void (AccountAlertTarget::*callback)(AlertLayerBase&)) {
  setInputsLocked(true);
  if (auto target = accountTarget()) {
    ((*target).*callback)(*this);
  } else {
    hide(true);
  }
}

}  // namespace mj
