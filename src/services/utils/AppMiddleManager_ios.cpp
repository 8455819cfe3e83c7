/*
 * Turns native operations into class-method calls that take one table of named arguments, and
 * registers the script handler through the same call object. The constructor hands the base class
 * the fixed iOS values.
 */
#include "services/utils/AppMiddleManager_ios.h"

#include <cstdio>

namespace mj {

AppMiddleManager_ios::AppMiddleManager_ios(pf::NativeCall* call)
    : AppMiddleManagerNative(call, {.code = kPlatformIos, .audioFileSuffix = "mp3", .qqPackage = "mqq",
                                    .deviceNameFallback = "iPhone UN", .emptyDeviceName = "iPhone",
                                    .deviceInfoFallback = "Not iOS Info", .uuidFallbackPrefix = "ios_mac_"}) {}

// The iOS layer keeps only the handler registered last.
void AppMiddleManager_ios::registerScriptHandler(pf::NativeHandler handler) {
  // A null call_ stops the expression before the handler is moved, and counts as a failure just
  // like a call whose result is not ok.
  const bool ok = call_ && call_->callClassMethod(kClassName, "registerScriptHandler",
                                                  pf::Table::object(), std::move(handler))
                               .ok;
  if (!ok) std::fputs("bug!\n", stdout);
}

std::optional<std::vector<int>> AppMiddleManager_ios::pay_getEnableSmsPayGoodsIdList() {
  return std::vector<int>{0};
}

pf::NativeResult AppMiddleManager_ios::reach(pf::NativeCall& call,
                                             const pf::NativeOperation& operation,
                                             const std::vector<pf::Table>& values) {
  // An operation marked None has no iOS counterpart: it returns an empty result without reaching
  // the native layer.
  if (operation.ios == pf::IosCall::None) return {};
  return call.callClassMethod(kClassName, std::string(operation.name), operation.iosValues(values));
}

}  // namespace mj
