#pragma once
#include <memory>

#include "ui/uikit/VKButton.h"
#include "ui/views/bag/ExchangeFormBase.h"

namespace mj {

class ExchangeHuafeiLayer;
using ExchangeHuafeiLayerPtr = std::shared_ptr<ExchangeHuafeiLayer>;

// The phone-credit form: the number twice, filled with the last number that passed, and the
// item's name. "兑  换" checks, in order, an empty number, a confirmation that differs and a number
// that is not a mobile number, writes the first failure under its field, and hands a number that
// passes to the target (exchangeHuafeiLayerClickedConfirm).
class ExchangeHuafeiLayer : public ExchangeFormBase {
 public:
  static constexpr float kHeight = 400;
  static constexpr float kFontSize = 24;

  static ExchangeHuafeiLayerPtr create(const pf::Table& params);
  static void registerView();
  explicit ExchangeHuafeiLayer(const pf::Table& params) : ExchangeFormBase(params) {}

  void confirmOnClicked();

  const pf::EditBoxPtr& getPhoneInput() const { return phone_.input; }
  const pf::LabelPtr& getPhoneTips() const { return phone_.tip; }
  const pf::EditBoxPtr& getConfirmPhoneInput() const { return confirm_.input; }
  const pf::LabelPtr& getConfirmPhoneTips() const { return confirm_.tip; }
  const pf::LabelPtr& getNameLabel() const { return nameLabel_; }
  const VKButtonPtr& getConfirmButton() const { return confirmButton_; }

 private:
  void initLayout();

  Field phone_;
  Field confirm_;
  pf::LabelPtr nameLabel_;
  VKButtonPtr confirmButton_;
};

}  // namespace mj
