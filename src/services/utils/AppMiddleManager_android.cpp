/*
 * Passes voice playback to the audio hook and turns each native operation into a static Java call,
 * with the fixed Android values handed to the base class.
 */
#include "services/utils/AppMiddleManager_android.h"

namespace mj {

AppMiddleManager_android::AppMiddleManager_android(pf::NativeCall* call)
    : AppMiddleManagerNative(call, {.code = kPlatformAndroid, .audioFileSuffix = "ogg",
                                    .qqPackage = "com.tencent.mobileqq", .deviceNameFallback = "Android UN",
                                    .deviceInfoFallback = "Not Android Info", .uuidFallbackPrefix = "mac_"}) {}

void AppMiddleManager_android::speech_play(const std::string& path) {
  // The hook may be empty, and then the clip is dropped silently.
  if (audioHooks().playEffect) audioHooks().playEffect(path);
}

pf::NativeResult AppMiddleManager_android::reach(pf::NativeCall& call,
                                                 const pf::NativeOperation& operation,
                                                 const std::vector<pf::Table>& values) {
  // An operation without a Java signature has no Android counterpart, so it yields an empty result
  // and no call is made.
  if (operation.javaSignature.empty()) return {};
  return call.callStaticMethod(kClassName, std::string(operation.name),
                               operation.javaValues(values), std::string(operation.javaSignature));
}

}  // namespace mj
