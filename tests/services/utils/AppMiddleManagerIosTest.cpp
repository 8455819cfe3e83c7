#include "services/utils/AppMiddleManager_ios.h"

#include <gtest/gtest.h>

#include <functional>

#include "services/utils/AppMiddleManagerCallbacks.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "platform/native/RecordingNativeCall.h"
#include "ServicesFixture.h"

namespace mj {
namespace {

using Ios = AppMiddleManager_ios;
using Call = std::function<pf::Table(Ios&)>;

class IosBindingTest : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    gMgr().getUserDefaultManager();
  }
  pf::RecordingNativeCall native_;
};

// Every native operation: the class method it calls, its named arguments, and its answer.
TEST_F(IosBindingTest, EveryOperationCallsItsClassMethodWithNamedArguments) {
  setValue(kUid, 555);
  struct Case {
    const char* method;
    Call call;
    pf::Table args;
    pf::Table nativeAnswer;  // null: unscripted (the call succeeds without a result)
    pf::Table answer;
  };
  const pf::Table none;
  const pf::Table noArgs = pf::Table::object();
  const Case cases[] = {
      {"config_getStringForKey", [](Ios& b) { return b.config_getStringForKey("k", "null"); },
       {{"key", "k"}, {"defaultValue", "null"}}, "v", "v"},
      {"pay_pay", [](Ios& b) { return b.pay_pay(1000, 6, 600, 26, "金币", "描述|6", 42, 0); },
       {{"uid", "1000"}, {"gid", 6}, {"price", 600}, {"payType", 26}, {"productName", "金币"},
        {"productDesc", "描述|6"}, {"orderRandNum", 42}, {"give", 0}},
       "ord-1", "ord-1"},
      {"pay_setGoodsJfidListString", [](Ios& b) { b.pay_setGoodsJfidListString("1,2"); return pf::Table(); },
       {{"goodsJfidListString", "1,2"}}, none, none},
      {"pay_setWechat", [](Ios& b) { b.pay_setWechat("wx"); return pf::Table(); },
       {{"payWechat", "wx"}}, none, none},
      {"apk_checkInstall", [](Ios& b) { return b.apk_checkInstall("wx://"); }, {{"pkg", "wx://"}},
       true, true},
      {"st_beginLogPageView", [](Ios& b) { b.st_beginLogPageView("home"); return pf::Table(); },
       {{"pageName", "home"}}, none, none},
      {"st_endLogPageView", [](Ios& b) { b.st_endLogPageView("home"); return pf::Table(); },
       {{"pageName", "home"}}, none, none},
      {"st_event", [](Ios& b) { b.st_event("e1", "l"); return pf::Table(); },
       {{"eventId", "e1"}, {"label", "l"}}, none, none},
      {"st_beginEvent", [](Ios& b) { b.st_beginEvent("e2"); return pf::Table(); },
       {{"eventId", "e2"}}, none, none},
      {"st_endEvent", [](Ios& b) { b.st_endEvent("e3", "m"); return pf::Table(); },
       {{"eventId", "e3"}, {"label", "m"}}, none, none},
      {"st_pay", [](Ios& b) { b.st_pay(600, 26, 1001, 1, 600); return pf::Table(); },
       {{"cash", 600}, {"source", 26}, {"itemId", 1001}, {"amount", 1}, {"price", 600}}, none, none},
      {"st_buy", [](Ios& b) { b.st_buy(7, 2, 100); return pf::Table(); },
       {{"itemId", 7}, {"amount", 2}, {"price", 100}}, none, none},
      {"st_use", [](Ios& b) { b.st_use(7, 1, 0); return pf::Table(); },
       {{"itemId", 7}, {"amount", 1}, {"price", 0}}, none, none},
      {"st_bonus", [](Ios& b) { b.st_bonus(7, 1, 0, 9); return pf::Table(); },
       {{"itemId", 7}, {"amount", 1}, {"price", 0}, {"source", 9}}, none, none},
      {"st_setUserLevel", [](Ios& b) { b.st_setUserLevel(12); return pf::Table(); }, {{"level", 12}},
       none, none},
      {"st_setUserInfo", [](Ios& b) { b.st_setUserInfo("u1", 1, 30, "qq"); return pf::Table(); },
       {{"userId", "u1"}, {"sex", 1}, {"age", 30}, {"platform", "qq"}}, none, none},
      {"device_getVersion", [](Ios& b) { return b.device_getVersion(); }, noArgs, "3.1.0", "3.1.0"},
      {"device_getVersionCode", [](Ios& b) { return b.device_getVersionCode(); }, noArgs, 30100, 30100},
      {"device_getOperator", [](Ios& b) { return b.device_getOperator(); }, noArgs, 1, 1},
      {"device_getApnType", [](Ios& b) { return b.device_getApnType(); }, noArgs, 1, 1},
      {"device_getDeviceName", [](Ios& b) { return b.device_getDeviceName(); }, noArgs, "iPad", "iPad"},
      {"device_getDeviceInfo", [](Ios& b) { return b.device_getDeviceInfo(); }, noArgs, "i|17|x", "i|17|x"},
      {"device_getChannelId", [](Ios& b) { return b.device_getChannelId(); }, noArgs, 3, 3},
      {"device_vibrate", [](Ios& b) { b.device_vibrate(300); return pf::Table(); },
       {{"duration", 300}}, none, none},
      {"device_callService", [](Ios& b) { return b.device_callService(88, "400-1"); },
       {{"uid", 88}, {"phoneNumber", "400-1"}}, true, true},
      {"device_camera", [](Ios& b) { return b.device_camera(1); }, {{"imageType", 1}}, true, true},
      {"device_notification", [](Ios& b) { return b.device_notification("t", "x", 60); },
       {{"title", "t"}, {"text", "x"}, {"delay", 60}}, true, true},
      {"device_clearAllNotification", [](Ios& b) { return b.device_clearAllNotification(); }, noArgs,
       true, true},
      {"device_getUserDataSavePath", [](Ios& b) { return b.device_getUserDataSavePath(); }, noArgs,
       "/var/docs/", "/var/docs/"},
      {"device_getUUID", [](Ios& b) { return b.device_getUUID(); }, noArgs, "uuid-2", "uuid-2"},
      {"device_getUDID", [](Ios& b) { return b.device_getUDID(); }, noArgs, "udid-2", "udid-2"},
      {"device_copyString", [](Ios& b) { return b.device_copyString("码"); }, {{"str", "码"}}, true,
       true},
      {"device_getPasteString", [](Ios& b) { return b.device_getPasteString(); }, noArgs, "c", "c"},
      {"device_openUrl", [](Ios& b) { return b.device_openUrl("weixin://"); }, {{"url", "weixin://"}},
       true, true},
      {"app_setUid", [](Ios& b) { b.app_setUid(); return pf::Table(); }, {{"uid", 555}}, none, none},
      {"app_isNetworkConnected", [](Ios& b) { return b.app_isNetworkConnected(); }, noArgs, true, true},
      {"app_getNetworkType", [](Ios& b) { return b.app_getNetworkType(); }, noArgs, 2, 2},
      {"app_getLaunchDuration", [](Ios& b) { return b.app_getLaunchDuration(); }, noArgs, 5, 5},
      {"app_isAppStore", [](Ios& b) { return b.app_isAppStore(); }, noArgs, true, true},
      {"app_authorizeTypeList", [](Ios& b) { return pf::Table(b.app_authorizeTypeList()); }, noArgs,
       "0,5", {0, 5}},
      {"app_isAuthorizeIniting", [](Ios& b) { return b.app_isAuthorizeIniting(); }, noArgs, true, true},
      {"app_isAuthorizeInitSuccess", [](Ios& b) { return b.app_isAuthorizeInitSuccess(); }, noArgs,
       true, true},
      {"app_isAuthorizeLogining", [](Ios& b) { return b.app_isAuthorizeLogining(); }, noArgs, true,
       true},
      {"app_isAuthorizeLoginSuccess", [](Ios& b) { return b.app_isAuthorizeLoginSuccess(); }, noArgs,
       true, true},
      {"app_isWaitAuthorizeLogin", [](Ios& b) { return b.app_isWaitAuthorizeLogin(); }, noArgs, true,
       true},
      {"app_getChannelNickname", [](Ios& b) { return b.app_getChannelNickname(); }, noArgs, "n", "n"},
      {"app_getChannelHeadUrl", [](Ios& b) { return b.app_getChannelHeadUrl(); }, noArgs, "h", "h"},
      {"app_getMuteStatus", [](Ios& b) { return b.app_getMuteStatus(); }, noArgs, 2, 2},
      {"app_exit", [](Ios& b) { return b.app_exit(); }, noArgs, true, true},
      {"app_showExit", [](Ios& b) { return b.app_showExit(); }, noArgs, true, true},
      {"app_showLogin", [](Ios& b) { return b.app_showLogin(); }, noArgs, true, true},
      {"app_authorizeLoginWithType", [](Ios& b) { b.app_authorizeLoginWithType(4); return pf::Table(); },
       {{"authorizeType", 4}}, none, none},
      {"app_authorizeDidEnterScene", [](Ios& b) { return b.app_authorizeDidEnterScene(); },
       {{"authorizeType", 0}}, true, true},
      {"speech_startRecord", [](Ios& b) { return b.speech_startRecord(); }, noArgs, none, true},
      {"speech_stopRecord", [](Ios& b) { return b.speech_stopRecord(true); }, {{"isCancel", true}},
       none, true},
      {"speech_play", [](Ios& b) { b.speech_play("/v.amr"); return pf::Table(); }, {{"path", "/v.amr"}},
       none, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    pf::RecordingNativeCall native;
    if (!c.nativeAnswer.is_null()) native.answer(c.method, c.nativeAnswer);
    Ios bridge(&native);
    EXPECT_EQ(c.call(bridge), c.answer);
    ASSERT_EQ(native.calls().size(), 1u);
    EXPECT_EQ(native.calls()[0].className, Ios::kClassName);
    EXPECT_EQ(native.calls()[0].method, c.method);
    EXPECT_EQ(native.calls()[0].args, c.args);
  }
}

TEST_F(IosBindingTest, OperationsServedWithoutANativeCall) {
  Ios bridge(&native_);
  EXPECT_EQ(bridge.getPlatform(), 2);
  EXPECT_EQ(bridge.getAudioFileSuffix(), "mp3");
  EXPECT_EQ(bridge.pay_getEnableSmsPayGoodsIdList(), std::vector<int>{0});
  EXPECT_FALSE(bridge.apk_install("u", ""));
  bridge.st_onProfileSignIn("a", "b");
  EXPECT_FALSE(bridge.device_isSupportSmsPay());
  EXPECT_FALSE(bridge.customized_isLaunchFromCenter());
  EXPECT_FALSE(bridge.customized_openGameCenter());
  bridge.update_player_info("1", "n");
  EXPECT_TRUE(native_.calls().empty());

  const std::pair<std::function<bool()>, const char*> installs[] = {
      {[&] { return bridge.checkInstallAlipay(); }, "alipay"},
      {[&] { return bridge.checkInstallWeChat(); }, "weixin"},
      {[&] { return bridge.checkInstallQQ(); }, "mqq"},
  };
  for (const auto& [check, package] : installs) {
    native_.clearCalls();
    check();
    ASSERT_EQ(native_.calls().size(), 1u);
    EXPECT_EQ(native_.calls()[0].args, (pf::Table{{"pkg", package}}));
  }
}

TEST_F(IosBindingTest, FallbacksOfFailedCalls) {
  struct Case {
    const char* method;
    Call call;
    pf::Table fallback;
  };
  const Case cases[] = {
      {"device_getDeviceName", [](Ios& b) { return b.device_getDeviceName(); }, "iPhone UN"},
      {"device_getDeviceInfo", [](Ios& b) { return b.device_getDeviceInfo(); }, "Not iOS Info"},
      {"device_getVersion", [](Ios& b) { return b.device_getVersion(); }, "0.0"},
      {"config_getStringForKey", [](Ios& b) { return b.config_getStringForKey("k", "d"); }, "d"},
      {"app_isAppStore", [](Ios& b) { return b.app_isAppStore(); }, false},
      {"app_authorizeTypeList", [](Ios& b) { return pf::Table(b.app_authorizeTypeList()); },
       pf::Table::array({0})},
      {"speech_startRecord", [](Ios& b) { return b.speech_startRecord(); }, false},
      {"app_getMuteStatus", [](Ios& b) { return b.app_getMuteStatus(); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    pf::RecordingNativeCall failing;
    failing.fail(c.method);
    Ios withFailure(&failing);
    EXPECT_EQ(c.call(withFailure), c.fallback);
    Ios withoutBridge(nullptr);
    EXPECT_EQ(c.call(withoutBridge), c.fallback);
  }

  native_.answer("device_getDeviceName", "");
  EXPECT_EQ(Ios(&native_).device_getDeviceName(), "iPhone");

  // The App Store flag of a failed first call holds for the whole run.
  pf::RecordingNativeCall store;
  store.fail("app_isAppStore");
  Ios bridge(&store);
  EXPECT_FALSE(bridge.app_isAppStore());
  store.answer("app_isAppStore", true);
  EXPECT_FALSE(bridge.app_isAppStore());
}

TEST_F(IosBindingTest, AFailedUuidIsTheIosFormOfTheInstallId) {
  native_.fail("device_getUUID");
  native_.answer("device_getUDID", "udid-9");
  EXPECT_EQ(Ios(&native_).device_getUUID(), "ios_mac_udid-9");
  native_.fail("device_getUDID");
  const std::string uuid = Ios(&native_).device_getUUID();
  EXPECT_EQ(uuid.substr(0, 8), "ios_mac_");
  EXPECT_EQ(uuid.size(), 8u + 32u);
}

TEST_F(IosBindingTest, SharingWithoutTheAppSendsTheNotInstalledEventAtOnce) {
  auto& qq = listen("e_middle_qq_share_result");
  auto& wx = listen("e_middle_wx_share_result");
  Ios bridge(&native_);
  EXPECT_EQ(bridge.share_web2QZone("u", "t", "d", ""), (ShareResult{false, false}));
  EXPECT_EQ(bridge.share_text2WX("hi", 0), (ShareResult{false, false}));
  ASSERT_EQ(qq.size(), 1u);
  ASSERT_EQ(wx.size(), 1u);
  EXPECT_EQ(qq[0].data, (pf::Table{{"code", 404}}));
  EXPECT_EQ(native_.callsOf("apk_checkInstall").at(0).args, (pf::Table{{"pkg", "mqq"}}));
  EXPECT_TRUE(native_.callsOf("share_web2QZone").empty());

}

TEST_F(IosBindingTest, SharingWithTheAppPassesNamedArguments) {
  struct Case {
    const char* method;
    std::function<ShareResult(Ios&)> share;
    pf::Table args;
  };
  const Case cases[] = {
      {"share_text2WX", [](Ios& b) { return b.share_text2WX("hi", 0); }, {{"text", "hi"}, {"type", 0}}},
      {"share_image2WX", [](Ios& b) { return b.share_image2WX("/s.png", 1); },
       {{"fileName", "/s.png"}, {"type", 1}}},
      {"share_web2WX", [](Ios& b) { return b.share_web2WX("u", "t", "d", "th", 1); },
       {{"url", "u"}, {"title", "t"}, {"description", "d"}, {"fileName", "th"}, {"type", 1}}},
      {"share_web2QQ", [](Ios& b) { return b.share_web2QQ("u", "t", "d", ""); },
       {{"url", "u"}, {"title", "t"}, {"description", "d"}, {"fileName", ""}}},
      {"share_web2QZone", [](Ios& b) { return b.share_web2QZone("u", "t", "d", "th"); },
       {{"url", "u"}, {"title", "t"}, {"description", "d"}, {"fileName", "th"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    pf::RecordingNativeCall native;
    native.answer("apk_checkInstall", true);
    native.fail(c.method);  // a failed share call: not started, but the app is there
    Ios bridge(&native);
    EXPECT_EQ(c.share(bridge), (ShareResult{false, true}));
    ASSERT_EQ(native.callsOf(c.method).size(), 1u);
    EXPECT_EQ(native.callsOf(c.method)[0].args, c.args);
  }
}

TEST_F(IosBindingTest, TheRegisteredHandlerBringsCallbackTextsToTheBus) {
  native_.answer("registerScriptHandler", nullptr);
  Ios bridge(&native_);
  bridge.init();
  ASSERT_EQ(native_.callsOf("registerScriptHandler").size(), 1u);
  EXPECT_TRUE(native_.callsOf("registerScriptHandler")[0].withHandler);
  ASSERT_TRUE(native_.handler());

  auto& heard = listen("e_middle_auth_finished");
  native_.handler()("Event_callBack", "app.authorizeFinished|200|登录成功|2");
  advance(0.1);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].data, (pf::Table{{"code", 200}, {"msg", "登录成功"}, {"authorizeType", 2}}));

  // A failed registration writes "bug!" and the bridge goes on.
  ::testing::internal::CaptureStdout();
  pf::RecordingNativeCall failing;
  failing.fail("registerScriptHandler");
  Ios(&failing).init();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "bug!\n");
}

TEST_F(IosBindingTest, BindingIsChosenByPlatformName) {
  const std::tuple<const char*, int, const char*> platforms[] = {
      {"ios", 2, "mp3"}, {"android", 1, "ogg"}, {"linux", 0, "mp3"}};
  for (const auto& [name, platform, suffix] : platforms) {
    bindAppMiddleMgr(name, &native_);
    EXPECT_EQ(gAppMiddleMgr().getPlatform(), platform) << name;
    EXPECT_EQ(gAppMiddleMgr().getAudioFileSuffix(), suffix) << name;
  }
  setAppMiddleMgr(nullptr);
}

}  // namespace
}  // namespace mj
