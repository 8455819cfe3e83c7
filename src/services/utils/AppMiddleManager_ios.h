#pragma once
#include <optional>
#include <string>
#include <vector>

#include "services/utils/AppMiddleManagerNative.h"

namespace mj {

// The bridge on iOS: each native operation is one call of the class method of the same name of the
// app's bridge class, with one dictionary of named arguments. Results that come later arrive through
// the handler registered at start-up, which hands them to handleEvent.
class AppMiddleManager_ios : public AppMiddleManagerNative {
 public:
  static constexpr const char* kClassName = "AppNativeBridge";

  explicit AppMiddleManager_ios(pf::NativeCall* call);

  void registerScriptHandler(pf::NativeHandler handler) override;
  // Carrier SMS payment is enabled for every billing point.
  std::optional<std::vector<int>> pay_getEnableSmsPayGoodsIdList() override;

 protected:
  pf::NativeResult reach(pf::NativeCall& call, const pf::NativeOperation& operation,
                         const std::vector<pf::Table>& values) override;
};

}  // namespace mj
