#include "services/utils/AppMiddleManager_android.h"

#include <gtest/gtest.h>

#include <functional>

#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "platform/native/RecordingNativeCall.h"
#include "ServicesFixture.h"

namespace mj {
namespace {

using Android = AppMiddleManager_android;
using Call = std::function<pf::Table(Android&)>;

constexpr const char* S = "Ljava/lang/String;";

class AndroidBindingTest : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    gMgr().getUserDefaultManager();
  }
  pf::RecordingNativeCall native_;
};

// Every native operation: the static method it calls, its JNI signature, the arguments in order,
// and what a native answer becomes.
TEST_F(AndroidBindingTest, EveryOperationCallsItsStaticMethodWithItsSignatureAndArguments) {
  setValue(kUid, 555);
  setValue(kUuid, "stored-uuid");
  struct Case {
    const char* method;
    Call call;
    std::string signature;
    pf::Table args;
    pf::Table nativeAnswer;  // null: leave the method unscripted
    pf::Table answer;
  };
  const std::string s = S;
  const pf::Table none;
  const Case cases[] = {
      {"config_getStringForKey", [](Android& b) { return b.config_getStringForKey("k", "null"); },
       "(" + s + s + ")" + s, {"k", "null"}, "v", "v"},
      {"pay_pay", [](Android& b) { return b.pay_pay(1000, 6, 600, 26, "金币", "描述|6", 42, 0); },
       "(IIII" + s + s + "II)" + s, {1000, 6, 600, 26, "金币", "描述|6", 42, 0}, "ord-9", "ord-9"},
      {"pay_getEnableSmsPayGoodsIdList",
       [](Android& b) { return pf::Table(*b.pay_getEnableSmsPayGoodsIdList()); }, "()" + s,
       pf::Table::array(), "3,a,5", {3, 5}},
      {"pay_setGoodsJfidListString", [](Android& b) { b.pay_setGoodsJfidListString("1,2"); return pf::Table(); },
       "(" + s + ")V", {"1,2"}, none, none},
      {"pay_setWechat", [](Android& b) { b.pay_setWechat("wx"); return pf::Table(); }, "(" + s + ")V",
       {"wx"}, none, none},
      {"apk_install", [](Android& b) { return b.apk_install("http://x/a.apk", ""); },
       "(" + s + s + ")Z", {"http://x/a.apk", ""}, true, true},
      {"apk_checkInstall", [](Android& b) { return b.apk_checkInstall("com.x"); }, "(" + s + ")Z",
       {"com.x"}, true, true},
      {"st_beginLogPageView", [](Android& b) { b.st_beginLogPageView("home"); return pf::Table(); },
       "(" + s + ")V", {"home"}, none, none},
      {"st_endLogPageView", [](Android& b) { b.st_endLogPageView("home"); return pf::Table(); },
       "(" + s + ")V", {"home"}, none, none},
      {"st_event", [](Android& b) { b.st_event("e1"); return pf::Table(); }, "(" + s + s + ")V",
       {"e1", ""}, none, none},
      {"st_beginEvent", [](Android& b) { b.st_beginEvent("e2", "l"); return pf::Table(); },
       "(" + s + s + ")V", {"e2", "l"}, none, none},
      {"st_endEvent", [](Android& b) { b.st_endEvent("e3", "m"); return pf::Table(); },
       "(" + s + s + ")V", {"e3", "m"}, none, none},
      // The source, second among the operation's arguments, goes last.
      {"st_pay", [](Android& b) { b.st_pay(600, 26, 1001, 1, 600); return pf::Table(); }, "(IIIII)V",
       {600, 1001, 1, 600, 26}, none, none},
      {"st_buy", [](Android& b) { b.st_buy(7, 2, 100); return pf::Table(); }, "(III)V", {7, 2, 100},
       none, none},
      {"st_use", [](Android& b) { b.st_use(7, 1, 0); return pf::Table(); }, "(III)V", {7, 1, 0}, none,
       none},
      {"st_bonus", [](Android& b) { b.st_bonus(7, 1, 0, 9); return pf::Table(); }, "(IIII)V",
       {7, 1, 0, 9}, none, none},
      {"st_setUserLevel", [](Android& b) { b.st_setUserLevel(12); return pf::Table(); }, "(I)V", {12},
       none, none},
      {"st_setUserInfo", [](Android& b) { b.st_setUserInfo("u1", 1, 30, "qq"); return pf::Table(); },
       "(" + s + "II" + s + ")V", {"u1", 1, 30, "qq"}, none, none},
      {"st_onProfileSignIn", [](Android& b) { b.st_onProfileSignIn("a", "b"); return pf::Table(); },
       "(" + s + s + ")V", {"a", "b"}, none, none},
      {"device_getVersion", [](Android& b) { return b.device_getVersion(); }, "()" + s,
       pf::Table::array(), "3.1.0", "3.1.0"},
      {"device_getVersionCode", [](Android& b) { return b.device_getVersionCode(); }, "()I",
       pf::Table::array(), 30100, 30100},
      {"device_getOperator", [](Android& b) { return b.device_getOperator(); }, "()I",
       pf::Table::array(), 2, 2},
      {"device_getApnType", [](Android& b) { return b.device_getApnType(); }, "()I",
       pf::Table::array(), 4, 4},
      {"device_getDeviceName", [](Android& b) { return b.device_getDeviceName(); }, "()" + s,
       pf::Table::array(), "Pixel", "Pixel"},
      {"device_getDeviceInfo", [](Android& b) { return b.device_getDeviceInfo(); }, "()" + s,
       pf::Table::array(), "Pixel|13|1080*2400", "Pixel|13|1080*2400"},
      {"device_getChannelId", [](Android& b) { return b.device_getChannelId(); }, "()I",
       pf::Table::array(), 12, 12},
      {"device_vibrate", [](Android& b) { b.device_vibrate(300); return pf::Table(); }, "(I)V", {300},
       none, none},
      {"device_callService", [](Android& b) { return b.device_callService(88, "400-1"); },
       "(I" + s + ")Z", {88, "400-1"}, true, true},
      {"device_camera", [](Android& b) { return b.device_camera(2); }, "(I)Z", {2}, true, true},
      {"device_notification", [](Android& b) { return b.device_notification("t", "x", 3600); },
       "(" + s + s + "I)Z", {"t", "x", 3600}, true, true},
      {"device_clearAllNotification", [](Android& b) { return b.device_clearAllNotification(); },
       "()Z", pf::Table::array(), true, true},
      {"device_getUserDataSavePath", [](Android& b) { return b.device_getUserDataSavePath(); },
       "()" + s, pf::Table::array(), "/data/app/", "/data/app/"},
      {"device_getUUID", [](Android& b) { return b.device_getUUID(); }, "(" + s + ")" + s,
       {"stored-uuid"}, "uuid-1", "uuid-1"},
      {"device_getUDID", [](Android& b) { return b.device_getUDID(); }, "()" + s,
       pf::Table::array(), "udid-1", "udid-1"},
      {"device_isSupportSmsPay", [](Android& b) { return b.device_isSupportSmsPay(); }, "()Z",
       pf::Table::array(), true, true},
      {"device_copyString", [](Android& b) { return b.device_copyString("红包码"); }, "(" + s + ")Z",
       {"红包码"}, true, true},
      {"device_getPasteString", [](Android& b) { return b.device_getPasteString(); }, "()" + s,
       pf::Table::array(), "clip", "clip"},
      {"device_openUrl", [](Android& b) { return b.device_openUrl("weixin://"); }, "(" + s + ")Z",
       {"weixin://"}, true, true},
      {"app_setUid", [](Android& b) { b.app_setUid(); return pf::Table(); }, "(I)V", {555}, none,
       none},
      {"app_isNetworkConnected", [](Android& b) { return b.app_isNetworkConnected(); }, "()Z",
       pf::Table::array(), true, true},
      {"app_getNetworkType", [](Android& b) { return b.app_getNetworkType(); }, "()I",
       pf::Table::array(), 2, 2},
      {"app_getLaunchDuration", [](Android& b) { return b.app_getLaunchDuration(); }, "()I",
       pf::Table::array(), 9, 9},
      {"app_authorizeTypeList", [](Android& b) { return pf::Table(b.app_authorizeTypeList()); },
       "()" + s, pf::Table::array(), "0,5", {0, 5}},
      {"app_isAuthorizeIniting", [](Android& b) { return b.app_isAuthorizeIniting(); }, "()Z",
       pf::Table::array(), true, true},
      {"app_isAuthorizeInitSuccess", [](Android& b) { return b.app_isAuthorizeInitSuccess(); },
       "()Z", pf::Table::array(), true, true},
      {"app_isAuthorizeLogining", [](Android& b) { return b.app_isAuthorizeLogining(); }, "()Z",
       pf::Table::array(), true, true},
      {"app_isAuthorizeLoginSuccess", [](Android& b) { return b.app_isAuthorizeLoginSuccess(); },
       "()Z", pf::Table::array(), true, true},
      {"app_isWaitAuthorizeLogin", [](Android& b) { return b.app_isWaitAuthorizeLogin(); }, "()Z",
       pf::Table::array(), true, true},
      {"app_getChannelNickname", [](Android& b) { return b.app_getChannelNickname(); }, "()" + s,
       pf::Table::array(), "昵称", "昵称"},
      {"app_getChannelHeadUrl", [](Android& b) { return b.app_getChannelHeadUrl(); }, "()" + s,
       pf::Table::array(), "http://h", "http://h"},
      {"customized_isLaunchFromCenter", [](Android& b) { return b.customized_isLaunchFromCenter(); },
       "()Z", pf::Table::array(), true, true},
      {"app_getMuteStatus", [](Android& b) { return b.app_getMuteStatus(); }, "()I",
       pf::Table::array(), 1, 1},
      {"app_exit", [](Android& b) { return b.app_exit(); }, "()Z", pf::Table::array(), true, true},
      {"app_showExit", [](Android& b) { return b.app_showExit(); }, "()Z", pf::Table::array(), true,
       true},
      {"app_showLogin", [](Android& b) { return b.app_showLogin(); }, "()Z", pf::Table::array(),
       true, true},
      {"app_authorizeLoginWithType", [](Android& b) { b.app_authorizeLoginWithType(4); return pf::Table(); },
       "(I)V", {4}, none, none},
      {"app_authorizeDidEnterScene", [](Android& b) { return b.app_authorizeDidEnterScene(); },
       "(I)Z", {0}, true, true},
      {"customized_openGameCenter", [](Android& b) { return b.customized_openGameCenter(); }, "()Z",
       pf::Table::array(), true, true},
      {"update_player_info", [](Android& b) { b.update_player_info("12", "东风"); return pf::Table(); },
       "(" + s + s + ")V", {"12", "东风"}, none, none},
      {"speech_startRecord", [](Android& b) { b.speech_startRecord(); return pf::Table(); }, "()V",
       pf::Table::array(), none, none},
      {"speech_stopRecord", [](Android& b) { b.speech_stopRecord(true); return pf::Table(); }, "(Z)V",
       {true}, none, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    pf::RecordingNativeCall native;
    if (!c.nativeAnswer.is_null()) native.answer(c.method, c.nativeAnswer);
    Android bridge(&native);
    EXPECT_EQ(c.call(bridge), c.answer);
    ASSERT_EQ(native.calls().size(), 1u);
    const auto& call = native.calls()[0];
    EXPECT_EQ(call.className, "com.queyue.util.JNI");
    EXPECT_EQ(call.method, c.method);
    EXPECT_EQ(call.signature, c.signature);
    EXPECT_EQ(call.args, c.args);
  }
}

TEST_F(AndroidBindingTest, OperationsServedWithoutANativeCall) {
  std::string effect;
  AppMiddleManager::setAudioHooks({nullptr, [&](const std::string& p) { effect = p; }});
  Android bridge(&native_);
  EXPECT_EQ(bridge.getPlatform(), 1);
  EXPECT_EQ(bridge.getAudioFileSuffix(), "ogg");
  EXPECT_FALSE(bridge.app_isAppStore());
  bridge.speech_play("v.amr");
  EXPECT_EQ(effect, "v.amr");
  EXPECT_TRUE(native_.calls().empty());
  AppMiddleManager::setAudioHooks({});

  const std::pair<std::function<bool()>, const char*> installs[] = {
      {[&] { return bridge.checkInstallAlipay(); }, "alipay"},
      {[&] { return bridge.checkInstallWeChat(); }, "weixin"},
      {[&] { return bridge.checkInstallQQ(); }, "com.tencent.mobileqq"},
  };
  for (const auto& [check, package] : installs) {
    native_.clearCalls();
    check();
    ASSERT_EQ(native_.calls().size(), 1u);
    EXPECT_EQ(native_.calls()[0].method, "apk_checkInstall");
    EXPECT_EQ(native_.calls()[0].args, pf::Table::array({package}));
  }
}

TEST_F(AndroidBindingTest, FailedCallsAndAMissingBridgeAnswerTheFallbacks) {
  struct Case {
    const char* method;
    Call call;
    pf::Table fallback;
  };
  const Case cases[] = {
      {"config_getStringForKey", [](Android& b) { return b.config_getStringForKey("k", "d"); }, "d"},
      {"pay_pay", [](Android& b) { return b.pay_pay(1, 2, 3, 4, "n", "d", 5, 0); }, ""},
      {"pay_getEnableSmsPayGoodsIdList",
       [](Android& b) { return pf::Table(b.pay_getEnableSmsPayGoodsIdList().has_value()); }, false},
      {"device_getVersion", [](Android& b) { return b.device_getVersion(); }, "0.0"},
      {"device_getVersionCode", [](Android& b) { return b.device_getVersionCode(); }, 0},
      {"device_getDeviceName", [](Android& b) { return b.device_getDeviceName(); }, "Android UN"},
      {"device_getDeviceInfo", [](Android& b) { return b.device_getDeviceInfo(); }, "Not Android Info"},
      {"device_getChannelId", [](Android& b) { return b.device_getChannelId(); }, 0},
      {"device_getUserDataSavePath", [](Android& b) { return b.device_getUserDataSavePath(); },
       pf::FileUtils::getInstance().getWritablePath()},
      {"device_getPasteString", [](Android& b) { return b.device_getPasteString(); }, ""},
      {"device_openUrl", [](Android& b) { return b.device_openUrl("weixin://"); }, false},
      {"app_getNetworkType", [](Android& b) { return b.app_getNetworkType(); }, 0},
      {"app_authorizeTypeList", [](Android& b) { return pf::Table(b.app_authorizeTypeList()); },
       pf::Table::array({0})},
      {"app_isNetworkConnected", [](Android& b) { return b.app_isNetworkConnected(); }, false},
      {"app_exit", [](Android& b) { return b.app_exit(); }, false},
      {"customized_isLaunchFromCenter", [](Android& b) { return b.customized_isLaunchFromCenter(); }, false},
      {"apk_checkInstall", [](Android& b) { return b.apk_checkInstall("x"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    pf::RecordingNativeCall failing;
    failing.fail(c.method);
    Android withFailure(&failing);
    EXPECT_EQ(c.call(withFailure), c.fallback);
    Android withoutBridge(nullptr);
    EXPECT_EQ(c.call(withoutBridge), c.fallback);
  }
}

TEST_F(AndroidBindingTest, DeviceFactsAreAskedOnceAndKeptFallbacksIncluded) {
  native_.fail("device_getVersion");
  native_.answer("device_getOperator", 3);
  Android bridge(&native_);
  EXPECT_EQ(bridge.device_getVersion(), "0.0");
  native_.answer("device_getVersion", "9.9");  // too late: the fallback is kept for the run
  EXPECT_EQ(bridge.device_getVersion(), "0.0");
  EXPECT_EQ(bridge.getOperatorName(), "电信");
  EXPECT_EQ(bridge.getOperatorName(), "电信");
  EXPECT_EQ(native_.callsOf("device_getVersion").size(), 1u);
  EXPECT_EQ(native_.callsOf("device_getOperator").size(), 1u);
  EXPECT_EQ(bridge.getVersion().substr(0, 4), "0.0.");

  // The network type is asked anew every time.
  bridge.app_getNetworkType();
  bridge.app_getNetworkType();
  EXPECT_EQ(native_.callsOf("app_getNetworkType").size(), 2u);
}

TEST_F(AndroidBindingTest, AnEmptyUserDataPathBecomesTheWritableDirectory) {
  native_.answer("device_getUserDataSavePath", "");
  Android bridge(&native_);
  EXPECT_EQ(bridge.device_getUserDataSavePath(), dir_.str());
  EXPECT_EQ(bridge.device_getUserDataSavePath(), dir_.str());
  EXPECT_EQ(native_.callsOf("device_getUserDataSavePath").size(), 1u);
}

TEST_F(AndroidBindingTest, DeveloperBuildsOverrideTheChannelWithAStoredDebugChannel) {
  native_.answer("device_getChannelId", 12);
  Android bridge(&native_);
  EXPECT_EQ(bridge.device_getChannelId(), 12);
  setValue(kDebugChannelId, 7);
  EXPECT_EQ(bridge.device_getChannelId(), kIsRelease ? 12 : 7);
  setValue(kDebugChannelId, 0);  // setting it back leaves the last override
  EXPECT_EQ(bridge.device_getChannelId(), kIsRelease ? 12 : 7);
  EXPECT_EQ(native_.callsOf("device_getChannelId").size(), 1u);
}

TEST_F(AndroidBindingTest, TextListsKeepTheirNumbers) {
  struct Case {
    std::optional<std::string> native;  // none: the call fails
    std::optional<std::vector<int>> sms;
    std::vector<int> authorize;
  };
  const Case cases[] = {
      {"3,a,5", std::vector<int>{3, 5}, {3, 5}},
      {"0,5", std::vector<int>{0, 5}, {0, 5}},
      {"", std::nullopt, {0}},
      {"x,y", std::vector<int>{}, {0}},
      {std::nullopt, std::nullopt, {0}},
  };
  for (const Case& c : cases) {
    pf::RecordingNativeCall native;
    for (const char* method : {"pay_getEnableSmsPayGoodsIdList", "app_authorizeTypeList"}) {
      if (c.native) native.answer(method, *c.native); else native.fail(method);
    }
    Android bridge(&native);
    EXPECT_EQ(bridge.pay_getEnableSmsPayGoodsIdList(), c.sms) << c.native.value_or("<failed>");
    EXPECT_EQ(bridge.app_authorizeTypeList(), c.authorize) << c.native.value_or("<failed>");
  }
}

TEST_F(AndroidBindingTest, SharingChecksTheTargetAppFirst) {
  struct Case {
    const char* name;
    std::function<ShareResult(Android&)> share;
    const char* shareMethod;
    const char* package;
    const char* event404;
    pf::Table args;
    std::string signature;
  };
  const std::string s = S;
  const Case cases[] = {
      {"text to a chat", [](Android& b) { return b.share_text2WX("hi", 0); }, "share_text2WX",
       "weixin", "e_middle_wx_share_result", {"hi", 0}, "(" + s + "I)Z"},
      {"image to the moments", [](Android& b) { return b.share_image2WX("/s.png", 1); },
       "share_image2WX", "weixin", "e_middle_pyq_share_result", {"/s.png", 1}, "(" + s + "I)Z"},
      {"web to the moments", [](Android& b) { return b.share_web2WX("u", "t", "d", "", 1); },
       "share_web2WX", "weixin", "e_middle_pyq_share_result", {"u", "t", "d", "", 1},
       "(" + s + s + s + s + "I)Z"},
      {"web to QQ", [](Android& b) { return b.share_web2QQ("u", "t", "d", "th"); }, "share_web2QQ",
       "com.tencent.mobileqq", "e_middle_qq_share_result", {"u", "t", "d", "th"},
       "(" + s + s + s + s + ")Z"},
      {"web to Qzone", [](Android& b) { return b.share_web2QZone("u", "t", "d", ""); },
       "share_web2QZone", "com.tencent.mobileqq", "e_middle_qq_share_result", {"u", "t", "d", ""},
       "(" + s + s + s + s + ")Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& heard = listen(c.event404);
    heard.clear();

    pf::RecordingNativeCall without;  // apk_checkInstall answers false
    Android missing(&without);
    EXPECT_EQ(c.share(missing), (ShareResult{false, false}));
    ASSERT_EQ(heard.size(), 1u) << "sent before the share call returns";
    EXPECT_EQ(heard[0].data, (pf::Table{{"code", 404}}));
    EXPECT_TRUE(without.callsOf(c.shareMethod).empty());
    EXPECT_EQ(without.callsOf("apk_checkInstall").at(0).args, pf::Table::array({c.package}));

    pf::RecordingNativeCall with;
    with.answer("apk_checkInstall", true);
    with.answer(c.shareMethod, true);
    Android installed(&with);
    EXPECT_EQ(c.share(installed), (ShareResult{true, true}));
    ASSERT_EQ(with.callsOf(c.shareMethod).size(), 1u);
    EXPECT_EQ(with.callsOf(c.shareMethod)[0].args, c.args);
    EXPECT_EQ(with.callsOf(c.shareMethod)[0].signature, c.signature);
    EXPECT_EQ(heard.size(), 1u);
    unregAllMsg(this);
  }
  Android noBridge(nullptr);
  auto& heard = listen("e_middle_qq_share_result");
  heard.clear();
  EXPECT_EQ(noBridge.share_web2QQ("u", "t", "d", ""), (ShareResult{false, false}));
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(AndroidBindingTest, AFailedUdidFallsBackToOneRandomInstallIdKeptInTheLocalData) {
  native_.fail("device_getUDID");
  native_.fail("device_getUUID");
  Android bridge(&native_);
  const std::string udid = bridge.device_getUDID();
  EXPECT_EQ(udid.size(), 32u);
  EXPECT_EQ(udid.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(bridge.device_getUDID(), udid);
  EXPECT_EQ(bridge.device_getUUID(), "mac_" + udid);
  advance(0.2);

  // The next start finds the same id; another installation makes its own.
  resetManagerRegistry();
  resetVKData();
  gMgr().getUserDefaultManager();
  EXPECT_EQ(Android(&native_).device_getUDID(), udid);
  std::filesystem::remove(path(kUserDefaultFileName));
  resetManagerRegistry();
  resetVKData();
  gMgr().getUserDefaultManager();
  EXPECT_NE(Android(&native_).device_getUDID(), udid);
}

}  // namespace
}  // namespace mj
