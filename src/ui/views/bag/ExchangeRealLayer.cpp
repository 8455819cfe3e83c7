/*
 * Collects a name, a phone number and an address, and hands them to the target once all checks
 * pass. The rows start with the values stored on the device. On a tap, a table of checks is walked
 * in the order of the rows, and the first failure decides the single tip shown.
 */
#include "ui/views/bag/ExchangeRealLayer.h"

#include "services/configs/ButtonIdConfig.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/TextFunctions.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/bag/BagDialogParts.h"
#include "ui/views/bag/BagViewTargets.h"

namespace mj {

ExchangeRealLayerPtr ExchangeRealLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<ExchangeRealLayer>(params);
  layer->initLayout();
  return layer;
}

void ExchangeRealLayer::registerView() {
  AlertViewRegistry::registerView("ExchangeRealLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

void ExchangeRealLayer::initLayout() {
  auto root = addFrame("填写信息", kHeight);
  // Name and address take free text, while the phone row is numeric and drops other characters.
  name_ = addField(*root, "真实姓名", "请输入您的真实姓名", stored(kExchangeRealName), kFontSize, 316, false);
  phone_ = addField(*root, "手机号码", "请输入您的手机号码", stored(kExchangeRealPhone), kFontSize, 240, true);
  address_ = addField(*root, "详细地址", "省、市、区、街道、门牌号", stored(kExchangeRealAddress), kFontSize, 164, false);
  confirmButton_ = BagDialogParts::button(kNewYellowButton, "提    交", [this] { confirmOnClicked(); });
  if (confirmButton_) {
    confirmButton_->setPosition(kWidth / 2, 78);
    root->addChild(confirmButton_, 2);
  }
  auto note = BagDialogParts::label("温馨提示：信息不详可能会导致奖励无法收到", 18, pf::Color4B(255, 0, 0, 255));
  note->setPosition(kWidth / 2, 26);
  root->addChild(note, 1);
}

void ExchangeRealLayer::confirmOnClicked() {
  const std::string name = name_.input->getText();
  const std::string number = phone_.input->getText();
  const std::string address = address_.input->getText();
  // Ties a condition to the row that shows its tip; the phone row appears twice, with a different
  // text for each failure.
  struct Check {
    bool fails;
    Field* field;
    const char* tip;
  };
  // Every condition is evaluated here, before the loop, so the order decides only which failure is
  // reported. The empty check stands before the format check so that a blank number gets the more
  // exact tip.
  const Check checks[] = {{name.empty(), &name_, "输入真实姓名不能为空!"},
                          {number.empty(), &phone_, "输入号码不能为空!"},
                          {!CheckIsMobile(number), &phone_, "输入号码格式不对!"},
                          {address.empty(), &address_, "输入详细地址不能为空!"}};
  const Check* failed = nullptr;
  for (const Check& check : checks) {
    if (check.fails) {
      failed = &check;
      break;
    }
  }
  // Sets the failed row's tip and clears the others in one pass. With a name given and the number
  // empty, the phone row gets its tip and the other two become empty; with no failure all three
  // are cleared.
  for (Field* field : {&name_, &phone_, &address_}) field->tip->setString(failed && failed->field == field ? failed->tip : "");
  if (failed) return;
  // Keeps the form alive if the target closes it during the call.
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<ExchangeRealTarget>()) target->exchangeRealLayerClickedConfirm(*this, number, name, address);
  else hide(true);
}

}  // namespace mj
