#pragma once
#include <string_view>

#include "platform/native/NativeOperation.h"

namespace mj::launch {

// Every operation of the launcher's bridge that may reach the phone's own code: the one description
// its Android and iOS bindings both read.
inline constexpr pf::NativeOperation kLaunchMiddleOperations[] = {
    {.name = "config_getStringForKey",
     .javaSignature = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
     .args = "key defaultValue"},
    {.name = "device_getVersion", .javaSignature = "()Ljava/lang/String;"},
    {.name = "device_getVersionCode", .javaSignature = "()I"},
    {.name = "device_getDeviceInfo", .javaSignature = "()Ljava/lang/String;"},
    {.name = "device_getChannelId", .javaSignature = "()I"},
    {.name = "device_getOperator", .javaSignature = "()I"},
    {.name = "device_getApnType", .javaSignature = "()I"},
    {.name = "device_getUserDataSavePath", .javaSignature = "()Ljava/lang/String;"},
    // Android is handed the empty text; iOS gets the caller's one argument.
    {.name = "device_getUUID", .javaSignature = "(Ljava/lang/String;)Ljava/lang/String;", .args = "uuid"},
    {.name = "device_getUDID", .javaSignature = "()Ljava/lang/String;"},
    {.name = "app_getNetworkType", .javaSignature = "()I"},
    // The package download runs on Android only; iOS answers these itself.
    {.name = "update_isSupportUpdate", .javaSignature = "()Z", .ios = pf::IosCall::None},
    {.name = "update_download", .javaSignature = "(Ljava/lang/String;Ljava/lang/String;)Z", .args = "url md5",
     .ios = pf::IosCall::None},
    {.name = "update_pauseDownload", .javaSignature = "()V", .ios = pf::IosCall::None},
    {.name = "update_resumeDownload", .javaSignature = "()V", .ios = pf::IosCall::None},
    {.name = "update_install", .javaSignature = "()Z", .ios = pf::IosCall::None},
    {.name = "update_getDownloadedPath", .javaSignature = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
     .args = "url md5", .ios = pf::IosCall::None},
    {.name = "update_getCurProgress", .javaSignature = "()I", .ios = pf::IosCall::None},
    {.name = "update_setWifiOnlyDownload", .javaSignature = "(Z)V", .args = "flag", .ios = pf::IosCall::None},
    {.name = "update_setSilenceDownload", .javaSignature = "(Z)V", .args = "flag", .ios = pf::IosCall::None},
};

// The row of an operation; a name the table lacks fails to build.
consteval const pf::NativeOperation& launchMiddleOperation(std::string_view name) {
  for (const pf::NativeOperation& operation : kLaunchMiddleOperations) {
    if (operation.name == name) return operation;
  }
  throw "not an operation of the launcher's bridge";
}

}  // namespace mj::launch
