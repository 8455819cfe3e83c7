#pragma once
#include <string>

#include "ui/controllers/components/ControllerComponent.h"
#include "ui/uikit/AlertLayerBase.h"

namespace mj {

// Answers the phone-credit exchange form, which checks the number before it calls. The number is
// remembered for the next form; an exchange that cannot be sent opens the exchange-failed dialog.
// The form closes in every case.
class ExchangeHuafeiProtocal : public ControllerComponent {
 public:
  ExchangeHuafeiProtocal() : ControllerComponent("ExchangeHuafeiProtocal") {}

  void exchangeHuafeiLayerClickedConfirm(AlertLayerBase& form, const std::string& phone);
  void exchangeHuafeiLayerClickedClose(AlertLayerBase& form) { form.hide(true); }
};

}  // namespace mj
