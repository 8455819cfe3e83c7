/*
 * Drives the launcher's Android and iOS bridges through a native-call object that records calls
 * and gives the answers or failures a test has set. The Android tests pin the fallback values, the
 * caching of the version and the arguments handed to native code. The iOS test follows an address
 * to the opener callback and a native event through the handler onto the launcher's bus. Failures
 * are set before the bridge is first asked, because a result once given can stay for the run.
 */
#include <gtest/gtest.h>

#include "launch/configs/LaunchConfig.h"
#include "launch/utils/LaunchAppMiddleManager_android.h"
#include "launch/utils/LaunchAppMiddleManager_ios.h"
#include "launch/utils/LaunchUserDefaultManager.h"
#include "platform/native/RecordingNativeCall.h"
#include "launch/LaunchFixture.h"

namespace mj::launch::test {
namespace {

using LaunchNativeBridge = LaunchFixture;

TEST_F(LaunchNativeBridge, FailedCallsGiveTheirFallbacksAndKeptValuesStay) {
  pf::RecordingNativeCall native;
  for (const char* method : {"device_getVersion", "device_getDeviceInfo", "device_getUserDataSavePath",
                             "device_getUDID", "update_download", "update_isSupportUpdate"}) {
    native.fail(method);
  }
  LaunchAppMiddleManager_android android(&native);
  EXPECT_EQ(android.device_getVersion(), "0.0");
  EXPECT_EQ(android.device_getDeviceInfo(), "Not Android Info");
  EXPECT_EQ(android.device_getUserDataSavePath(), dir.str());
  EXPECT_FALSE(android.update_download("http://cdn.example/a.apk", "m")) << "no native download: false";
  EXPECT_FALSE(android.update_isSupportUpdate());
  EXPECT_EQ(android.getPlatform(), 1);
  EXPECT_EQ(android.getAudioFileSuffix(), "ogg");

  // The good answer comes after the fallback was handed out. The version stays "0.0" and the call
  // count stays 1, so even a failed first call is cached and native code is not asked again.
  native.answer("device_getVersion", "2.10.1");
  EXPECT_EQ(android.device_getVersion(), "0.0") << "the fallback stays for the run";
  EXPECT_EQ(native.callsOf("device_getVersion").size(), 1u);
  const auto download = native.callsOf("update_download");
  ASSERT_EQ(download.size(), 1u);
  EXPECT_EQ(download[0].className, "com.queyue.util.JNI");
  EXPECT_EQ(download[0].signature, "(Ljava/lang/String;Ljava/lang/String;)Z");
  EXPECT_EQ(download[0].args, (pf::Table::array({"http://cdn.example/a.apk", "m"})));
}

TEST_F(LaunchNativeBridge, TheRegistryPicksTheBridgeByThePlatformName) {
  pf::RecordingNativeCall native;
  struct Case {
    const char* platform;
    int code;
  };
  // Linux shares code 1 with Android, so the code alone cannot tell the two apart. The cast below
  // does: only the Android and iOS names may give a bridge derived from the native one.
  for (const Case c : {Case{"android", 1}, Case{"ios", 2}, Case{"linux", 1}}) {
    resetLaunchMgr();
    gLaunchMgr().bindPlatform(c.platform, &native);
    LaunchAppMiddleManager& bridge = gLaunchMgr().getAppMiddleManager();
    EXPECT_EQ(bridge.getPlatform(), c.code) << c.platform;
    EXPECT_EQ(dynamic_cast<LaunchAppMiddleManagerNative*>(&bridge) != nullptr, std::string(c.platform) != "linux")
        << c.platform;
  }
}

TEST_F(LaunchNativeBridge, AnEmptyUserDataDirectoryIsTheWritableOne) {
  pf::RecordingNativeCall native;
  // The call succeeds here, but an empty path is treated like a failed call and gives the writable
  // directory.
  native.answer("device_getUserDataSavePath", "");
  EXPECT_EQ(LaunchAppMiddleManager_android(&native).device_getUserDataSavePath(), dir.str());
}

TEST_F(LaunchNativeBridge, DeveloperBuildsReportTheStoredChannelWhenItIsSet) {
  struct Case {
    int stored;
    std::int64_t reported;
  };
  // A stored 7 replaces the native 3 only where kIsDebug is true. A stored 0 counts as not set, so
  // 3 is reported in both kinds of build.
  for (const Case c : {Case{7, kIsDebug ? 7 : 3}, Case{0, 3}}) {
    pf::RecordingNativeCall native;
    native.answer("device_getChannelId", 3);
    gLaunchMgr().getUserDefaultManager().setValueForKey(kDebugChannelId, c.stored);
    LaunchAppMiddleManager_android android(&native);
    EXPECT_EQ(android.device_getChannelId(), c.reported) << c.stored;
  }
}

TEST_F(LaunchNativeBridge, IosOpensThePackageAddressAndCallsNothingForTheDownload) {
  pf::RecordingNativeCall native;
  std::vector<std::string> opened;
  LaunchAppMiddleManager_ios ios(&native, [&](const std::string& url) { opened.push_back(url); });
  EXPECT_TRUE(ios.update_download("https://apps.example/app", "m"));
  EXPECT_EQ(opened, std::vector<std::string>{"https://apps.example/app"});
  EXPECT_TRUE(ios.update_isSupportUpdate());
  EXPECT_EQ(ios.getPlatform(), 2);
  EXPECT_TRUE(native.calls().empty());

  native.answer("device_getVersion", "2.10.1");
  EXPECT_EQ(ios.device_getVersion(), "2.10.1");
  ASSERT_EQ(native.calls().size(), 1u);
  EXPECT_EQ(native.calls()[0].args, pf::Table::object()) << "an operation without arguments: an empty dictionary";

  ios.init();
  ASSERT_TRUE(native.handler());
  // The event is sent before the listener below exists, yet the listener hears it during
  // run(0.1f), so delivery is deferred to a later step. The part after the bar arrives as the
  // number 500, and the message is empty.
  native.handler()("Event_callBack", "update.downloadFail|500");
  std::vector<pf::Table> heard;
  int owner = 0;
  regLaunchMsg(&owner, [&](const std::string&, const BusPayload& p) { heard.push_back(p.data); },
               "e_middle_did_download_fail");
  run(0.1f);
  EXPECT_EQ(heard, (std::vector<pf::Table>{{{"updateStatus", 500}, {"msg", ""}}}));
  // The listener is keyed by the address of a local and writes to a local vector, so it must go
  // before both leave scope.
  unregAllLaunchMsg(&owner);
}

}  // namespace
}  // namespace mj::launch::test
