/*
 * Pins what the launcher's bridge answers on the desktop: fixed device values, names for carrier
 * and attachment codes, native event texts turned into launcher-bus events, and a simulated
 * download. A recorder subscribes to named events, the test calls the bridge and steps the
 * fixture's virtual clock, and the recorded names and payloads are compared with the expected
 * ones. The recorder has to exist before the call it observes, because a download's start is sent
 * inside that call.
 */
#include <gtest/gtest.h>

#include "launch/configs/LaunchConfig.h"
#include "launch/utils/LaunchAppMiddleManager.h"
#include "launch/utils/LaunchUserDefaultManager.h"
#include "services/utils/AppMiddleManager.h"
#include "launch/LaunchFixture.h"

namespace mj::launch::test {
namespace {

// Records every launcher-bus event of the given names with its payload.
struct LaunchBusRecorder {
  // The callback keeps this and the raw name pointer, so the recorder must stay at its address and
  // the names must outlive it; the tests pass string literals.
  explicit LaunchBusRecorder(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      regLaunchMsg(this, [this, name](const std::string&, const BusPayload& p) { events.push_back({name, p.data}); },
                   name);
    }
  }
  // Without this the bus would still call into a recorder that is gone, since the event-text loop
  // below makes and destroys one per case.
  ~LaunchBusRecorder() { unregAllLaunchMsg(this); }
  std::vector<std::pair<std::string, pf::Table>> events;
};

using LaunchBridge = LaunchFixture;

TEST_F(LaunchBridge, TheDesktopAnswersWithItsFixedValues) {
  LaunchAppMiddleManager& bridge = gLaunchMgr().getAppMiddleManager();
  EXPECT_EQ(bridge.getPlatform(), 1);
  EXPECT_EQ(bridge.getAudioFileSuffix(), "mp3");
  EXPECT_EQ(bridge.device_getVersion(), "t.2.10.1");
  EXPECT_EQ(bridge.device_getVersionCode(), 21001);
  EXPECT_EQ(bridge.device_getDeviceInfo(), "Simulator Mac|Mac 10|1136*640");
  EXPECT_EQ(bridge.getApnTypeName(), "WiFi");
  EXPECT_EQ(bridge.getOperatorName(), "未知");
  EXPECT_EQ(bridge.device_getUserDataSavePath(), dir.str());
  EXPECT_EQ(bridge.device_getUDID().size(), 32u);
  EXPECT_EQ(bridge.getVersion(), "t.2.10.1." + std::to_string(bridge.getResVersion()));
  EXPECT_EQ(bridge.device_getChannelId(), 0);
  gLaunchMgr().getUserDefaultManager().setValueForKey(kDebugChannelId, 7);
  EXPECT_EQ(bridge.device_getChannelId(), 7) << "read from the launcher store on every call";
}

TEST(LaunchBridgeNames, CarrierAndAttachmentCodesHaveTheirNames) {
  struct Case {
    int code;
    const char* carrier;
    const char* attachment;
  };
  // Only 1 to 3 name a carrier, while attachments also name 4 and -1; -1 is thus "no network" in
  // one column and unknown in the other.
  const Case cases[] = {{1, "移动", "WiFi"}, {2, "联通", "G"},   {3, "电信", "2/3G"},
                        {4, "未知", "4G"},   {-1, "未知", "无网络"}, {0, "未知", "未知"}};
  for (const Case& c : cases) {
    EXPECT_EQ(AppMiddleManager::operatorName(c.code), c.carrier) << c.code;
    EXPECT_EQ(AppMiddleManager::apnTypeName(c.code), c.attachment) << c.code;
  }
}

TEST_F(LaunchBridge, NativeEventTextsReachTheLauncherBusAFrameLater) {
  struct Case {
    const char* text;
    const char* event;
    pf::Table payload;
  };
  // Progress comes from the third field, 37 in the first text; a word that is no number becomes 0,
  // and a message left out becomes an empty string.
  const Case cases[] = {
      {"update.downloadUpdateProgress|0|37", "e_middle_did_download_update_progress", {{"progress", 37}}},
      {"update.downloadUpdateProgress|0|many", "e_middle_did_download_update_progress", {{"progress", 0}}},
      {"update.downloadFail|500", "e_middle_did_download_fail", {{"updateStatus", 500}, {"msg", ""}}},
      {"update.downloadStart|200|go", "e_middle_did_download_start", {{"updateStatus", 200}, {"msg", "go"}}},
      {"update.downloadFinished|1", "e_middle_did_download_finished", {{"result", 1}}},
      {"update.installFinished|1", "e_middle_did_install_finished", {{"result", 1}}},
  };
  for (const Case& c : cases) {
    LaunchBusRecorder heard({c.event});
    LaunchAppMiddleManager::Event_callBack(c.text);
    // 0.04 s falls short of the 0.05 s delay; the 0.02 s step below brings the total to 0.06 s,
    // just past it.
    step(0.04f);
    EXPECT_TRUE(heard.events.empty()) << c.text << ": handled 0.05 s after it arrives";
    step(0.02f);
    ASSERT_EQ(heard.events.size(), 1u) << c.text;
    EXPECT_EQ(heard.events[0].second, c.payload) << c.text;
  }
}

TEST_F(LaunchBridge, EventsOfTheGameAndUnknownKeysAreIgnored) {
  LaunchBusRecorder heard({"e_middle_image_picker_result", "e_middle_did_download_start"});
  LaunchAppMiddleManager::Event_callBack("profile.uplaodHead|200|x");
  LaunchAppMiddleManager::Event_callBack("update.unknown|1|x");
  run(0.2f);
  EXPECT_TRUE(heard.events.empty());
}

TEST_F(LaunchBridge, TheSimulatedDownloadPausesAtTwentyPercentAndAResumeRunsToTheEnd) {
  LaunchBusRecorder heard({"e_middle_did_download_start", "e_middle_did_download_update_progress",
                           "e_middle_did_download_pause", "e_middle_did_download_finished"});
  LaunchAppMiddleManager& bridge = gLaunchMgr().getAppMiddleManager();
  ASSERT_TRUE(bridge.update_download("http://cdn.example/app.apk", "md5"));
  ASSERT_EQ(heard.events.size(), 1u) << "the start goes out at once";
  EXPECT_EQ(heard.events[0].second["updateStatus"], 200);
  run(5.0f);
  using Event = std::pair<std::string, pf::Table>;
  // Ten percent is reported as progress, but twenty arrives as the pause event instead, and
  // nothing more follows within the five seconds.
  const std::vector<Event> paused = {
      heard.events[0],
      {"e_middle_did_download_update_progress", {{"progress", 10}}},
      {"e_middle_did_download_pause", {{"progress", 20}}},
  };
  EXPECT_EQ(heard.events, paused);

  // With 80 stored before the resume, the next reports are 90 and 100, then the finish.
  gLaunchMgr().getUserDefaultManager().setValueForKey(LauchTestKey::TestTimeOut, 80);
  heard.events.clear();
  bridge.update_resumeDownload();
  run(5.0f);
  const std::vector<Event> resumed = {
      {"e_middle_did_download_update_progress", {{"progress", 90}}},
      {"e_middle_did_download_update_progress", {{"progress", 100}}},
      {"e_middle_did_download_finished", {{"result", 1}}},
  };
  EXPECT_EQ(heard.events, resumed);
}

}  // namespace
}  // namespace mj::launch::test
