/*
 * Exercises the customized manager through the registry: a request goes over the loopback socket
 * to a scripted game server, the answer comes back as a bus event, and only then are the manager's
 * getters, the saved migration file and the server's received records compared. A device stub
 * supplies switches, channel and identifier, and a browser stub records opened addresses; both sit
 * in process-wide slots that are filled before a test and cleared after it. Tests therefore
 * connect first, send, step the clock until the event is there, and step a little further before
 * reading a file. The derived fixture adds a loopback file server and a stored manifest for the
 * resource update, whose end is likewise announced by an event.
 */
#include "services/models/customized/CustomizedManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/AppServices.h"
#include "app/GameApp.h"
#include "services/ManagerRegistry.h"
#include "services/configs/UmengConfig.h"
#include "ui/controllers/ControllerBase.h"
#include "services/models/item/AwardData.h"
#include "services/models/st/STManager.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/VKData.h"
#include "platform/base/Json.h"
#include "platform/base/Md5.h"
#include "platform/files/FileUtils.h"
#include "platform/net/AssetUpdater.h"
#include "support/hall/LoopbackHttpServer.h"
#include "support/NetworkFixture.h"
#include "support/TempDir.h"

namespace mj {
namespace {

using pf::Table;
using testsupport::BusRecorder;

constexpr int kOwnUid = 1001;
constexpr int kOwnChannel = 3;

// The device: the channel switches it carries, its channel, the packages installed.
class ChannelDevice : public AppMiddleManager {
 public:
  bool teQuanOpen = false;
  bool qianyiOpen = false;
  std::vector<std::string> installed;

  // Both switches are handed out as the texts "true" and "false", not as booleans. Any other key
  // gets the caller's own default, so a setting this stub does not know behaves as if it were not
  // configured.
  std::string config_getStringForKey(const std::string& key, const std::string& defaultValue) override {
    if (key == kConfigTeQuanOpen) return teQuanOpen ? "true" : "false";
    if (key == kConfigQianyiOpen) return qianyiOpen ? "true" : "false";
    return defaultValue;
  }
  // The dialog cases are built around this value: a target channel of 3 means the running build is
  // already the target, 4 means another build is.
  int device_getChannelId() override { return kOwnChannel; }
  std::string device_getUDID() override { return "udid-1"; }
  // Only an exact match with the list counts, and the list starts empty.
  bool apk_checkInstall(const std::string& name) override {
    return std::find(installed.begin(), installed.end(), name) != installed.end();
  }
};

// The platform's browser: the addresses it was asked to open.
class Browser : public AppServices {
 public:
  std::vector<std::string> opened;
  void openUrl(const std::string& url) override { opened.push_back(url); }
};

struct ToastController : ControllerBase {
  std::vector<std::pair<std::string, double>> toasts;
  // Text and duration are kept as one pair, so a test can compare both at once and see the order
  // of the toasts.
  void addToast(const std::string& text, double seconds) override { toasts.emplace_back(text, seconds); }
};

class CustomizedManagerTest : public testsupport::NetworkFixture {
 protected:
  // The writable path is set before a manager is asked for, because the migration file and the
  // update folder both lie below it. The device stub is handed over to its slot; the raw pointer
  // kept here lets a test flip switches after that and is valid only until TearDown clears the
  // slot.
  void SetUp() override {
    NetworkFixture::SetUp();
    pf::FileUtils::getInstance().setWritablePath(dir.str());
    auto owned = std::make_unique<ChannelDevice>();
    device = owned.get();
    setAppMiddleMgr(std::move(owned));
    browser = std::make_shared<Browser>();
    setAppServices(browser);
    // The switches are read through the online parameters, which fall back on the package's.
    gMgr().getOnlineParamManager();
    // The account the migration file is checked against: a file with uid 1001 is restored, one
    // with another uid is emptied.
    VKData()[kUid] = kOwnUid;
  }

  // The managers go first, while the application services and the device stub are still in place;
  // the base fixture, which the socket and server belong to, is taken down last.
  void TearDown() override {
    resetManagerRegistry();
    setAppServices(nullptr);
    setAppMiddleMgr(nullptr);
    NetworkFixture::TearDown();
  }

  // Asks the registry on each call. Tests that need a migration file write it before their first
  // call, since the file is taken in when the manager starts.
  CustomizedManager& manager() { return *gMgr().getCustomizedManager(); }

  // Waits for both ends, the client's callback and the server's view of the connection, because
  // later steps use the server side directly, for example to close the client. The callback writes
  // to a local variable, so the wait must not be left out. A failed ASSERT leaves only this
  // helper, not the test that called it.
  void connect() {
    bool connected = false;
    ASSERT_TRUE(gSocketClient().connect("127.0.0.1", server->tcpPort(), [&] { connected = true; }));
    ASSERT_TRUE(stepUntil([&] { return connected && server->clientConnected(); }, 0.25f));
  }

  std::string qianyiPath() const { return dir.str() + kQianyiConfigFileName; }
  // Makes a new object on each call, with the keys from StateFileConfig, so a load reads what was
  // really saved and a save produces a file the manager can read.
  std::shared_ptr<GameState> qianyiFile() const {
    return GameState::create(StateFileConfig::kDataXXTEAKey(), qianyiPath(), StateFileConfig::kDataSecretKey());
  }
  void writeQianyiFile(const Table& content) const { ASSERT_TRUE(qianyiFile()->save(content)); }

  // The table serves two purposes: as the server's answer to an information request, and as the
  // "info" part of a saved migration file. matchingInfo(4, false) describes a move from channel 3
  // to another build with the award still due.
  static Table matchingInfo(int targetChannel, bool didAward) {
    return {{"code", 200},
            {"match", true},
            {"didAward", didAward},
            {"award",
             {{"qianyiChannel", targetChannel}, {"qianyiName", "新麻将"}, {"qianyiPackage", "com.example.target"},
              {"qianyiUrl", "https://example.com/download"}, {"tipUpdateMsg", "请更新"}, {"force", true}}}};
  }

  testsupport::TempDir dir;
  ChannelDevice* device = nullptr;
  std::shared_ptr<Browser> browser;
};

TEST_F(CustomizedManagerTest, TheMigrationFileOfAnotherAccountIsEmptiedAtStart) {
  // The information itself would raise the dialog {true, 3}: the switch is on, the target is
  // channel 3 and the award is due. Only the uid, 999 against 1001, keeps it from being used.
  writeQianyiFile({{"uid", 999}, {"info", matchingInfo(kOwnChannel, false)}});
  device->qianyiOpen = true;
  EXPECT_FALSE(manager().getDidGetQianyi()) << "unknown until the next own-profile answer";
  EXPECT_FALSE(manager().getQianyiMatch());
  EXPECT_EQ(manager().getQianyiInfoData(), nullptr);
  EXPECT_EQ(manager().getNeedShowAlert(), (std::pair<bool, int>{false, 0}));
  // The write happens a moment after the change, so the clock has to move before the file is read.
  // It then holds an empty object; it is not deleted.
  step(0.2f);
  EXPECT_EQ(qianyiFile()->load(), Table::object());
}

TEST_F(CustomizedManagerTest, TheOwnMigrationFileIsRestoredButTheSwitchDecidesTheDialog) {
  // Target channel 4 with the award due would give {true, 1} if the switch were on, so the result
  // at the end comes from the switch alone.
  writeQianyiFile({{"uid", kOwnUid}, {"info", matchingInfo(kOwnChannel + 1, false)}});
  EXPECT_TRUE(manager().getDidGetQianyi());
  EXPECT_TRUE(manager().getQianyiMatch());
  EXPECT_EQ(manager().getQianyiName(), "新麻将");
  EXPECT_EQ(manager().getQianyiIsForce(), true);
  // The switch is off: no dialog, whatever the file holds.
  EXPECT_EQ(manager().getNeedShowAlert(), (std::pair<bool, int>{false, 0}));
}

TEST_F(CustomizedManagerTest, TheDialogDependsOnTheTargetChannelAndTheAwardTaken) {
  device->qianyiOpen = true;
  connect();
  struct Case {
    const char* what;
    Table answer;
    std::pair<bool, int> alert;
  };
  // The number tells the dialogs apart: 3 for the target build with the award due, 1 and 2 for
  // another build before and after the award. The cases run on one manager, so the order counts:
  // the last two must replace the {true, 2} left by the fourth. The final one carries "match" true
  // to show that a code other than 200 outweighs it.
  const std::vector<Case> cases = {
      {"the target build, award due", matchingInfo(kOwnChannel, false), {true, 3}},
      {"the target build, award taken", matchingInfo(kOwnChannel, true), {false, 0}},
      {"another build, award due", matchingInfo(kOwnChannel + 1, false), {true, 1}},
      {"another build, award taken", matchingInfo(kOwnChannel + 1, true), {true, 2}},
      {"no match", {{"code", 200}, {"match", false}}, {false, 0}},
      {"a failed answer", {{"code", 500}, {"match", true}}, {false, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new recorder for each case, made before the request, so the wait below cannot be satisfied
    // by the event of an earlier case.
    BusRecorder bus({"responseQianyiInfo"});
    server->setAnswer("oppo_qianyi_get_info", c.answer);
    ASSERT_TRUE(manager().requestQianyiInfo(kOwnUid).ok);
    ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
    // Holds for the failed answer too: any answer ends the unknown state, whether or not it
    // brought information.
    EXPECT_TRUE(manager().getDidGetQianyi());
    EXPECT_EQ(manager().getNeedShowAlert(), c.alert);
  }
  // The caller passes only the uid; channel and udid are filled in from the device stub.
  const Table sent = server->receivedNamed("oppo_qianyi_get_info").back().record;
  EXPECT_EQ(sent, (Table{{"uid", kOwnUid}, {"channel", kOwnChannel}, {"udid", "udid-1"}}));
  // The failed answer left the file without information.
  step(0.2f);
  EXPECT_EQ(qianyiFile()->load(), (Table{{"uid", kOwnUid}}));
}

TEST_F(CustomizedManagerTest, TheDownloadPageOpensOnlyAWebAddressAndNotAfterTheAward) {
  device->qianyiOpen = true;
  connect();
  // The application exists before the controller that receives the toasts, and the two are
  // released in the opposite order at the end.
  auto application = GameApp::create();
  auto controller = ControllerBase::create<ToastController>();
  // Only the address differs between the rounds. Another build with the award due is the state in
  // which the page may open, so a refusal can come only from the address.
  const auto answerWithUrl = [](const char* url) {
    Table answer = matchingInfo(kOwnChannel + 1, false);
    answer["award"]["qianyiUrl"] = url;
    return answer;
  };
  for (const char* url : {"https://example.com/download", "file:///etc/passwd", "market://details?id=x"}) {
    BusRecorder bus({"responseQianyiInfo"});
    server->setAnswer("oppo_qianyi_get_info", answerWithUrl(url));
    ASSERT_TRUE(manager().requestQianyiInfo(kOwnUid).ok);
    ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
    // Called after the event, because the address is taken from the information that the answer
    // left in the manager.
    manager().gotoDownloadPage();
  }
  // Of three addresses one was opened. The other two were refused silently, without a toast.
  EXPECT_EQ(browser->opened, (std::vector<std::string>{"https://example.com/download"}));
  EXPECT_TRUE(controller->toasts.empty());

  // Once the award is taken the old build only points to the new one.
  BusRecorder awards({"responseQianyiGetAward"});
  server->setAnswer("oppo_qianyi_get_award", {{"code", 200}, {"items", {{{"id", 1}, {"count", 100}}}}});
  ASSERT_TRUE(manager().requestQianyiGetAward(kOwnUid).ok);
  // The mark is set as soon as the request is out and is gone by the time the event has been
  // heard.
  EXPECT_TRUE(manager().getIsRequestingQianyiAward());
  ASSERT_TRUE(stepUntil([&] { return !awards.events.empty(); }));
  EXPECT_FALSE(manager().getIsRequestingQianyiAward());
  EXPECT_TRUE(manager().getQianyiDidAward());
  manager().gotoDownloadPage();
  EXPECT_EQ(browser->opened.size(), 1u);
  // The toast tells this refusal from the silent ones above, since the market address of the last
  // round is still the one held.
  ASSERT_EQ(controller->toasts.size(), 1u);
  EXPECT_EQ(controller->toasts[0], (std::pair<std::string, double>{"该版本已暂停使用，请点击新麻将进行游戏", 10.0}));
  step(0.2f);
  // Taking the award also updates the saved information, so the state survives a restart without
  // another request.
  EXPECT_EQ(qianyiFile()->load().value()["info"]["didAward"], true);
  controller.reset();
  application.reset();
  resetApp();
}

TEST_F(CustomizedManagerTest, AnAwardTakenOrAlreadyTakenDisablesTheAward) {
  connect();
  struct Case {
    int code;
    bool enableAfter;
  };
  for (const Case& c : {Case{200, false}, Case{6001, false}, Case{500, true}}) {
    SCOPED_TRACE(c.code);
    // Set anew for each case, because the case before may have switched the award off. Codes 200
    // and 6001 turn it off; 500 leaves it on, so the player can try again.
    manager().setCustomizedSignData(CustomizedSignData::create({{"resVer", "1.0"}, {"enableAward", true}}));
    BusRecorder bus({"responseCustomizedSignAward"});
    server->setAnswer("activity_tcp_oppo_get_sign_award", {{"code", c.code}, {"items", {{{"id", 1}, {"count", 9}}}}});
    ASSERT_TRUE(manager().requestCustomizedSignAward(kOwnUid).ok);
    ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
    EXPECT_EQ(bus.events[0].second["code"], c.code);
    EXPECT_EQ(manager().getCustomizedSignData()->getEnableAward(), c.enableAfter);
  }
  // The resVer sent is the one in the sign-in state held, here the "1.0" set above.
  EXPECT_EQ(server->receivedNamed("activity_tcp_oppo_get_sign_award").back().record,
            (Table{{"uid", kOwnUid}, {"resVer", "1.0"}}));
  // A missing uid is refused on the spot with a message; there is no event to wait for.
  EXPECT_EQ(manager().requestCustomizedSignAward(std::nullopt).message, "参数错误");
}

TEST_F(CustomizedManagerTest, ASecondInfoRequestWaitsForTheFirstUntilTheSocketCloses) {
  connect();
  // In this mode the server receives the request but does not answer, which keeps it pending for
  // the checks below.
  server->setMode("activity_tcp_oppo_sign_info", testsupport::LoopbackGameServer::Mode::Hold);
  // The missing uid is refused before the request is marked as running; otherwise the valid
  // request on the next line would be turned away as a duplicate.
  EXPECT_EQ(manager().requestCustomizedSignInfo(std::nullopt).message, "参数错误");
  ASSERT_TRUE(manager().requestCustomizedSignInfo(kOwnUid).ok);
  EXPECT_EQ(manager().requestCustomizedSignInfo(kOwnUid).message, "正在获取");
  // A second kind of request is left open as well, so that the close has two separate marks to
  // clear.
  server->setMode("oppo_qianyi_get_award", testsupport::LoopbackGameServer::Mode::Hold);
  ASSERT_TRUE(manager().requestQianyiGetAward(kOwnUid).ok);

  // The close drops both requests unanswered; their marks go with them and the next one goes out.
  server->closeClient();
  ASSERT_TRUE(stepUntil([&] { return !manager().getIsRequestingCustomizedInfo(); }));
  EXPECT_FALSE(manager().getIsRequestingQianyiAward());
  connect();
  server->setMode("activity_tcp_oppo_sign_info", testsupport::LoopbackGameServer::Mode::Answer);
  server->setAnswer("activity_tcp_oppo_sign_info", {{"code", 200}, {"resVer", "1.0"}, {"enableAward", true}});
  BusRecorder bus({"responseCustomizedSignInfo"});
  ASSERT_TRUE(manager().requestCustomizedSignInfo(kOwnUid).ok);
  ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
  ASSERT_NE(manager().getCustomizedSignData(), nullptr);
  EXPECT_EQ(manager().getCustomizedSignData()->getEnableAward(), true);
  EXPECT_FALSE(manager().getIsUpdating()) << "the resources are the version the server expects";
  // After a good answer the refusal has a different reason: the data is held already, not still on
  // its way.
  EXPECT_EQ(manager().requestCustomizedSignInfo(kOwnUid).message, "已经获取");
  // No sign-in state was held when this request went out, so "1.0" is the manager's own resource
  // version and not an echo of the answer.
  EXPECT_EQ(server->receivedNamed("activity_tcp_oppo_sign_info").back().record["resVer"], "1.0");
}

TEST_F(CustomizedManagerTest, StatisticsWriteValuesAsTextAndFlagsAsTrueFalseOrNil) {
  // With the sender running the events wait in the queue for its next round.
  gMgr().getSTManager()->startSendEventScheduler();
  CustomizedManager& m = manager();
  m.stClickedCustomizedButton(true, Table());
  m.stShowedCustomizedSignAlert("每日", 2);
  m.stClickedButtonAtCustomizedSignAlert("查看规则");
  m.stAwardCustomizedSign(6001);
  m.stQianyiTipUpdateAlertShow(true);
  m.stQianyiTipUpdateAlertClicked("前往");
  m.stQianyiForceUpdateAlertShow();
  m.stQianyiForceUpdateAlertClicked("关闭");
  // An empty table and an absent value are written as nil, numbers as digits, and parts are joined
  // by semicolons. Event 327 has no value at all, so its label ends right after the separator.
  const std::vector<std::pair<int, std::string>> expected = {
      {159, "true;nil"}, {160, "每日;2;true"}, {161, "查看规则"}, {162, "6001"},
      {325, "true"},     {326, "前往;nil"},    {327, ""},          {328, "关闭"},
  };
  const auto& events = gMgr().getSTManager()->getAllEvent();
  // Must be fatal, because the loop below indexes the queue by the length of the expected list.
  ASSERT_EQ(events.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].first);
    EXPECT_EQ(events[i].id, expected[i].first);
    // The queue puts the player's gold in front of the caller's label.
    const std::string& label = events[i].label;
    // Guards the subtraction on the next line, which would wrap around for a shorter label and
    // make substr throw. For "true;nil", 8 bytes long, the last 9 bytes must read ";true;nil".
    ASSERT_GE(label.size(), expected[i].second.size() + 1);
    EXPECT_EQ(label.substr(label.size() - expected[i].second.size() - 1), ";" + expected[i].second);
  }
}

// The channel resources against a loopback file server.
class CustomizedResourceUpdate : public CustomizedManagerTest {
 protected:
  // The handler looks paths up when a request arrives, so a test can fill the served map after
  // this. The stored manifest has version 1.0 and lists no assets, which makes every asset of a
  // remote manifest a new one. The folder has to exist before the manifest can be written into it.
  void SetUp() override {
    CustomizedManagerTest::SetUp();
    files.setHandler([this](testsupport::LoopbackHttpServer& http, testsupport::LoopbackHttpServer::Exchange& e) {
      const auto found = served.find(e.path);
      if (found == served.end()) {
        http.answer(e.id, 404, "");
      } else {
        http.answer(e.id, 200, found->second);
      }
    });
    const Table local = {{"version", "1.0"}, {"packageUrl", base() + "files/"},
                         {"remoteManifestUrl", base() + "project.manifest"}, {"assets", Table::object()}};
    pf::FileUtils::getInstance().createDirectory(storage());
    pf::FileUtils::getInstance().writeStringToFile(pf::dumpJson(local), storage() + pf::AssetUpdater::kStoredManifestName);
  }

  std::string base() const { return "http://127.0.0.1:" + std::to_string(files.port()) + "/"; }
  std::string storage() const { return dir.str() + "customized_update/"; }

  // Publishes version 1.1 with the given files. A digest passed for a path replaces the real one
  // in the manifest while the bytes stay as they are, which is how a damaged download is produced.
  // Each file is served under packageUrl plus its path, for example /files/customized/bg.png.
  void serveRemote(const std::map<std::string, std::string>& assets, const std::map<std::string, std::string>& digests) {
    Table list = Table::object();
    for (const auto& [path, bytes] : assets) {
      const auto digest = digests.find(path);
      list[path] = {{"md5", digest == digests.end() ? pf::md5Hex(bytes) : digest->second}};
      served["/files/" + path] = bytes;
    }
    served["/project.manifest"] = pf::dumpJson(Table{{"version", "1.1"}, {"packageUrl", base() + "files/"},
                                                     {"remoteManifestUrl", base() + "project.manifest"}, {"assets", list}});
  }

  // Holds a sign-in state of the given resource version, as an information answer would.
  void holdSignState(const Table& answer) {
    manager().setCustomizedSignData(CustomizedSignData::create(answer));
  }

  // The condition also polls the file server on each round, so its answers go out between the
  // client's steps; waiting for the event alone would not do that.
  bool updateEnded(BusRecorder& bus) {
    return stepUntil([&] {
      files.poll(0);
      return !bus.events.empty();
    });
  }

  // Looks in the update folder only, so a packaged file of the same name does not count.
  bool installed(const std::string& path) const { return pf::FileUtils::getInstance().isFileExist(storage() + path); }

  testsupport::LoopbackHttpServer files;
  std::map<std::string, std::string> served;
};

TEST_F(CustomizedResourceUpdate, TheServersVersionNeedsNoUpdateAndAnotherStartsIt) {
  serveRemote({{"customized/bg.png", "PNG-bytes"}, {"customized/rule.txt", "规则"}}, {});
  holdSignState({{"resVer", "1.0"}});
  EXPECT_FALSE(manager().checkUpdate());
  EXPECT_FALSE(manager().getIsUpdating());

  BusRecorder bus({"kDidUpdateCustomizedResource"});
  // A state without a resVer does not equal the local 1.0, so the check starts an update just as a
  // different version would.
  holdSignState({{"enableAward", true}});
  EXPECT_TRUE(manager().checkUpdate());
  EXPECT_TRUE(manager().getIsUpdating());
  ASSERT_TRUE(updateEnded(bus));
  EXPECT_EQ(bus.events[0].second["code"], static_cast<int>(pf::AssetUpdater::Event::UpdateFinished));
  EXPECT_FALSE(manager().getIsUpdating());
  EXPECT_EQ(pf::FileUtils::getInstance().getStringFromFile(storage() + "customized/rule.txt"), "规则");
  EXPECT_TRUE(installed("customized/bg.png"));
  EXPECT_EQ(pf::FileUtils::getInstance().fullPathForFilename("customized/bg.png"), storage() + "customized/bg.png")
      << "updated files are found before the packaged ones";

  // Up to date now: the next check asks the server and ends at once.
  bus.events.clear();
  EXPECT_TRUE(manager().checkUpdate());
  ASSERT_TRUE(updateEnded(bus));
  EXPECT_EQ(bus.events[0].second["code"], static_cast<int>(pf::AssetUpdater::Event::AlreadyUpToDate));
}

TEST_F(CustomizedResourceUpdate, AFileWhoseDigestDiffersIsNotInstalled) {
  // The false digest has the usual length of 32 characters but does not belong to the bytes. The
  // picture's digest is right, yet it must not be installed either: an update counts as a whole.
  serveRemote({{"customized/bg.png", "PNG-bytes"}, {"customized/rule.txt", "规则"}},
              {{"customized/rule.txt", std::string(32, '0')}});
  BusRecorder bus({"kDidUpdateCustomizedResource"});
  // Any difference from the local 1.0 starts an update, a lower number included.
  holdSignState({{"resVer", "0.9"}});
  ASSERT_TRUE(manager().checkUpdate());
  ASSERT_TRUE(updateEnded(bus));
  EXPECT_EQ(bus.events[0].second["code"], static_cast<int>(pf::AssetUpdater::Event::ErrorUpdating));
  EXPECT_FALSE(installed("customized/rule.txt"));
  EXPECT_FALSE(installed("customized/bg.png")) << "nothing is installed from an update that failed";
}

TEST_F(CustomizedResourceUpdate, AManifestNamingAPathOutsideTheFolderIsRefused) {
  served["/project.manifest"] = pf::dumpJson(Table{{"version", "1.1"}, {"packageUrl", base() + "files/"},
                                                   {"remoteManifestUrl", base() + "project.manifest"},
                                                   {"assets", {{"../outside.txt", {{"md5", pf::md5Hex("x")}}}}}});
  // The file is really served and its digest fits, so the path is the only reason left for
  // refusing it.
  served["/files/../outside.txt"] = "x";
  BusRecorder bus({"kDidUpdateCustomizedResource"});
  holdSignState({{"resVer", "0.9"}});
  ASSERT_TRUE(manager().checkUpdate());
  ASSERT_TRUE(updateEnded(bus));
  EXPECT_EQ(bus.events[0].second["code"], static_cast<int>(pf::AssetUpdater::Event::ErrorParseManifest));
  EXPECT_FALSE(pf::FileUtils::getInstance().isFileExist(dir.str() + "outside.txt"));
}

}  // namespace
}  // namespace mj
