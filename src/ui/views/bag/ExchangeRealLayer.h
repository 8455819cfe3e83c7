#pragma once
#include <memory>

#include "ui/uikit/VKButton.h"
#include "ui/views/bag/ExchangeFormBase.h"

namespace mj {

class ExchangeRealLayer;
using ExchangeRealLayerPtr = std::shared_ptr<ExchangeRealLayer>;

// The real-goods form: name, number and address, each filled with the last values that passed.
// "提    交" checks, in order, an empty name, an empty number, a number that is not a mobile
// number and an empty address, writes the first failure under its own field (clearing the other
// tips), and hands values that pass to the target (exchangeRealLayerClickedConfirm).
class ExchangeRealLayer : public ExchangeFormBase {
 public:
  static constexpr float kHeight = 426;
  static constexpr float kFontSize = 23;

  static ExchangeRealLayerPtr create(const pf::Table& params);
  static void registerView();
  explicit ExchangeRealLayer(const pf::Table& params) : ExchangeFormBase(params) {}

  void confirmOnClicked();

  const pf::EditBoxPtr& getNameInput() const { return name_.input; }
  const pf::LabelPtr& getNameTips() const { return name_.tip; }
  const pf::EditBoxPtr& getPhoneInput() const { return phone_.input; }
  const pf::LabelPtr& getPhoneTips() const { return phone_.tip; }
  const pf::EditBoxPtr& getAddressInput() const { return address_.input; }
  const pf::LabelPtr& getAddressTips() const { return address_.tip; }
  const VKButtonPtr& getConfirmButton() const { return confirmButton_; }

 private:
  void initLayout();

  Field name_;
  Field phone_;
  Field address_;
  VKButtonPtr confirmButton_;
};

}  // namespace mj
