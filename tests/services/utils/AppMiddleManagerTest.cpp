/*
 * Checks what the native bridge answers on the desktop and how native callback texts travel back
 * into the program. The first fixture calls bridge methods directly and compares their answers,
 * which partly depend on stored settings and on the current writable folder. The second feeds
 * pipe-separated texts to Event_callBack and Pay_callBack, moves the scheduler's clock with
 * advance, and looks at what reached the event bus, the launcher's bus or the payment handler.
 * Callback results arrive only once the clock has moved, so a check made straight after the call
 * must find nothing.
 */
#include "services/utils/AppMiddleManager.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/GameApp.h"
#include "ui/controllers/ControllerBase.h"
#include "services/utils/AppMiddleManagerCallbacks.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Md5.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/Utils.h"
#include "services/configs/VersionConfig.h"
#include "ServicesFixture.h"
#include "services/utils/InstallId.h"

namespace mj {
namespace {

// Turns a share result into a table so that it fits the same answer column as plain values. An
// unset installed becomes a null table, which keeps "not known" apart from false.
pf::Table shareTable(const ShareResult& r) {
  return {{"started", r.started}, {"installed", r.installed ? pf::Table(*r.installed) : pf::Table()}};
}

class AppMiddleManagerTest : public fixture::ServicesFixture {};

// Every install reports a device of its own, the same at every start.
TEST_F(AppMiddleManagerTest, TheDesktopDeviceIdIsMadeOncePerWritableFolder) {
  AppMiddleManager& bridge = gAppMiddleMgr();
  const std::string first = bridge.device_getUDID();
  // An MD5 digest written in hex has 32 characters; the answer table below expects exactly md5 of
  // the install id here.
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(bridge.device_getUDID(), first);
  // The digest of an empty id would also be 32 characters long and the same at each call, so the
  // two checks above could not tell it from a real one.
  EXPECT_NE(first, md5("")) << "not the digest of an empty text";

  testsupport::TempDir other;
  // Changing the writable path plays the part of another install. An id cached in the process
  // instead of read from the folder would come back unchanged and fail the next check.
  pf::FileUtils::getInstance().setWritablePath(other.str());
  const std::string second = bridge.device_getUDID();
  EXPECT_NE(second, first) << "another install";
  writeFile(other.str() + InstallId::kFileName, "damaged");
  EXPECT_NE(bridge.device_getUDID(), second) << "a damaged id is made afresh";
  // Taken after the damaged id was replaced, so that the last check can show the replacement was
  // itself stored and not made anew at each call.
  const std::string third = bridge.device_getUDID();

  // Switching back and forth must give each folder its own id again, first here and third there; a
  // change of folder alone may not create or overwrite an id that is already kept.
  pf::FileUtils::getInstance().setWritablePath(dir_.str());
  EXPECT_EQ(bridge.device_getUDID(), first) << "kept in its folder";
  pf::FileUtils::getInstance().setWritablePath(other.str());
  EXPECT_EQ(bridge.device_getUDID(), third);
}

TEST_F(AppMiddleManagerTest, TheDesktopBridgeGivesItsDesktopAnswers) {
  gMgr().getUserDefaultManager();
  std::filesystem::create_directories(dir_.path() / "res");
  writeFile(path("res/splash_default.jpg"), "jpg");
  pf::FileUtils::getInstance().addSearchPath(dir_.str() + "res/");
  const std::string splash = pf::FileUtils::getInstance().fullPathForFilename("splash_default.jpg");
  ASSERT_FALSE(splash.empty());

  using Call = std::function<pf::Table(AppMiddleManager&)>;
  // One bridge call with its expected answer. The lambda turns the result into a table, so
  // numbers, texts, flags and lists can share one comparison; the operation name serves only to
  // label a failure.
  struct Case {
    const char* operation;
    Call call;
    pf::Table answer;
  };
  // The expected answer of operations that return nothing. Their lambdas hand back an empty table,
  // so those rows show only that the call completes.
  const pf::Table none;
  // Answers that vary with the run are computed, not written out: the resource version, the
  // writable folder and the install id. InstallId::get() runs while this array is built, before
  // the first bridge call, so the two device id rows also rely on the id staying the same from
  // then on. The UUID is the UDID with "mac_" in front.
  const Case cases[] = {
      {"getPlatform", [](auto& b) { return b.getPlatform(); }, 0},
      {"getAudioFileSuffix", [](auto& b) { return b.getAudioFileSuffix(); }, "mp3"},
      {"getVersion", [](auto& b) { return b.getVersion(); },
       "t.2.10.1." + std::to_string(kResVersion)},
      {"getOperatorName", [](auto& b) { return b.getOperatorName(); }, "未知"},
      {"getApnTypeName", [](auto& b) { return b.getApnTypeName(); }, "未知"},
      {"checkInstallAlipay", [](auto& b) { return b.checkInstallAlipay(); }, false},
      {"checkInstallWeChat", [](auto& b) { return b.checkInstallWeChat(); }, false},
      {"checkInstallQQ", [](auto& b) { return b.checkInstallQQ(); }, false},
      {"config_getStringForKey", [](auto& b) { return b.config_getStringForKey("k", "null"); },
       "null"},
      {"pay_pay", [](auto& b) { return b.pay_pay(1, 2, 600, 3, "n", "d|1", 5, 0); }, ""},
      {"pay_getEnableSmsPayGoodsIdList",
       [](auto& b) { return pf::Table(*b.pay_getEnableSmsPayGoodsIdList()); }, pf::Table::array()},
      {"pay_setGoodsJfidListString", [](auto& b) { b.pay_setGoodsJfidListString("1,2"); return pf::Table(); }, none},
      {"pay_setWechat", [](auto& b) { b.pay_setWechat("x"); return pf::Table(); }, none},
      {"apk_install", [](auto& b) { return b.apk_install("http://a", ""); }, false},
      {"apk_checkInstall", [](auto& b) { return b.apk_checkInstall("pkg"); }, false},
      {"share_text2WX", [](auto& b) { return shareTable(b.share_text2WX("t", 0)); },
       {{"started", false}, {"installed", nullptr}}},
      {"share_image2WX", [](auto& b) { return shareTable(b.share_image2WX("p", 1)); },
       {{"started", false}, {"installed", nullptr}}},
      {"share_web2WX", [](auto& b) { return shareTable(b.share_web2WX("u", "t", "d", "", 1)); },
       {{"started", false}, {"installed", nullptr}}},
      {"share_web2QQ", [](auto& b) { return shareTable(b.share_web2QQ("u", "t", "d", "")); },
       {{"started", false}, {"installed", nullptr}}},
      {"share_web2QZone", [](auto& b) { return shareTable(b.share_web2QZone("u", "t", "d", "")); },
       {{"started", false}, {"installed", nullptr}}},
      {"st_event", [](auto& b) { b.st_event("e"); b.st_pay(1, 2, 3, 4, 5); return pf::Table(); }, none},
      {"device_getVersion", [](auto& b) { return b.device_getVersion(); }, "t.2.10.1"},
      {"device_getVersionCode", [](auto& b) { return b.device_getVersionCode(); }, 21001},
      {"device_getOperator", [](auto& b) { return b.device_getOperator(); }, 0},
      {"device_getApnType", [](auto& b) { return b.device_getApnType(); }, 0},
      {"device_getDeviceName", [](auto& b) { return b.device_getDeviceName(); }, "Simulator Mac"},
      {"device_getDeviceInfo", [](auto& b) { return b.device_getDeviceInfo(); },
       "Simulator Mac|Mac 10|1136*640"},
      {"device_getChannelId", [](auto& b) { return b.device_getChannelId(); }, 0},
      {"device_callService", [](auto& b) { return b.device_callService(1, "10086"); }, false},
      {"device_camera", [](auto& b) { return b.device_camera(1); }, false},
      {"device_notification", [](auto& b) { return b.device_notification("t", "x", 60); }, false},
      {"device_clearAllNotification", [](auto& b) { return b.device_clearAllNotification(); }, false},
      {"device_getUserDataSavePath", [](auto& b) { return b.device_getUserDataSavePath(); },
       dir_.str()},
      {"device_getUDID", [](auto& b) { return b.device_getUDID(); }, md5(InstallId::get())},
      {"device_getUUID", [](auto& b) { return b.device_getUUID(); }, "mac_" + md5(InstallId::get())},
      {"device_isSupportSmsPay", [](auto& b) { return b.device_isSupportSmsPay(); }, false},
      {"device_copyString", [](auto& b) { return b.device_copyString("x"); }, false},
      {"device_getPasteString", [](auto& b) { return b.device_getPasteString(); }, ""},
      {"app_isNetworkConnected", [](auto& b) { return b.app_isNetworkConnected(); }, true},
      {"app_getNetworkType", [](auto& b) { return b.app_getNetworkType(); }, 1},
      {"app_getLaunchDuration", [](auto& b) { return b.app_getLaunchDuration(); }, 0},
      {"app_isAppStore", [](auto& b) { return b.app_isAppStore(); }, false},
      {"app_authorizeTypeList", [](auto& b) { return pf::Table(b.app_authorizeTypeList()); },
       pf::Table::array()},
      {"app_isAuthorizeIniting", [](auto& b) { return b.app_isAuthorizeIniting(); }, false},
      {"app_isAuthorizeInitSuccess", [](auto& b) { return b.app_isAuthorizeInitSuccess(); }, false},
      {"app_isAuthorizeLogining", [](auto& b) { return b.app_isAuthorizeLogining(); }, false},
      {"app_isAuthorizeLoginSuccess", [](auto& b) { return b.app_isAuthorizeLoginSuccess(); }, false},
      {"app_isWaitAuthorizeLogin", [](auto& b) { return b.app_isWaitAuthorizeLogin(); }, false},
      {"app_getChannelNickname", [](auto& b) { return b.app_getChannelNickname(); }, ""},
      {"app_getChannelHeadUrl", [](auto& b) { return b.app_getChannelHeadUrl(); }, ""},
      {"customized_isLaunchFromCenter", [](auto& b) { return b.customized_isLaunchFromCenter(); }, true},
      {"app_getMuteStatus", [](auto& b) { return b.app_getMuteStatus(); }, 0},
      {"app_showExit", [](auto& b) { return b.app_showExit(); }, false},
      {"app_showLogin", [](auto& b) { return b.app_showLogin(); }, false},
      {"app_authorizeDidEnterScene", [](auto& b) { return b.app_authorizeDidEnterScene(3); }, false},
      {"customized_openGameCenter", [](auto& b) { return b.customized_openGameCenter(); }, false},
      {"speech_startRecord", [](auto& b) { return b.speech_startRecord(); }, false},
      {"speech_stopRecord", [](auto& b) { return b.speech_stopRecord(true); }, false},
  };
  // Listening starts before the first call, so a share event sent by any row is caught.
  auto& heard = listen("e_middle_wx_share_result");
  for (const Case& c : cases) {
    EXPECT_EQ(c.call(gAppMiddleMgr()), c.answer) << c.operation;
  }
  // Callback events need 0.05 s to arrive, so the clock must move before an empty list means
  // anything. Only the WeChat share event is listened for here.
  advance(0.2);
  EXPECT_TRUE(heard.empty()) << "the desktop share sends nothing";
}

TEST_F(AppMiddleManagerTest, DerivedNamesAndTheStoredChannel) {
  gMgr().getUserDefaultManager();
  // With nothing stored the channel id is 0, as in the answer table above; the stored 7 takes its
  // place.
  setValue(kDebugChannelId, 7);
  EXPECT_EQ(gAppMiddleMgr().device_getChannelId(), 7);

  // The desktop reports 0 for both queries, so this subclass supplies the other codes. The names
  // are worked out in the base class from these virtual calls, which is why overriding the two
  // numbers is enough.
  struct Bridge : AppMiddleManager {
    int code = 0;
    int device_getOperator() override { return code; }
    int device_getApnType() override { return code; }
  } bridge;
  // Codes 1 to 3 have names; 4 stands for a code without one and gets the same text as the
  // desktop's 0.
  const std::pair<int, const char*> operators[] = {{1, "移动"}, {2, "联通"}, {3, "电信"}, {4, "未知"}};
  for (auto [code, name] : operators) {
    bridge.code = code;
    EXPECT_EQ(bridge.getOperatorName(), name);
  }
  // -1 has a text of its own, "no network", while 0 falls back to "unknown". The two must not be
  // merged into one "nothing there" case.
  const std::pair<int, const char*> apns[] = {{1, "WiFi"}, {2, "G"}, {3, "2/3G"}, {4, "4G"},
                                              {-1, "无网络"}, {0, "未知"}};
  for (auto [code, name] : apns) {
    bridge.code = code;
    EXPECT_EQ(bridge.getApnTypeName(), name);
  }
}

TEST_F(AppMiddleManagerTest, DesktopExitAndSpeechGoToTheirOwners) {
  std::string played;
  // The hook captures the local string by reference, so it may stay installed only as long as this
  // test runs.
  AppMiddleManager::setAudioHooks({[&](const std::string& p) { played = p; }, nullptr});
  // Shows that the director was not ending beforehand, so the change seen below comes from
  // app_exit.
  EXPECT_FALSE(pf::Director::getInstance().isEnding());
  EXPECT_TRUE(gAppMiddleMgr().app_exit());
  EXPECT_TRUE(pf::Director::getInstance().isEnding());
  gAppMiddleMgr().speech_play("voice.amr");
  EXPECT_EQ(played, "voice.amr");
  // The hooks are static and outlive the test; left in place, a later speech_play would write to a
  // string that no longer exists.
  AppMiddleManager::setAudioHooks({});
}

class BridgeCallbackTest : public fixture::ServicesFixture {};

TEST_F(BridgeCallbackTest, EventTextsBecomeBusEventsFiftyMillisecondsLater) {
  // A native text, the bus event it must become and that event's payload. Payloads are compared
  // whole, so a surplus key fails as much as a missing one.
  struct Case {
    const char* text;
    const char* event;
    pf::Table payload;
  };
  // Texts split at "|" into a key, a code and further fields.
  // "profile.uplaodHead\|200\|/tmp/h.png\|up" gives code 200, filePath "/tmp/h.png" and info "up";
  // with code 500 the same third field becomes errorMsg. Gaps are treated per event: a missing
  // info leaves its key out, a missing msg arrives as "". The authorize type "3" becomes a number
  // and "qq" is left out, while the recorder's "3" and "1" stay texts. A code that is no number,
  // "abc", reads as 0.
  const Case cases[] = {
      {"profile.uplaodHead|200|p", "e_middle_image_picker_result", {{"filePath", "p"}}},
      {"profile.uplaodHead|200|/tmp/h.png|up", "e_middle_image_picker_result",
       {{"filePath", "/tmp/h.png"}, {"info", "up"}}},
      {"profile.uplaodHead|500|取消", "e_middle_image_picker_result", {{"errorMsg", "取消"}}},
      {"app.authorizeFinished|200|登录成功|3", "e_middle_auth_finished",
       {{"code", 200}, {"msg", "登录成功"}, {"authorizeType", 3}}},
      {"app.authorizeFinished|500|登录失败", "e_middle_auth_finished",
       {{"code", 500}, {"msg", "登录失败"}}},
      {"app.authorizeSwitchAccountFinished|201|x|qq", "e_middle_auth_switch_account_finished",
       {{"code", 201}, {"msg", "x"}}},
      {"app.authorizeExit|200", "e_middle_auth_exit", {{"code", 200}, {"msg", ""}}},
      {"recorder.recordStart|200", "e_middle_speech_record_start", {{"code", 200}}},
      {"recorder.recordFinish|200|3|1|/v/a.amr", "e_middle_speech_record_finish",
       {{"code", 200}, {"info", {{"time", "3"}, {"result", "1"}, {"recordPath", "/v/a.amr"}}}}},
      {"on.qq_invite_result|200", "e_middle_qq_share_result", {{"code", 200}}},
      {"on.wx_invite_result|404", "e_middle_wx_share_result", {{"code", 404}}},
      {"on.share_result|abc", "e_middle_pyq_share_result", {{"code", 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto& heard = listen(c.event);
    // Several rows share an event name, so anything left from an earlier row is dropped before
    // counting.
    heard.clear();
    const double sentAt = scheduler().getTime();
    Event_callBack(c.text);
    EXPECT_TRUE(heard.empty()) << "nothing happens inside the native call";
    // The two steps bracket the 0.05 s delay: at 0.04 s nothing may have arrived, at 0.06 s the
    // event must be there.
    advance(0.04);
    EXPECT_TRUE(heard.empty());
    advance(0.02);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].data, c.payload);
    // Accepts an arrival from 0.039 to 0.061 s after the call, so delivery need not fall on
    // exactly 0.05 s.
    EXPECT_NEAR(heard[0].at - sentAt, 0.05, 0.011);
    // Ends this row's registration, so a later row with the same event name starts with a fresh
    // one.
    unregAllMsg(this);
  }
}

TEST_F(BridgeCallbackTest, UpdateKeysGoToTheLauncherBusAndOddTextsAreDropped) {
  // The launcher's side as far as its bus goes.
  struct LauncherBus : LaunchSide {
    // Keeps name and payload in order of arrival, because the check below compares the whole
    // sequence.
    std::vector<std::pair<std::string, pf::Table>> sent;
    // This is the one override that records; the others do nothing or answer with nothing, so the
    // test sees bus traffic alone.
    void sendLaunchMsg(const std::string& name, const pf::Table& payload) override {
      sent.emplace_back(name, payload);
    }
    void requestVersion(bool) override {}
    pf::Table getValueForKey(const std::string&) override { return nullptr; }
    void setValueForKey(const std::string&, const pf::Table&) override {}
    std::optional<LaunchParams> getParams() override { return std::nullopt; }
    void saveParams(std::int64_t, const pf::Table&) override {}
  };
  // The test keeps its own pointer to the bus, since it reads the recorded list after binding.
  auto launcherBus = std::make_shared<LauncherBus>();
  bindLaunchSide(launcherBus);
  const auto& launcher = launcherBus->sent;
  Event_callBack("update.downloadStart|1|开始");
  Event_callBack("update.downloadUpdateProgress|1|45.5");
  // A progress that is no number is still announced, as 0, and not dropped.
  Event_callBack("update.downloadUpdateProgress|1|half");
  Event_callBack("update.downloadPause|2|暂停");
  Event_callBack("update.downloadFinished|1");
  Event_callBack("update.installFinished|0");
  Event_callBack("update.downloadFail|3|失败");
  Event_callBack("UPDATE.downloadStart|1|x");  // keys compare with case
  // Neither this key nor the text without a separator may leave an entry on the launcher's bus.
  Event_callBack("app.enterScene");
  Event_callBack("no separators at all");
  advance(0.1);
  // Seven of the ten texts arrive, in the order they were sent although all were waiting at once.
  // Start, pause and fail carry the code as updateStatus together with the text, the two finished
  // events carry it as result, and progress passes on only its number: "1\|45.5" becomes 45.5 and
  // the 1 is not sent.
  const std::vector<std::pair<std::string, pf::Table>> expected = {
      {"e_middle_did_download_start", {{"updateStatus", 1}, {"msg", "开始"}}},
      {"e_middle_did_download_update_progress", {{"progress", 45.5}}},
      {"e_middle_did_download_update_progress", {{"progress", 0}}},
      {"e_middle_did_download_pause", {{"updateStatus", 2}, {"msg", "暂停"}}},
      {"e_middle_did_download_finished", {{"result", 1}}},
      {"e_middle_did_install_finished", {{"result", 0}}},
      {"e_middle_did_download_fail", {{"updateStatus", 3}, {"msg", "失败"}}},
  };
  EXPECT_EQ(launcher, expected);

  // A text without a separator becomes the key as a whole. The code then reads 0, and asking for a
  // field past the end gives an empty text, so callers need not check the field count first.
  const EventCallbackText bare = EventCallbackText::parse("no separators at all");
  EXPECT_EQ(bare.key, "no separators at all");
  EXPECT_EQ(bare.code, 0);
  EXPECT_EQ(bare.text(3), "");
}

TEST_F(BridgeCallbackTest, AppExitEndsTheProgramAfterTheDelay) {
  // The key works without a code field, and the exit waits for the same 0.05 s as the bus events:
  // not at 0.04 s, but by 0.06 s.
  Event_callBack("app.exit");
  advance(0.04);
  EXPECT_FALSE(pf::Director::getInstance().isEnding());
  advance(0.02);
  EXPECT_TRUE(pf::Director::getInstance().isEnding());
}

TEST_F(BridgeCallbackTest, PaymentResultsReachDidPayATenthOfASecondLater) {
  std::vector<PayCallbackResult> results;
  setPayResultHandler([&](const PayCallbackResult& r) { results.push_back(r); });
  Pay_callBack("200|ok|1001");
  // Fields are read by position: code, message, four whole numbers, then four texts. Here the
  // tenth field is "vk_successed_need_limit"; "extra" and "more" lie behind it and are dropped.
  Pay_callBack("202|等待|1001|6|600|26|ord-1|a|b|vk_successed_need_limit|extra|more");
  // An empty text is not skipped. It arrives as a result of zeros and empty texts, so three calls
  // give three results.
  Pay_callBack("");
  // Payment results wait 0.1 s, twice as long as bus events; 0.09 s and 0.11 s lie on either side
  // of that.
  advance(0.09);
  EXPECT_TRUE(results.empty());
  advance(0.02);
  const std::vector<PayCallbackResult> expected = {
      {200, "ok", 1001, 0, 0, 0, "", "", "", ""},
      {202, "等待", 1001, 6, 600, 26, "ord-1", "a", "b", "vk_successed_need_limit"},
      {0, "", 0, 0, 0, 0, "", "", "", ""},
  };
  EXPECT_EQ(results, expected);
}

TEST_F(BridgeCallbackTest, PaymentFieldsThatAreNoWholeNumberReadAsZero) {
  struct Case {
    const char* text;
    PayCallbackResult expected;
  };
  // Bad numbers do not fail the parse. In the first row "1e30", "x" and "-1e19" read as 0, and
  // "26.9" loses its fraction and becomes 26. 9000000000000000000 reads as 0 although a signed
  // 64-bit number could hold it, while -8000000000000000000 is kept, so the accepted range is
  // narrower than the type. Spaces around " 201 " do no harm.
  const Case cases[] = {
      {"200|ok|1e30|x|-1e19|26.9", {200, "ok", 0, 0, 0, 26, "", "", "", ""}},
      {"abc|ok|9000000000000000000", {0, "ok", 0, 0, 0, 0, "", "", "", ""}},
      {" 201 |ok|-8000000000000000000", {201, "ok", -8000000000000000000LL, 0, 0, 0, "", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PayCallbackResult::parse(c.text), c.expected);
  }
}

TEST_F(BridgeCallbackTest, TheToastSwitchShowsEachPaymentTextForFiveSeconds) {
  // Records each toast with its duration in place of showing it.
  struct Controller : ControllerBase {
    std::vector<std::pair<std::string, double>> toasts;
    void addToast(const std::string& text, double seconds) override { toasts.emplace_back(text, seconds); }
  };
  auto application = GameApp::create();
  auto controller = ControllerBase::create<Controller>();
  Pay_callBack("500|失败");
  advance(0.2);
  EXPECT_TRUE(controller->toasts.empty()) << "the switch is off unless a build turns it on";
  // The switch stays on while the clock moves, so both the call and its delayed part see it.
  kToastPayError = true;
  Pay_callBack("500|失败");
  advance(0.2);
  // Switched back before the first ASSERT, which would leave the test on failure and so leave this
  // global on for later tests.
  kToastPayError = false;
  ASSERT_EQ(controller->toasts.size(), 1u);
  // The toast shows the native text as it came, code and separator included, not the parsed
  // message.
  EXPECT_EQ(controller->toasts[0], (std::pair<std::string, double>{"500|失败", 5.0}));
  // Gives up the test's own hold on the application before resetApp runs.
  application.reset();
  resetApp();
}

TEST_F(BridgeCallbackTest, HandleEventPassesTextsByCallbackName) {
  std::vector<PayCallbackResult> results;
  setPayResultHandler([&](const PayCallbackResult& r) { results.push_back(r); });
  auto& heard = listen("e_middle_qq_share_result");
  gAppMiddleMgr().handleEvent("Event_callBack", "on.qq_invite_result|200");
  gAppMiddleMgr().handleEvent("Pay_callBack", "200|ok");
  // An unknown callback name is ignored. Its text is a valid event with code 500, so had it been
  // passed on, the list below would hold two entries and not one.
  gAppMiddleMgr().handleEvent("Other_callBack", "on.qq_invite_result|500");
  // Long enough for both delays, 0.05 s for the event and 0.1 s for the payment.
  advance(0.2);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].data, (pf::Table{{"code", 200}}));
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].code, 200);
}

}  // namespace
}  // namespace mj
