#pragma once
#include <string_view>

#include "platform/native/NativeOperation.h"

namespace mj {

// Every operation of the native bridge that reaches the phone's own code: the one description the
// Android and the iOS binding both read. Rows follow the bridge's operation order.
inline constexpr pf::NativeOperation kAppMiddleOperations[] = {
    {.name = "config_getStringForKey",
     .javaSignature = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
     .args = "key defaultValue"},
    {.name = "pay_pay",
     .javaSignature = "(IIIILjava/lang/String;Ljava/lang/String;II)Ljava/lang/String;",
     .args = "uid:text gid price payType productName productDesc orderRandNum give"},
    {.name = "pay_getEnableSmsPayGoodsIdList", .javaSignature = "()Ljava/lang/String;",
     .ios = pf::IosCall::None},
    {.name = "pay_setGoodsJfidListString", .javaSignature = "(Ljava/lang/String;)V",
     .args = "goodsJfidListString:text"},
    {.name = "pay_setWechat", .javaSignature = "(Ljava/lang/String;)V", .args = "payWechat:text"},
    {.name = "apk_install", .javaSignature = "(Ljava/lang/String;Ljava/lang/String;)Z",
     .args = "url packageName", .ios = pf::IosCall::None},
    {.name = "apk_checkInstall", .javaSignature = "(Ljava/lang/String;)Z", .args = "pkg"},
    {.name = "share_text2WX", .javaSignature = "(Ljava/lang/String;I)Z", .args = "text type"},
    {.name = "share_image2WX", .javaSignature = "(Ljava/lang/String;I)Z", .args = "fileName type"},
    {.name = "share_web2WX",
     .javaSignature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)Z",
     .args = "url title description fileName type"},
    {.name = "share_web2QQ",
     .javaSignature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z",
     .args = "url title description fileName"},
    {.name = "share_web2QZone",
     .javaSignature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z",
     .args = "url title description fileName"},
    {.name = "st_beginLogPageView", .javaSignature = "(Ljava/lang/String;)V", .args = "pageName"},
    {.name = "st_endLogPageView", .javaSignature = "(Ljava/lang/String;)V", .args = "pageName"},
    {.name = "st_event", .javaSignature = "(Ljava/lang/String;Ljava/lang/String;)V",
     .args = "eventId label"},
    {.name = "st_beginEvent", .javaSignature = "(Ljava/lang/String;Ljava/lang/String;)V",
     .args = "eventId label"},
    {.name = "st_endEvent", .javaSignature = "(Ljava/lang/String;Ljava/lang/String;)V",
     .args = "eventId label"},
    // The Java method takes the source last.
    {.name = "st_pay", .javaSignature = "(IIIII)V", .args = "cash source itemId amount price",
     .javaArgs = "cash itemId amount price source"},
    {.name = "st_buy", .javaSignature = "(III)V", .args = "itemId amount price"},
    {.name = "st_use", .javaSignature = "(III)V", .args = "itemId amount price"},
    {.name = "st_bonus", .javaSignature = "(IIII)V", .args = "itemId amount price source"},
    {.name = "st_setUserLevel", .javaSignature = "(I)V", .args = "level"},
    {.name = "st_setUserInfo", .javaSignature = "(Ljava/lang/String;IILjava/lang/String;)V",
     .args = "userId sex age platform"},
    {.name = "st_onProfileSignIn", .javaSignature = "(Ljava/lang/String;Ljava/lang/String;)V",
     .args = "first second", .ios = pf::IosCall::None},
    {.name = "device_getVersion", .javaSignature = "()Ljava/lang/String;"},
    {.name = "device_getVersionCode", .javaSignature = "()I"},
    {.name = "device_getOperator", .javaSignature = "()I"},
    {.name = "device_getApnType", .javaSignature = "()I"},
    {.name = "device_getDeviceName", .javaSignature = "()Ljava/lang/String;"},
    {.name = "device_getDeviceInfo", .javaSignature = "()Ljava/lang/String;"},
    {.name = "device_getChannelId", .javaSignature = "()I"},
    {.name = "device_vibrate", .javaSignature = "(I)V", .args = "duration"},
    {.name = "device_callService", .javaSignature = "(ILjava/lang/String;)Z",
     .args = "uid phoneNumber"},
    {.name = "device_camera", .javaSignature = "(I)Z", .args = "imageType"},
    {.name = "device_notification", .javaSignature = "(Ljava/lang/String;Ljava/lang/String;I)Z",
     .args = "title text delay"},
    {.name = "device_clearAllNotification", .javaSignature = "()Z"},
    {.name = "device_getUserDataSavePath", .javaSignature = "()Ljava/lang/String;"},
    // Android hands over the stored uuid; the iOS layer answers it by itself.
    {.name = "device_getUUID", .javaSignature = "(Ljava/lang/String;)Ljava/lang/String;",
     .args = "uuid", .ios = pf::IosCall::NoArgs},
    {.name = "device_getUDID", .javaSignature = "()Ljava/lang/String;"},
    {.name = "device_isSupportSmsPay", .javaSignature = "()Z", .ios = pf::IosCall::None},
    {.name = "device_copyString", .javaSignature = "(Ljava/lang/String;)Z", .args = "str"},
    {.name = "device_getPasteString", .javaSignature = "()Ljava/lang/String;"},
    {.name = "device_openUrl", .javaSignature = "(Ljava/lang/String;)Z", .args = "url"},
    {.name = "app_setUid", .javaSignature = "(I)V", .args = "uid"},
    {.name = "app_isNetworkConnected", .javaSignature = "()Z"},
    {.name = "app_getNetworkType", .javaSignature = "()I"},
    {.name = "app_getLaunchDuration", .javaSignature = "()I"},
    {.name = "app_isAppStore", .javaSignature = ""},
    {.name = "app_authorizeTypeList", .javaSignature = "()Ljava/lang/String;"},
    {.name = "app_isAuthorizeIniting", .javaSignature = "()Z"},
    {.name = "app_isAuthorizeInitSuccess", .javaSignature = "()Z"},
    {.name = "app_isAuthorizeLogining", .javaSignature = "()Z"},
    {.name = "app_isAuthorizeLoginSuccess", .javaSignature = "()Z"},
    {.name = "app_isWaitAuthorizeLogin", .javaSignature = "()Z"},
    {.name = "app_getChannelNickname", .javaSignature = "()Ljava/lang/String;"},
    {.name = "app_getChannelHeadUrl", .javaSignature = "()Ljava/lang/String;"},
    {.name = "customized_isLaunchFromCenter", .javaSignature = "()Z", .ios = pf::IosCall::None},
    {.name = "app_getMuteStatus", .javaSignature = "()I"},
    {.name = "app_exit", .javaSignature = "()Z"},
    {.name = "app_showExit", .javaSignature = "()Z"},
    {.name = "app_showLogin", .javaSignature = "()Z"},
    {.name = "app_authorizeLoginWithType", .javaSignature = "(I)V", .args = "authorizeType"},
    {.name = "app_authorizeDidEnterScene", .javaSignature = "(I)Z", .args = "authorizeType"},
    {.name = "customized_openGameCenter", .javaSignature = "()Z", .ios = pf::IosCall::None},
    {.name = "update_player_info", .javaSignature = "(Ljava/lang/String;Ljava/lang/String;)V",
     .args = "level nickname", .ios = pf::IosCall::None},
    {.name = "speech_startRecord", .javaSignature = "()V"},
    {.name = "speech_stopRecord", .javaSignature = "(Z)V", .args = "isCancel"},
    // Android plays voice messages itself.
    {.name = "speech_play", .javaSignature = "", .args = "path"},
};

// The row of an operation; a name the table lacks fails to build.
consteval const pf::NativeOperation& appMiddleOperation(std::string_view name) {
  for (const pf::NativeOperation& operation : kAppMiddleOperations) {
    if (operation.name == name) return operation;
  }
  throw "not an operation of the native bridge";
}

}  // namespace mj
