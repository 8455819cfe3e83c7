#pragma once
#include <string>

#include "ui/controllers/components/ControllerComponent.h"
#include "ui/uikit/AlertLayerBase.h"

namespace mj {

// Answers the real-goods exchange form, which checks its entries before it calls. The entries are
// remembered and a confirmation opens, whose own button sends the exchange; nothing is sent here.
// The form closes in every case.
class ExchangeRealProtocal : public ControllerComponent {
 public:
  ExchangeRealProtocal() : ControllerComponent("ExchangeRealProtocal") {}

  void exchangeRealLayerClickedConfirm(AlertLayerBase& form, const std::string& phone, const std::string& name,
                                       const std::string& address);
  void exchangeRealLayerClickedClose(AlertLayerBase& form) { form.hide(true); }
};

}  // namespace mj
