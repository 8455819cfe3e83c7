/*
 * Builds two number rows, the item's name and a confirm button, and on a tap checks both inputs
 * before handing one number to the target. The checks form a chain in which at most one tip is
 * set, and nothing is sent while either tip has text.
 */
#include "ui/views/bag/ExchangeHuafeiLayer.h"

#include "services/configs/ButtonIdConfig.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/TextFunctions.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/bag/BagDialogParts.h"
#include "ui/views/bag/BagViewTargets.h"

namespace mj {

ExchangeHuafeiLayerPtr ExchangeHuafeiLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<ExchangeHuafeiLayer>(params);
  layer->initLayout();
  return layer;
}

void ExchangeHuafeiLayer::registerView() {
  AlertViewRegistry::registerView("ExchangeHuafeiLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

void ExchangeHuafeiLayer::initLayout() {
  auto root = addFrame("话费兑换", kHeight);
  // Both rows start with the same stored number, so a returning player can confirm without typing.
  const std::string number = stored(kExchangePhone);
  phone_ = addField(*root, "输入号码", "请输入手机号码", number, kFontSize, 290, true);
  confirm_ = addField(*root, "确认号码", "再次输入手机号码", number, kFontSize, 200, true);
  nameLabel_ = BagDialogParts::label("兑换 " + (data_ ? data_->getName() : std::string()), 24, pf::Color4B(0x40, 0x18, 0x00, 255));
  nameLabel_->setPosition(kWidth / 2, 130);
  root->addChild(nameLabel_, 1);
  confirmButton_ = BagDialogParts::button(kNewYellowButton, "兑  换", [this] { confirmOnClicked(); });
  if (confirmButton_) {
    confirmButton_->setPosition(kWidth / 2, 62);
    root->addChild(confirmButton_, 2);
  }
}

void ExchangeHuafeiLayer::confirmOnClicked() {
  const std::string number = phone_.input->getText();
  const std::string again = confirm_.input->getText();
  std::string numberTip, confirmTip;
  // The comparison comes before the format check: "12" against "13" reports only the mismatch,
  // under the second field.
  if (number.empty()) numberTip = "输入号码不能为空!";
  else if (again != number) confirmTip = "两次输入不一致!";
  else if (!CheckIsMobile(number)) numberTip = "输入号码格式不对!";
  // Both tips are written on every tap, so an empty string clears the one left by an earlier
  // failure.
  phone_.tip->setString(numberTip);
  confirm_.tip->setString(confirmTip);
  if (!numberTip.empty() || !confirmTip.empty()) return;
  // The target may close the form during the call, and the form must outlive it.
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<ExchangeHuafeiTarget>()) target->exchangeHuafeiLayerClickedConfirm(*this, number);
  else hide(true);
}

}  // namespace mj
