#pragma once
#include "launch/utils/LaunchAppMiddleManagerNative.h"

namespace mj::launch {

// The launcher's bridge on Android: each operation is the static method of the same name of
// com.queyue.util.JNI, with positional arguments and its JNI type signature.
class LaunchAppMiddleManager_android : public LaunchAppMiddleManagerNative {
 public:
  static constexpr const char* kClassName = "com.queyue.util.JNI";

  explicit LaunchAppMiddleManager_android(pf::NativeCall* call)
      : LaunchAppMiddleManagerNative(call, {.code = 1, .audioFileSuffix = "ogg",
                                            .deviceInfoFallback = "Not Android Info",
                                            .uuidFallbackPrefix = "android_"}) {}

 protected:
  pf::NativeResult reach(pf::NativeCall& call, const pf::NativeOperation& operation,
                         const std::vector<pf::Table>& values) override {
    return call.callStaticMethod(kClassName, std::string(operation.name), operation.javaValues(values),
                                 std::string(operation.javaSignature));
  }
};

}  // namespace mj::launch
