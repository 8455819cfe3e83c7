// The server switcher, the login tester, the server clock tool and the request timing viewer
// against the loopback login and game servers.
#include <gtest/gtest.h>

#include "platform/base/Random.h"
#include "services/models/login/LoginManager.h"
#include "services/network/BuildConfig.h"
#include "services/network/SocketRequestTimes.h"
#include "services/utils/DeviceFunctions.h"
#include "services/utils/TimeFunctions.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKTime.h"
#include "devtools/DevToolsFixture.h"
#include "devtools/TestChangeIPLayer.h"
#include "devtools/TestLoginLayer.h"
#include "devtools/TestServerChangeLayer.h"
#include "devtools/TestSocketRequestTimeLayer.h"

namespace mj::fixture {
namespace {

using Flavour = TestChangeIPLayer::Flavour;

// Most cases here follow one path: log in, open a tool, work its rows or buttons, then run frames
// until the loopback server has heard the request. The login at the start may already have left
// requests of the same name behind, so a case first counts what was heard and then waits for that
// count to grow.
class TestServerToolsTest : public DevToolsFixture {
 protected:
  std::shared_ptr<TestChangeIPLayer> openSwitcher() { return open(TestChangeIPLayer::create()); }
  // Takes the port from the running server, so a switch to this text can really be answered during
  // the test.
  std::string loopbackLogin() const { return std::string(kLoginHost1) + ":" + std::to_string(server->httpPort()); }
};

// ---- server switcher ----

TEST_F(TestServerToolsTest, EachFlavourStoresItsPortAndForgetsTheAccountBeforeRegistering) {
  // A fatal assertion inside a helper returns only from that helper. The wrapper makes this test
  // stop too, so no step runs without a login.
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  struct Case {
    int row;
    Flavour flavour;
    std::string typed;
    int port;
  };
  // A typed port counts in row 2 but not in rows 3 and 4. The typed 9999 becomes 18001 for
  // Acceptance and 8101 for Test, and Production in row 3 without a port gets 8001. Row 2 stores
  // the server's own port just as typed.
  const std::vector<Case> cases = {
      {3, Flavour::Production, "127.0.0.9", 8001},
      {3, Flavour::Acceptance, "127.0.0.9:9999", 18001},
      {4, Flavour::Test, "127.0.0.9:9999", 8101},
      {2, Flavour::Production, "127.0.0.9:" + std::to_string(server->httpPort()), server->httpPort()},
  };
  auto switcher = openSwitcher();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The previous round wiped both values. Unless they are put back, the checks for a zero uid
    // and a missing password would pass on leftovers.
    VKData()[kUid] = kNewUid;
    VKData()[kPassword] = kNewPassword;
    // The round before may have left a registration under way, so the running-login mark is
    // cleared before the next switch.
    login().setIsLogining(false);
    switcher->getRow(c.row).input->setText(c.typed);
    switcher->switchLogin(c.row, c.flavour);
    EXPECT_EQ(VKData()[kLoginHttpIp], "127.0.0.9");
    EXPECT_EQ(VKData()[kLoginHttpPort], c.port);
    EXPECT_EQ(buildConfig().LoginHttpIp, "127.0.0.9");
    EXPECT_EQ(buildConfig().LoginHttpPort, c.port);
    // The uid stays as a 0 while the password key is removed altogether. Both are read straight
    // after the call with no frames in between, so the account must be forgotten before any answer
    // arrives.
    EXPECT_EQ(VKData()[kUid], 0);
    EXPECT_FALSE(VKData().contains(kPassword));
    EXPECT_EQ(switcher->getTitleText(),
              "正在切入" + switcher->getRow(c.row).label + "：127.0.0.9:" + std::to_string(c.port));
  }
}

TEST_F(TestServerToolsTest, ASwitchRegistersOnTheNewServerAndTheEntryAnswerRefreshesTheTitle) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  auto switcher = openSwitcher();
  EXPECT_EQ(switcher->getRow(1).label, TestDevSettings::siteWord("cloud") + "正式服");
  EXPECT_EQ(switcher->getRow(4).label, TestDevSettings::siteWord("office") + "测试服");
  EXPECT_EQ(switcher->getRow(3).buttons.size(), 3u);
  EXPECT_EQ(switcher->getRow(6).input->getText(), TestDevSettings::get()["downloadRow"]["address"]);
  // Counted before the tap, because the login above may already have registered once.
  const std::size_t registrations = heard(REQUEST_USER_REGISER);
  switcher->getRow(3).input->setText(loopbackLogin());
  login().setIsLogining(false);
  tapOn(*switcher->getRow(3).buttons[0], 0);
  // rfind with position 0 can match only at the very start, so a result of 0 means "starts with".
  // The switching text is short-lived and has to be read before frames run for the answer.
  EXPECT_EQ(switcher->getTitleText().rfind("正在切入", 0), 0u);
  ASSERT_TRUE(framesUntil([&] { return heard(REQUEST_USER_REGISER) > registrations; }));
  // The switch set the stored uid to 0, and the registration must then leave the field out rather
  // than send the 0.
  EXPECT_FALSE(server->receivedNamed(REQUEST_USER_REGISER).back().record.contains("uid"));
  ASSERT_TRUE(framesUntil([&] { return switcher->getTitleText().rfind("登录服务器", 0) == 0; }));
  EXPECT_EQ(switcher->getTitleText(), "登录服务器：" + loopbackLogin() + "\n短链服务器：127.0.0.1:" +
                                          std::to_string(server->httpPort()) + "\n长链服务器：127.0.0.1:" +
                                          std::to_string(server->tcpPort()));
  testsupport::screenshot("dev_server_switcher");

  // The next start keeps the chosen server.
  frames(0.2);
  // Plays a restart: the config in memory gets a wrong host, then the manager of the local data is
  // dropped and fetched again. The address in the title must therefore come from the stored data
  // and not from the config.
  buildConfig().LoginHttpIp = "elsewhere.example";
  gMgr().clearManager(kUserDefaultManagerPath);
  gMgr().getUserDefaultManager();
  // Only the text up to the first newline is compared, so the lines for the short and long
  // connections play no part.
  EXPECT_EQ(TestChangeIPLayer::titleText().substr(0, TestChangeIPLayer::titleText().find('\n')),
            "登录服务器：" + loopbackLogin());
}

TEST_F(TestServerToolsTest, ANewUserGetsAFreshTestIdEachPressAndRestoringDropsIt) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  auto switcher = openSwitcher();
  std::vector<std::string> ids;
  for (int press = 0; press < 2; ++press) {
    login().setIsLogining(false);
    const std::size_t before = heard(REQUEST_USER_REGISER);
    switcher->registerNewUser();
    EXPECT_EQ(VKData()[kUid], 0);
    const std::string id = VKData()[kTestUuid];
    // The test id starts with the device's own id, and what follows must differ between presses,
    // as the comparison after the loop shows.
    EXPECT_EQ(id.rfind(getOpenUDID(), 0), 0u) << id;
    ids.push_back(id);
    ASSERT_TRUE(framesUntil([&] { return heard(REQUEST_USER_REGISER) > before; }));
    EXPECT_EQ(lastHeard(REQUEST_USER_REGISER)["uuid"], id);
    // The login has to finish before the next press, or the second registration would start while
    // the first is still being answered.
    ASSERT_TRUE(framesUntil([&] { return login().getIsLogin(); }));
  }
  EXPECT_NE(ids[0], ids[1]);
  login().setIsLogining(false);
  const std::size_t before = heard(REQUEST_USER_REGISER);
  switcher->restoreDeviceUser();
  EXPECT_FALSE(VKData().contains(kTestUuid));
  ASSERT_TRUE(framesUntil([&] { return heard(REQUEST_USER_REGISER) > before; }));
  // With the stored test id erased, the uuid sent falls back to the one the device bridge reports.
  EXPECT_EQ(lastHeard(REQUEST_USER_REGISER)["uuid"], bridge->uuid);
}

TEST_F(TestServerToolsTest, TheResourceAndDownloadRowsStoreTheirServersWithoutALogin) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  auto switcher = openSwitcher();
  // Registrations and logins are added up, so that neither way of logging in can slip past the
  // check at the end.
  const std::size_t logins = heard(REQUEST_USER_REGISER) + heard(REQUEST_USER_LOGIN);
  switcher->getRow(5).input->setText("10.0.0.5");
  tapOn(*switcher->getRow(5).buttons[0]);
  EXPECT_EQ(VKData()[kResHttpIp], "10.0.0.5");
  // No port was typed, so the resource row fills in 8003 and hands the same number to the build
  // config.
  EXPECT_EQ(VKData()[kResHttpPort], 8003);
  EXPECT_EQ(buildConfig().ResourceHttpPort, 8003);
  EXPECT_EQ(toasts(), std::vector<std::string>{TestChangeIPLayer::kResourceDone});
  switcher->getRow(6).input->setText("cdn.example:81/x");
  tapOn(*switcher->getRow(6).buttons[0]);
  EXPECT_EQ(VKData()[kDownloadBaseUrl], "cdn.example:81/x");
  EXPECT_EQ(buildConfig().HeadBaseUrl, "http://cdn.example:81/x/qymj/res/");
  EXPECT_EQ(switcher->getResourceText(), "资源服务器：10.0.0.5:8003\n头像下载服：cdn.example:81/x");
  EXPECT_EQ(toasts().back(), TestChangeIPLayer::kDownloadDone);
  // Half a second of frames gives an unwanted login time to reach the server. Without it the
  // unchanged count would prove nothing.
  frames(0.5);
  EXPECT_EQ(heard(REQUEST_USER_REGISER) + heard(REQUEST_USER_LOGIN), logins);
}

// ---- login tester ----

TEST_F(TestServerToolsTest, TheLoginStepsCloseAndReopenTheSocketAndAReconnectWaitsForARunningLogin) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  auto tester = open(TestLoginLayer::create());
  ASSERT_EQ(tester->getButtons().size(), 5u);
  testsupport::screenshot("dev_login_steps");
  tapOn(*tester->getButtons()[3]);  // 断开连接
  EXPECT_FALSE(gSocketClient().isConnected());
  EXPECT_FALSE(login().getIsLogin());
  // Counted after the disconnect, so only an entry request sent over the reopened socket can end
  // the wait.
  const std::size_t entries = heard(REQUEST_CONNECT_ENTRY);
  tapOn(*tester->getButtons()[2], 0);  // 长连接
  ASSERT_TRUE(framesUntil([&] { return heard(REQUEST_CONNECT_ENTRY) > entries; }));
  ASSERT_TRUE(framesUntil([&] { return login().getIsLogin(); }));

  login().setIsLogining(true);
  // Counts messages of every name, so a refused reconnect may put nothing at all on the wire.
  const std::size_t sentBefore = server->received().size();
  tapOn(*tester->getButtons()[4], 0.5);  // 重新连接, refused while a login runs
  EXPECT_EQ(server->received().size(), sentBefore);
  login().setIsLogining(false);

  VKData().erase(kPassword);
  const std::size_t loginsBefore = heard(REQUEST_USER_LOGIN);
  tapOn(*tester->getButtons()[1], 0);  // 登录 without a stored password
  ASSERT_TRUE(framesUntil([&] { return heard(REQUEST_USER_LOGIN) > loginsBefore; }));
}

// ---- server clock ----

TEST_F(TestServerToolsTest, TheClockToolSetsAndResetsTheServerTimeAndTheRegistrationTime) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  auto tool = open(TestServerChangeLayer::create());
  // The server clock, not the device's.
  EXPECT_EQ(tool->getServerTimeRow().input->getText(), dateString(VKTime::GetCurrentTime()));
  // Backs up the line above: if both clocks gave the same text, that check would also pass for a
  // tool showing the device's time.
  EXPECT_NE(tool->getServerTimeRow().input->getText(), dateString(kDeviceTime));
  testsupport::screenshot("dev_server_clock");

  const std::int64_t set = *dateStringToTimestamp("2027-03-04 05:06");
  tool->getServerTimeRow().input->setText("2027-03-04 05:06");
  ASSERT_TRUE(tool->sendReset(TestServerChangeLayer::kServerTime).ok);
  ASSERT_TRUE(framesUntil([&] { return !toasts().empty(); }));
  EXPECT_EQ(lastHeard(TestServerChangeLayer::kMessage)["reset"], 1);
  EXPECT_EQ(lastHeard(TestServerChangeLayer::kMessage)["time"], set);
  EXPECT_EQ(toasts(), std::vector<std::string>{TestServerChangeLayer::kDone});
  // The server clock keeps running while frames are stepped, so the time is compared within 2 and
  // not for equality.
  EXPECT_NEAR(static_cast<double>(VKTime::GetCurrentTime()), static_cast<double>(set), 2);

  clearToasts();
  const std::size_t conditions = heard(REQUEST_GET_PACKAGE_CONDITIONS);
  ASSERT_TRUE(tool->sendReset(TestServerChangeLayer::kRealTime).ok);
  // The request for the package conditions follows a successful reset, which makes it the sign
  // that the answer has been handled.
  ASSERT_TRUE(framesUntil([&] { return heard(REQUEST_GET_PACKAGE_CONDITIONS) > conditions; }));
  const pf::Table reset = lastHeard(TestServerChangeLayer::kMessage);
  EXPECT_EQ(reset["reset"], 0);
  EXPECT_FALSE(reset.contains("time"));
  EXPECT_EQ(tool->getServerTimeRow().input->getText(), dateString(serverNow));

  const std::int64_t registered = *dateStringToTimestamp("2026-01-02 03:04");
  tool->getRegisterTimeRow().input->setText("2026-01-02 03:04");
  const std::size_t loginsBefore = heard(REQUEST_USER_LOGIN);
  ASSERT_TRUE(tool->sendReset(TestServerChangeLayer::kRegisterTime).ok);
  // The reset before this one already raised the count by one. If it stood at 4 at first, that
  // wait ended at 5 and this one needs 6.
  ASSERT_TRUE(framesUntil([&] { return heard(REQUEST_GET_PACKAGE_CONDITIONS) > conditions + 1; }));
  EXPECT_EQ(VKData()[kAkRegisterTime], registered);
  EXPECT_EQ(devTools->registerTimeOf(kNewUid), registered);
  // The new registration time must take effect locally and on the server without a fresh login.
  EXPECT_EQ(heard(REQUEST_USER_LOGIN), loginsBefore);
}

TEST_F(TestServerToolsTest, ARefusalToastsAndATextThatIsNoDateSendsNoTime) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  auto tool = open(TestServerChangeLayer::create());
  // Has to be set before sending, since it decides how the next request is answered.
  devTools->refuseNext(500);
  // Month, day and hour lack their leading zeros, so the text does not parse as a date. The
  // message still goes out, only without its time field.
  tool->getServerTimeRow().input->setText("2027-3-4 5:06");
  // ok is true here although the server refuses: it reports the sending, while the refusal arrives
  // later with the answer.
  ASSERT_TRUE(tool->sendReset(TestServerChangeLayer::kServerTime).ok);
  ASSERT_TRUE(framesUntil([&] { return !toasts().empty(); }));
  EXPECT_EQ(toasts(), std::vector<std::string>{TestServerChangeLayer::kFailed});
  EXPECT_FALSE(lastHeard(TestServerChangeLayer::kMessage).contains("time"));
}

// ---- request timing ----

TEST_F(TestServerToolsTest, TimingRecordsKeepLatestLongestShortestAndTotalPerName) {
  SocketRequestTimes::record("a", 0.5);
  SocketRequestTimes::record("b", 0.25);
  SocketRequestTimes::record("a", 1.5);
  const pf::Table records = VKData()[SocketRequestTimes::kKey];
  ASSERT_EQ(records.size(), 2u);
  // Records keep the order in which names first appeared. For "a", 0.5 then 1.5 gives latest 1.5,
  // count 2, longest 1.5, shortest 0.5 and total 2.0.
  EXPECT_EQ(records[0], (pf::Table{{"name", "a"}, {"clock", 1.5}, {"count", 2}, {"maxClock", 1.5},
                                   {"minClock", 0.5}, {"totalClock", 2.0}}));
  // The third text is the average, which is not stored but worked out as 2.0 / 2 = 1.000000. The
  // padding spaces are part of the texts.
  EXPECT_EQ(TestSocketRequestTimeLayer::valueTexts(records[0]),
            (std::vector<std::string>{"1.500000    ", " 1.500000    ", " 1.000000    ", " 0.500000"}));
}

TEST_F(TestServerToolsTest, AnsweredSocketRequestsAreTimedAndTheViewerListsAndEmptiesThem) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  // The records appear in the local data only once a request has been timed, so the test waits for
  // the array before reading it.
  ASSERT_TRUE(framesUntil([] { return getValue(SocketRequestTimes::kKey).is_array(); }));
  const pf::Table records = getValue(SocketRequestTimes::kKey);
  bool entry = false;
  for (const pf::Table& r : records) entry = entry || r["name"] == REQUEST_CONNECT_ENTRY;
  EXPECT_TRUE(entry) << records.dump();
  auto viewer = open(TestSocketRequestTimeLayer::create());
  ASSERT_EQ(viewer->getGrid()->getCellNumber(), static_cast<int>(records.size()));
  testsupport::screenshot("dev_request_times");
  tapOn(*viewer->getClearButton());
  EXPECT_EQ(getValue(SocketRequestTimes::kKey), pf::Table::array());
  // Clearing empties the rows but keeps the grid's cells, so the cell count still matches the
  // records taken before the tap.
  EXPECT_EQ(viewer->getGrid()->getCellNumber(), static_cast<int>(records.size()));
  EXPECT_EQ(viewer->getGrid()->getCell(1)->getChildren().size(), 1u) << "the rows are empty";
}

}  // namespace
}  // namespace mj::fixture
