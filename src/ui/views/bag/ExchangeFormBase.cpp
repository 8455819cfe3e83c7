/*
 * Supplies the parts from which the two exchange forms build their layouts: the framed root,
 * captioned input rows and the reading of stored values. A form calls addFrame first and passes
 * the root it returns to addField for each row, then keeps the returned Field to read the input
 * and write the tip when the player confirms.
 */
#include "ui/views/bag/ExchangeFormBase.h"

#include "services/configs/ColorConfig.h"
#include "services/utils/UserDefaultManager.h"
#include "ui/views/bag/BagDialogParts.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {
namespace {

constexpr float kCaptionRight = 150;
constexpr float kFieldLeft = 166;
constexpr float kCaptionFontSize = 24;
constexpr float kTipBelow = 36;
constexpr pf::Color4B kCaptionColor{0x40, 0x18, 0x00, 255};
constexpr pf::Color4B kRed{255, 0, 0, 255};

}  // namespace

// The record the form passes on is the catalogue's, not the bag line it was opened with.
ExchangeFormBase::ExchangeFormBase(const pf::Table& params) : AlertLayerBase(params) {
  const ItemDataPtr item = BagDialogParts::itemOf(params);
  const ItemDataPtr row = BagDialogParts::rowOf(item);
  // Falls back to the item passed in when the catalogue has no record; with neither, data_ is null
  // and its readers must check it.
  data_ = row ? row : item;
  setEnableBackKeyToClose(false);
  setEnableOutside(false);
}

// Works byte by byte on ASCII digits, so "12-3a4" becomes "1234" and the bytes of a UTF-8
// full-width digit are dropped.
std::string ExchangeFormBase::digitsOf(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (c >= '0' && c <= '9') digits += c;
  }
  return digits;
}

std::string ExchangeFormBase::stored(const char* key) {
  // A stored value of another type reads as an empty string instead of failing in the conversion.
  const pf::Table value = getValue(key, "");
  return value.is_string() ? value.get<std::string>() : std::string();
}

pf::NodePtr ExchangeFormBase::addFrame(const std::string& title, float height) {
  addBlockLayer(kAlertBgColor);
  auto root = addCentredRootNode(pf::Size(kWidth, height));
  frameNode_ = AlertFrameNode::create(
      pf::Table{{"title", title}, {"close", true}, {"frameSize", {{"width", kWidth}, {"height", height}}}});
  // shared_from_this needs an owning shared pointer, so addFrame can't be called from a
  // constructor; the forms call it from initLayout.
  frameNode_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frameNode_, 0);
  return root;
}

// The y is the centre line of the row. The tip's centre is 36 below it, which is 14 under the
// lower edge of the 44 high field.
ExchangeFormBase::Field ExchangeFormBase::addField(pf::Node& root, const std::string& caption, const std::string& placeholder,
                                                   const std::string& value, float fontSize, float y, bool numeric) {
  auto label = BagDialogParts::label(caption, kCaptionFontSize, kCaptionColor);
  label->setAnchorPoint(pf::Vec2(1, 0.5f));
  label->setPosition(kCaptionRight, y);
  root.addChild(label, 1);
  auto back = pf::Scale9Sprite::create("image/alert/alert_public_l_03.png", pf::Rect(20, 10, 20, 10));
  back->setPreferredSize(pf::Size(kFieldWidth, kFieldHeight));
  back->setAnchorPoint(pf::Vec2(0, 0.5f));
  back->setPosition(kFieldLeft, y);
  root.addChild(back, 1);
  Field field;
  // The input is 16 narrower than its background and starts 8 further right, leaving a margin of 8
  // on both sides.
  field.input = pf::EditBox::create(pf::Size(kFieldWidth - 16, kFieldHeight));
  field.input->setAnchorPoint(pf::Vec2(0, 0.5f));
  field.input->setPosition(kFieldLeft + 8, y);
  field.input->setFontSize(fontSize);
  field.input->setFontColor(pf::Color4B(0x40, 0x18, 0x00, 255));
  field.input->setPlaceHolder(placeholder);
  field.input->setPlaceholderFontColor(pf::Color4B(120, 120, 120, 255));
  field.input->setText(value);
  root.addChild(field.input, 2);
  field.tip = BagDialogParts::label("", kTipFontSize, kRed);
  field.tip->setAnchorPoint(pf::Vec2(0, 0.5f));
  field.tip->setPosition(kFieldLeft, y - kTipBelow);
  root.addChild(field.tip, 1);
  // A field that is not numeric gets no handler, so its tip stays until the next confirm.
  if (numeric) {
    // The handler, not the input mode, drops what is not a digit, so the tip clears on any key.
    pf::Label* tip = field.tip.get();
    field.input->registerEventHandler([tip](const std::string& event, pf::EditBox& box) {
      if (event != "changed") return;
      const std::string digits = digitsOf(box.getText());
      // Writes back only when a character was dropped, so text that is already all digits is left
      // untouched.
      if (digits != box.getText()) box.setText(digits);
      tip->setString("");
    });
  }
  return field;
}

pf::Table ExchangeFormBase::getAlertField(const std::string& name) const {
  if (name == "item" || name == "data") return data_ ? data_->toTable() : pf::Table();
  return pf::Table();
}

}  // namespace mj
