/*
 * Drives the login from a device's first start to its reconnects, against a loopback server that
 * answers both HTTP requests and the game socket. A login has two stages: an HTTP registration or
 * login stores account, gate and token in VKData, then the socket authenticates at that gate with
 * uid and token, after which the profile is requested. Tests set the server's answers, start a
 * login, advance the clock in steps until an event or request shows up, and then compare the
 * received requests, bus events, stored data and log. Recorders and controllers have to be on the
 * bus before the step they observe. Table-driven tests usually begin a case with freshDevice,
 * because account data and request counts would otherwise carry over.
 */
#include "services/models/login/LoginManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "services/configs/EventConfig.h"
#include "services/models/authorize/AuthorizeManager.h"
#include "services/network/NetCode.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKTime.h"
#include "services/configs/VersionConfig.h"
#include "services/models/login/LoginFixture.h"

namespace mj {
namespace {

using testsupport::BusRecorder;
using testsupport::LoopbackGameServer;

// Adds a search of the log to the login fixture, for calls whose order can be seen nowhere else.
class LoginSession : public fixture::LoginFixture {
 protected:
  // Positions of the lines in the log, in the order given; npos for a missing one.
  std::vector<std::size_t> linePositions(const std::vector<std::string>& lines) {
    const std::string log = logText();
    std::vector<std::size_t> at;
    // Finds the first occurrence of a line, so a call logged twice is placed by its first mention.
    for (const auto& line : lines) at.push_back(log.find(line));
    return at;
  }
};

TEST_F(LoginSession, AFreshDeviceRegistersAuthenticatesLoadsItsProfileAndStartsTheBootstrap) {
  // Listens before the login starts, so no early event is missed. Level-up and request failure are
  // recorded too, so that the exact list of names below proves they did not happen.
  BusRecorder bus({"didResponseRegiser", "responseSocketEntry", EVENT_RESPONSE_RESTORE, "didResponseSelfInfo",
                   EVENT_DID_LEVEL_UP, EVENT_HTTP_REQUEST_FAIL});
  ASSERT_TRUE(login().quickLoginRegister().ok);
  EXPECT_TRUE(login().getIsLogining());
  // The profile is the last step of the sequence, so everything checked below has happened once it
  // arrives.
  const auto profileArrived = [&] { return !bus.events.empty() && bus.names().back() == "didResponseSelfInfo"; };
  ASSERT_TRUE(stepUntil(profileArrived, 0.25f, 400));

  // The registration: the device's fields, no account yet.
  ASSERT_EQ(sent(REQUEST_USER_REGISER).size(), 1u);
  const pf::Table registration = sent(REQUEST_USER_REGISER)[0];
  EXPECT_EQ(registration["uuid"], "mac_device-1");
  EXPECT_EQ(registration["platform"], "2");
  EXPECT_EQ(registration["appVerison"], kAppVersion);
  EXPECT_FALSE(registration.contains("uid"));
  EXPECT_TRUE(sent(REQUEST_USER_LOGIN).empty());

  // Its answer is the stored account, gate and token.
  const pf::Table& data = VKData();
  // data is a reference to the live store, so these lines see what the answer wrote.
  EXPECT_EQ(data[kUid], kNewUid);
  EXPECT_EQ(data[kPassword], kNewPassword);
  EXPECT_EQ(data[kUuid], "mac_device-1");
  EXPECT_EQ(data[kIp], "127.0.0.1");
  EXPECT_EQ(data[kPort], server->tcpPort());
  EXPECT_EQ(data[kToken], kNewToken);
  EXPECT_EQ(data[kIsGuest], true);
  EXPECT_EQ(data["ak_registerTime"], kRegisterTime);
  EXPECT_EQ(data[kOriginalPwd], false);
  // The flag's key ends in the uid, here 1001, which keeps it apart for every account on the
  // device.
  EXPECT_EQ(data[std::string(kIsNeedNewbiePackage) + "1001"], true);
  EXPECT_EQ(buildConfig().GameHttpPort, server->httpPort());
  // The time is the server's sysTime from the answer, not the device's clock.
  EXPECT_EQ(login().getLastLoginTime(), 1600000000);
  EXPECT_EQ(bridge->toldUids, (std::vector<std::optional<std::int64_t>>{kNewUid}));

  // The socket entry with that account, then the own profile.
  ASSERT_EQ(sent(REQUEST_CONNECT_ENTRY).size(), 1u);
  // The whole record is compared, so any further field in the entry, such as a password, would
  // fail here.
  EXPECT_EQ(sent(REQUEST_CONNECT_ENTRY)[0], (pf::Table{{"uid", kNewUid}, {"token", kNewToken}}));
  EXPECT_TRUE(login().getIsLogin());
  EXPECT_FALSE(login().getIsLogining());
  ASSERT_EQ(sent(REQUEST_USER_SELF_INFO).size(), 1u);
  const pf::Table selfInfo = sent(REQUEST_USER_SELF_INFO)[0];
  EXPECT_EQ(selfInfo["uid"], kNewUid);
  EXPECT_EQ(selfInfo["usrLastTime"], 0);
  // 604800 is 7 x 86400 seconds, so the request starts at 1599395201, one second inside the seven
  // days.
  EXPECT_EQ(selfInfo["sysLastTime"], 1600000000 - 604800 + 1) << "a player without mail asks for the last seven days";
  EXPECT_EQ(selfInfo["gameId"], 0);

  // The profile: balances, no level-up on the first record, nothing to restore.
  EXPECT_EQ(user().getGold(), 2000);
  EXPECT_EQ(bus.names(), (std::vector<std::string>{"didResponseRegiser", "responseSocketEntry",
                                                   EVENT_RESPONSE_RESTORE, "didResponseSelfInfo"}));
  // The events are indexed by the order just checked: 1 is the socket entry, 2 the restore, 3 the
  // profile.
  EXPECT_EQ(bus.events[1].second["code"], 200);
  EXPECT_EQ(bus.events[2].second, (pf::Table{{"code", 200}}));
  EXPECT_EQ(bus.events[3].second["code"], 200);

  // The bootstrap, in order; the common package information follows 0.1 s later.
  const std::vector<std::string> bootstrap = {
      "CustomizedManager:setDidGetQianyi true", "PayManager:requestGetPayRecord",
      "PackageManager:requestHuiGuiInfo", "PackageManager:requestKuangHuanPackageInfo",
      "PackageManager:requestXianLiangPackageInfo", "PackageManager:requestXingYunPackageInfo",
      "PackageManager:requestGetPackageConditions", "BagManager:requestItemConfig 1001",
      "BagManager:requestBagInfo 1001", "BagManager:requestEquipInfo 1001",
      "ActivityManager:requestNewbieGiftInfo 1001", "ActivityManager:requestZhaoShangCardStatus",
      "ArenaManager:requestArenaLevelInfo", "FriendManager:requestFriendList", "FriendManager:requestFriendApplyList",
      "RankmatchManager:requestGetInfoCnofig", "RankarenaManager:requestRankArenaInfoConfig"};
  const auto at = linePositions(bootstrap);
  // Missing lines are counted separately because npos is the largest value: a missing last line
  // would still look sorted.
  EXPECT_EQ(std::count(at.begin(), at.end(), std::string::npos), 0);
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
  EXPECT_EQ(logText().find("PackageManager:requestCommonGetInfo"), std::string::npos);
  step(0.05f);
  EXPECT_EQ(logText().find("PackageManager:requestCommonGetInfo"), std::string::npos);
  // 0.05 + 0.06 = 0.11 s, just past the delay of 0.1 s.
  step(0.06f);
  EXPECT_NE(logText().find("PackageManager:requestCommonGetInfo"), std::string::npos);

  // The keepalive went out at once and goes every 5 s.
  const std::size_t keepalives = server->receivedNamed("keepalive").size();
  EXPECT_GE(keepalives, 1u);
  // 20 x 0.25 s is 5 s, one full interval, so exactly one more keepalive is due.
  for (int i = 0; i < 20; ++i) step(0.25f);
  EXPECT_EQ(server->receivedNamed("keepalive").size(), keepalives + 1);
}

TEST_F(LoginSession, ASecondRunLogsInWithTheStoredAccountAndNoFileShowsPasswordOrToken) {
  ASSERT_TRUE(login().quickLoginRegister().ok);
  ASSERT_TRUE(loggedIn());
  // Saves the local data before the restart; the server keeps running, so its request counts below
  // cover both runs.
  restartDevice();

  ASSERT_TRUE(login().quickLoginRegister().ok);
  ASSERT_TRUE(loggedIn());
  // Still the one registration of the first run: the second run took the stored account.
  EXPECT_EQ(sent(REQUEST_USER_REGISER).size(), 1u);
  ASSERT_EQ(sent(REQUEST_USER_LOGIN).size(), 1u);
  const pf::Table relogin = sent(REQUEST_USER_LOGIN)[0];
  EXPECT_EQ(relogin["uid"], kNewUid);
  EXPECT_EQ(relogin["password"], kNewPassword);
  EXPECT_EQ(relogin["uuid"], "mac_device-1");
  ASSERT_EQ(sent(REQUEST_CONNECT_ENTRY).size(), 2u);
  EXPECT_EQ(sent(REQUEST_CONNECT_ENTRY)[1]["token"], kNewToken);

  // The logs and every other file hold neither secret: the local data is enciphered.
  step(0.2f);
  const auto written = files();
  // Makes sure that a log file is among them; without it the loop below could pass while having
  // looked at no log.
  ASSERT_TRUE(std::any_of(written.begin(), written.end(), [](const auto& f) { return f.first.rfind("app_", 0) == 0; }));
  for (const auto& [name, bytes] : written) {
    EXPECT_EQ(bytes.find(kNewPassword), std::string::npos) << name;
    EXPECT_EQ(bytes.find(kNewToken), std::string::npos) << name;
  }
}

// The connection component of the controllers: a close while logged in sets the budget of 2 (when
// this one does), and every loss asks for one automatic reconnect.
class ReconnectingController {
 public:
  // Listens for both kinds of loss, a closed connection and a connect that failed. The handlers
  // hold a reference to the login manager and a pointer to this object, so the object must not
  // outlive the manager.
  ReconnectingController(LoginManager& login, bool setsBudget) {
    regMsg(this, [&login, setsBudget, this](const std::string&, const BusPayload& p) {
      // Goes by the flag in the event: a close that comes while not logged in leaves the budget as
      // it is, so failing attempts cannot refill it. The budget has to be set before the reconnect
      // is asked for.
      if (setsBudget && p.data.value("isLogin", false)) login.setMaxReconnectCount(2);
      results.push_back(login.autoLoginAgain());
    }, EVENT_SOCKET_CLOSE);
    regMsg(this, [&login, this](const std::string&, const BusPayload&) { results.push_back(login.autoLoginAgain()); },
           EVENT_SOCKET_CONNECT_FAIL);
  }
  // The bus would otherwise go on calling handlers that point to a destroyed object.
  ~ReconnectingController() { unregAllMsg(this); }
  // A refusal without a message means an attempt is already under way, so only one that states a
  // reason counts as giving up.
  bool gaveUp() const { return !results.empty() && !results.back().ok && !results.back().message.empty(); }
  long started() const {
    return std::count_if(results.begin(), results.end(), [](const SendResult& r) { return r.ok; });
  }

  // One answer for every loss heard, in the order they came.
  std::vector<SendResult> results;
};

TEST_F(LoginSession, AutomaticReconnectsStopAtTheBudget) {
  struct Case {
    bool setsBudget;
    long attempts;
    const char* reason;
  };
  // With a budget of 2, two reconnects start and the third request is refused as over the limit.
  // Without a budget the first request is already refused, as not being a reconnect at all.
  const Case cases[] = {{true, 2, "重连次数超出限制"}, {false, 0, "非重连逻辑"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    // Sets everything up again, since the case before left its server no longer listening.
    freshDevice();
    ASSERT_TRUE(login().quickLoginRegister().ok);
    ASSERT_TRUE(loggedIn());
    ReconnectingController controller(login(), c.setsBudget);
    // Stops listening before the client is dropped; the other way round, the first reconnect might
    // still be accepted.
    server->stopListening();
    server->closeClient();
    ASSERT_TRUE(stepUntil([&] { return controller.gaveUp(); }, 0.25f, 200));
    EXPECT_EQ(controller.started(), c.attempts);
    EXPECT_EQ(controller.results.back().message, c.reason);
    // Giving up clears the count, the budget and the timer, so a later loss starts from nothing.
    EXPECT_EQ(login().getReconnectCount(), 0);
    EXPECT_EQ(login().getMaxReconnectCount(), 0);
    EXPECT_FALSE(login().hasTimeoutHandle());
  }
}

TEST_F(LoginSession, AnAttemptThatNeverConnectsTimesOutOnceAfter15Seconds) {
  ASSERT_TRUE(login().quickLoginRegister().ok);
  ASSERT_TRUE(loggedIn());
  BusRecorder bus({EVENT_RECONNECT_TIMEOUT});
  // Nobody accepts connections from here on, so the attempt started below cannot end by
  // connecting.
  server->stopListening();
  login().closeConnect();
  EXPECT_FALSE(login().getIsLogin());
  EXPECT_TRUE(login().getIsLoginHTTP());
  // No controller is listening in this test, so the budget is given by hand; without one the
  // request would be refused.
  login().setMaxReconnectCount(2);
  EXPECT_TRUE(login().autoLoginAgain().ok);
  const double started = now();
  // A second request during the attempt is refused without a reason and not counted, which is why
  // the count below is 1 and not 2.
  const SendResult busy = login().autoLoginAgain();
  EXPECT_FALSE(busy.ok);
  EXPECT_EQ(busy.message, "");  // an attempt is under way
  EXPECT_EQ(login().getReconnectCount(), 1);
  while (now() - started < 14.75) step(0.25f);
  // Nothing has been published after 14.75 s, just short of the limit.
  EXPECT_TRUE(bus.events.empty());
  while (now() - started < 15.25) step(0.25f);
  // The one timeout falls between 14.75 s and 15.25 s, and it takes the count and the budget with
  // it.
  EXPECT_EQ(bus.events.size(), 1u);
  EXPECT_EQ(login().getReconnectCount(), 0);
  EXPECT_EQ(login().getMaxReconnectCount(), 0);
  while (now() - started < 32) step(0.5f);
  // By 32 s a second period of 15 s would have run out too, so the timer is shown not to repeat.
  EXPECT_EQ(bus.events.size(), 1u);
}

// The 15 s timeout waits only for an attempt without a socket. A gate that takes the connect at
// once (as the loopback one does) ends the attempt as it starts: nothing is counted or timed. A
// connect the channel's guard holds back a moment is counted and timed until it connects. Either
// way the healthy connection hears no timeout later.
TEST_F(LoginSession, OnlyAnAttemptWithoutASocketIsCountedAndTimed) {
  ASSERT_TRUE(login().quickLoginRegister().ok);
  ASSERT_TRUE(loggedIn());
  BusRecorder bus({EVENT_RECONNECT_TIMEOUT, EVENT_SOCKET_CLOSE, EVENT_SOCKET_CONNECT_FAIL});
  const struct {
    const char* what;
    bool connectsAtOnce;
    int counted;
  } cases[] = {{"the gate takes the connect at once", true, 0}, {"the guard holds the connect back", false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The guard lasts a second; without this wait it would also hold back the connect that is
    // meant to succeed at once.
    step(1.5f);  // past the connect guard of the last connect
    login().closeConnect();
    if (!c.connectsAtOnce) {
      // A connect a moment ago: the channel holds the next one back for a second.
      ASSERT_TRUE(gSocketClient().connect("127.0.0.1", server->tcpPort(), [] {}));
      // Takes that socket away again but not its effect on the guard, so the login's own attempt
      // now has to wait without a socket.
      gSocketClient().close(true);
    }
    login().setMaxReconnectCount(2);
    EXPECT_TRUE(login().autoLoginAgain().ok);
    EXPECT_EQ(gSocketClient().isConnected(), c.connectsAtOnce);
    EXPECT_EQ(login().getReconnectCount(), c.counted);
    EXPECT_EQ(login().hasTimeoutHandle(), !c.connectsAtOnce);
    // An attempt that connects at once has already spent its budget when the call returns; one
    // held back keeps its 2 until it connects.
    EXPECT_EQ(login().getMaxReconnectCount(), c.connectsAtOnce ? 0 : 2);
    ASSERT_TRUE(loggedIn());
    EXPECT_EQ(login().getReconnectCount(), 0);
    EXPECT_EQ(login().getMaxReconnectCount(), 0);
    EXPECT_FALSE(login().hasTimeoutHandle());
  }
  const double at = now();
  while (now() - at < 20) step(0.5f);
  // 20 s is longer than the timeout, so a timer left behind would have fired. That no close was
  // recorded also shows that closing from the client's side is not announced.
  EXPECT_TRUE(bus.events.empty());
  EXPECT_TRUE(login().getIsLogin());
  EXPECT_TRUE(gSocketClient().isConnected());
  // The first login and one for each case make three. The bare connect above had an empty callback
  // and sent no entry.
  EXPECT_EQ(server->receivedNamed(REQUEST_CONNECT_ENTRY).size(), 3u);
}

TEST_F(LoginSession, ACloseWhileTheSocketEntryIsHeldLogsInAgainOverHttp) {
  // The server receives the entry but leaves it unanswered, which keeps the client between
  // connecting and being logged in.
  server->setMode(REQUEST_CONNECT_ENTRY, LoopbackGameServer::Mode::Hold);
  ASSERT_TRUE(login().quickLoginRegister().ok);
  ASSERT_TRUE(stepUntil([&] { return server->receivedNamed(REQUEST_CONNECT_ENTRY).size() == 1; }, 0.25f, 400));
  EXPECT_TRUE(login().getConnectEntrying());
  server->closeClient();
  // Losing the socket at this stage leads back to the HTTP login with the stored account instead
  // of another try at the gate.
  ASSERT_TRUE(stepUntil([&] { return sent(REQUEST_USER_LOGIN).size() == 1; }, 0.25f, 400));
  EXPECT_FALSE(login().getConnectEntrying());
  EXPECT_EQ(sent(REQUEST_USER_LOGIN)[0]["uid"], kNewUid);
  EXPECT_EQ(sent(REQUEST_USER_LOGIN)[0]["password"], kNewPassword);
}

TEST_F(LoginSession, APasswordErrorOfTheQuickLoginRegistersAndKeepsTheRefusedAccountAside) {
  struct Case {
    bool quick;  // the quick login may register; switching the account may not
    std::size_t registrations;
    std::size_t failures;
  };
  // Both cases meet the same refusal; what differs is whether the login may answer it with a
  // registration.
  for (const Case& c : {Case{true, 1, 0}, Case{false, 0, 1}}) {
    SCOPED_TRACE(c.quick ? "quick login" : "switch account");
    freshDevice();
    // Stored with this device's own id, so the quick login uses the account instead of registering
    // straight away.
    storeAccount(77, "old-pw-5d1");
    if (!c.quick) {
      // Switching away from a connected account.
      ASSERT_TRUE(login().quickLoginRegister().ok);
      ASSERT_TRUE(loggedIn());
    }
    // Set after the switching case has connected, because that first login still needs the answer
    // 200.
    server->setAnswer(REQUEST_USER_LOGIN, {{"code", NetCode::USR::LOGIN_PASSWORD_ERROR}, {"errorMsg", "密码错误"}});
    BusRecorder bus({EVENT_HTTP_REQUEST_FAIL, "didResponseRegiser"});
    if (c.quick) {
      ASSERT_TRUE(login().quickLoginRegister().ok);
    } else {
      login().switchAccount(88, "guess");
    }
    ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }, 0.25f, 400));
    // One more second, so that a late registration or a second failure event would be counted.
    for (int i = 0; i < 4; ++i) step(0.25f);
    EXPECT_EQ(sent(REQUEST_USER_REGISER).size(), c.registrations);
    const auto names = bus.names();
    EXPECT_EQ(static_cast<std::size_t>(std::count(names.begin(), names.end(), EVENT_HTTP_REQUEST_FAIL)), c.failures);
    EXPECT_EQ(kNetworkErrorMsg, "密码错误");
    if (!c.quick) {
      const pf::Table failure = {{"code", NetCode::USR::LOGIN_PASSWORD_ERROR}, {"needDisconnect", false}};
      EXPECT_EQ(bus.events[0].second, failure);
      EXPECT_TRUE(login().getIsLogin());  // the current account stays connected
      EXPECT_EQ(VKData()[kUid], 77);
      EXPECT_FALSE(VKData().contains(kRefusedAccounts));
      // The rest concerns a refused account that was replaced, which does not happen when
      // switching.
      continue;
    }
    // The new account is stored; the refused one survives a restart, enciphered like the rest.
    EXPECT_EQ(VKData()[kUid], kNewUid);
    // The list is read back from disk after the restart, so it is shown to be saved and not just
    // held in memory.
    restartDevice();
    const pf::Table refused = pf::Table::array({{{"uid", 77}, {"password", "old-pw-5d1"}}});
    EXPECT_EQ(VKData()[kRefusedAccounts], refused);
    for (const auto& [name, bytes] : files()) EXPECT_EQ(bytes.find("old-pw-5d1"), std::string::npos) << name;
    // A later refusal of the new account keeps both.
    ASSERT_TRUE(login().quickLoginRegister().ok);
    // The server still refuses logins, so account 1001 is now refused as well and a second
    // registration follows. The list is checked as soon as that request is out, so the refused
    // account must have been put aside before it.
    ASSERT_TRUE(stepUntil([&] { return sent(REQUEST_USER_REGISER).size() == 2; }, 0.25f, 400));
    ASSERT_EQ(VKData()[kRefusedAccounts].size(), 2u);
    EXPECT_EQ(VKData()[kRefusedAccounts][1], (pf::Table{{"uid", kNewUid}, {"password", kNewPassword}}));
  }
}

TEST_F(LoginSession, FailingAnswersStoreNothingAndSayWhetherToDisconnect) {
  struct Case {
    const char* name;
    bool registration;
    pf::Table answer;
    bool needDisconnect;
    bool forceOut;
  };
  // Two kinds of failure, for a login and for a registration: a code that bars the player, and a
  // 200 whose answer lacks the gate. A failed registration asks for a disconnect, a failed login
  // does not.
  const Case cases[] = {
      {"login answered 200 without a gate", false, {{"code", 200}, {"token", "t"}}, false, false},
      {"barred login", false, {{"code", NetCode::USR::FORCE_OUT}}, false, true},
      {"barred registration", true, {{"code", NetCode::USR::FORCE_OUT}, {"errorMsg", "封号"}}, true, true},
      {"registration answered 200 without a gate", true, {{"code", 200}}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshDevice();
    server->setAnswer(c.registration ? REQUEST_USER_REGISER : REQUEST_USER_LOGIN, c.answer);
    BusRecorder bus({EVENT_HTTP_REQUEST_FAIL, "didResponseLogin", "didResponseRegiser"});
    // A copy, not a reference, so that it still shows the state before the request.
    const pf::Table fresh = VKData();
    if (c.registration) {
      ASSERT_TRUE(login().requestRegister().ok);
    } else {
      login().switchAccount(88, "pw");
    }
    ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }, 0.25f, 400));
    // The failure is the single event: no response event goes out beside it, even when the code
    // was 200.
    ASSERT_EQ(bus.names(), std::vector<std::string>{EVENT_HTTP_REQUEST_FAIL});
    EXPECT_EQ(bus.events[0].second, (pf::Table{{"code", c.answer["code"]}, {"needDisconnect", c.needDisconnect}}));
    for (const char* key : {kUid, kPassword, kToken, kIp, kPort}) {
      // The null default treats a key missing on both sides as equal, and one that was newly
      // stored as a difference.
      EXPECT_EQ(VKData().value(key, pf::Table()), fresh.value(key, pf::Table())) << key;
    }
    // The mark that the player is barred is set in spite of the failure, but just for the
    // FORCE_OUT code.
    EXPECT_EQ(VKData().value(kIsForceOut, false), c.forceOut);
    EXPECT_FALSE(login().getIsLogining());
    EXPECT_FALSE(login().getIsLoginHTTP());
  }
}

// A uid the client cannot hold as the int its data requests carry is refused at the login with a
// line: nothing is stored, no socket entry is made, no request asks for another player's records
// (4294968297 cut to an int is player 1001's uid).
TEST_F(LoginSession, AUidTheClientCannotHoldIsRefusedAtLogin) {
  struct Case {
    const char* name;
    bool registration;
    pf::Table uid;
    const char* logged;
  };
  // 4294968297 - 4294967296 = 1001, so cutting it to 32 bits would give another player's uid.
  // 2147483648 is the first value past the largest int, and a missing uid is logged as null.
  const Case cases[] = {
      {"registration, past 2^32", true, std::int64_t{4294968297}, "the uid 4294968297 is refused"},
      {"registration, past 2^31", true, std::int64_t{2147483648}, "the uid 2147483648 is refused"},
      {"registration, negative", true, -5, "the uid -5 is refused"},
      {"registration, zero", true, 0, "the uid 0 is refused"},
      {"registration, none", true, nullptr, "the uid null is refused"},
      {"login, past 2^32", false, std::int64_t{4294968297}, "the uid 4294968297 is refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshDevice();
    pf::Table answer = accountAnswer(200);
    if (c.uid.is_null()) answer.erase("uid");
    else answer["uid"] = c.uid;
    // The answer is complete and has the code 200, so the uid is the one thing that can make it
    // fail.
    server->setAnswer(c.registration ? REQUEST_USER_REGISER : REQUEST_USER_LOGIN, answer);
    BusRecorder bus({EVENT_HTTP_REQUEST_FAIL, "didResponseLogin", "didResponseRegiser"});
    const pf::Table fresh = VKData();
    if (c.registration) {
      ASSERT_TRUE(login().requestRegister().ok);
    } else {
      login().switchAccount(c.uid.get<std::int64_t>(), "pw");
    }
    ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }, 0.25f, 400));
    // Half a second more, in which a socket entry or a data request would show up if the refused
    // account were used after all.
    step(0.5f);
    ASSERT_EQ(bus.names(), std::vector<std::string>{EVENT_HTTP_REQUEST_FAIL});
    EXPECT_EQ(bus.events[0].second["needDisconnect"], c.registration);
    for (const char* key : {kUid, kPassword, kToken, kIp, kPort}) {
      EXPECT_EQ(VKData().value(key, pf::Table()), fresh.value(key, pf::Table())) << key;
    }
    EXPECT_FALSE(login().getIsLoginHTTP());
    EXPECT_FALSE(login().getIsLogining());
    EXPECT_TRUE(sent(REQUEST_CONNECT_ENTRY).empty());
    EXPECT_TRUE(sent(REQUEST_USER_SELF_INFO).empty());
    EXPECT_TRUE(server->receivedNamed("backpack_get_info").empty());
    // The refusal is logged as an error with the uid as it was received, before any cutting.
    EXPECT_NE(logText().find(std::string("ERROR LoginManager: ") + c.logged), std::string::npos) << logText();
  }
}

TEST_F(LoginSession, ALoginAsAnotherUidClearsTheUserCacheFirst) {
  struct Case {
    std::int64_t uid;
    bool cleared;
  };
  // The stored account is 77: 88 is another player and 77 the same one logging in again.
  for (const Case& c : {Case{88, true}, Case{77, false}}) {
    SCOPED_TRACE(c.uid);
    freshDevice();
    storeAccount(77, "pw-77");
    // Stands for the data kept for a player; whether it is still there tells if the cache was
    // cleared.
    VKData()["kIsGuidedSecondWeekSign"] = true;
    server->setAnswer(REQUEST_USER_LOGIN, accountAnswer(200));
    login().switchAccount(c.uid, "pw-new");
    ASSERT_TRUE(loggedIn());
    // The answer names uid 1001 and its own password, yet the account that was asked for is
    // stored: for a login the client keeps the uid and password it sent.
    EXPECT_EQ(VKData()[kUid], c.uid);
    EXPECT_EQ(VKData()[kPassword], "pw-new");
    EXPECT_EQ(VKData()["kIsGuidedSecondWeekSign"], !c.cleared);
    EXPECT_EQ(logText().find("LoginManager:clearUserCache") != std::string::npos, c.cleared);
  }
}

TEST_F(LoginSession, ARegistrationClearsTheUserCacheOnlyForANewAccount) {
  struct Case {
    int code;
    bool newAccount;  // its cache is cleared and its password is the server's first one
  };
  // Both codes lead to a finished login with the uid from the answer. They differ in whether the
  // account is new to the server.
  for (const Case& c : {Case{NetCode::OK, true}, Case{NetCode::USR::ALREADY_REGISTER, false}}) {
    SCOPED_TRACE(c.code);
    freshDevice();
    VKData()["kIsGuidedSecondWeekSign"] = true;
    server->setAnswer(REQUEST_USER_REGISER, accountAnswer(c.code));
    ASSERT_TRUE(login().quickLoginRegister().ok);
    ASSERT_TRUE(loggedIn());
    EXPECT_EQ(VKData()[kUid], kNewUid);
    EXPECT_EQ(VKData()["kIsGuidedSecondWeekSign"], !c.newAccount);
    // The mark is false for a new account and true for one that was already registered.
    EXPECT_EQ(VKData()[kOriginalPwd], !c.newAccount);
  }
}

TEST_F(LoginSession, TheDeviceIdSentAndWhetherTheDeviceCountsAsRegistered) {
  const std::string openUdid = "39test_111111111";
  struct Case {
    const char* native;
    std::string sent;
  };
  // An empty id, qymj_null and cmpay_ are replaced by one prefix and the open id. Ids that begin
  // with qymj010005_ get the other prefix, whatever follows. Any other id goes out unchanged.
  const Case cases[] = {
      {"qymj_null", "qymj010005_" + openUdid}, {"", "qymj010005_" + openUdid},
      {"cmpay_", "qymj010005_" + openUdid},    {"qymj010005_0", "qymj20151130_" + openUdid},
      {"qymj010005_", "qymj20151130_" + openUdid}, {"mac_7f3e", "mac_7f3e"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.native);
    freshDevice();
    bridge->uuid = c.native;
    ASSERT_TRUE(login().quickLoginRegister().ok);
    ASSERT_TRUE(stepUntil([&] { return sent(REQUEST_USER_REGISER).size() == 1; }, 0.25f, 400));
    EXPECT_EQ(sent(REQUEST_USER_REGISER)[0]["uuid"], c.sent);
  }

  // A stored account of another device id registers again; of this one it logs in.
  for (const char* stored : {"mac_other", "mac_device-1"}) {
    SCOPED_TRACE(stored);
    freshDevice();
    storeAccount(77, "pw");
    // Overwrites the device id that storeAccount has just written, so it has to come after that
    // call.
    VKData()[kUuid] = stored;
    ASSERT_TRUE(login().quickLoginRegister().ok);
    ASSERT_TRUE(stepUntil([&] { return server->received().size() == 1; }, 0.25f, 400));
    // The first request is enough to tell: it is a registration when the stored id differs from
    // the device's, a login when they match.
    EXPECT_EQ(server->received()[0].name, std::string(stored) == "mac_other" ? "usr_register" : "usr_login");
  }
}

TEST_F(LoginSession, AChannelThatMustLogInFirstWithholdsTheDeviceId) {
  // Registration: no uuid goes out. A stored uid alone then counts as registered.
  for (bool stored : {false, true}) {
    SCOPED_TRACE(stored ? "stored account" : "new device");
    freshDevice();
    setValue(kDebugAuthTypeList, pf::Table::array({3}));
    // Checks that the setting took effect; otherwise the cases below would test an ordinary
    // channel.
    ASSERT_TRUE(gMgr().getAuthorizeManager()->getNeedAuthorize());
    if (stored) {
      storeAccount(77, "pw");
      // With an ordinary channel this foreign id leads to a registration, as the test above shows.
      // Here it is not compared, so the stored uid decides and a login goes out.
      VKData()[kUuid] = "mac_other";
    }
    ASSERT_TRUE(login().quickLoginRegister().ok);
    ASSERT_TRUE(stepUntil([&] { return server->received().size() == 1; }, 0.25f, 400));
    EXPECT_EQ(server->received()[0].name, stored ? "usr_login" : "usr_register");
    EXPECT_FALSE(server->received()[0].record.contains("uuid"));
  }
}

TEST_F(LoginSession, ClosingTheConnectionKeepsTheHttpLoginSoTheNextLoginGoesStraightToTheGate) {
  ASSERT_TRUE(login().quickLoginRegister().ok);
  ASSERT_TRUE(loggedIn());
  BusRecorder bus({EVENT_SOCKET_CLOSE});
  login().closeConnect();
  EXPECT_FALSE(login().getIsLogin());
  EXPECT_TRUE(login().getIsLoginHTTP());
  // Closing on purpose publishes no close event, so a controller listening for losses would not
  // start a reconnect.
  EXPECT_TRUE(bus.events.empty());
  // 5 x 0.25 s is 1.25 s, longer than the one second the guard holds connects back.
  for (int i = 0; i < 5; ++i) step(0.25f);  // past the socket's connect guard
  EXPECT_TRUE(login().loginAgain(false));
  ASSERT_TRUE(loggedIn());
  EXPECT_EQ(sent(REQUEST_USER_REGISER).size(), 1u);
  EXPECT_TRUE(sent(REQUEST_USER_LOGIN).empty());
  // The second entry went out without another HTTP request, using the gate and token that were
  // already stored.
  EXPECT_EQ(sent(REQUEST_CONNECT_ENTRY).size(), 2u);
}

TEST_F(LoginSession, TwoGateConnectsWithinASecondRetryTheSecondAfter1point1Seconds) {
  ASSERT_TRUE(login().quickLoginRegister().ok);
  ASSERT_TRUE(loggedIn());
  // Two seconds, so that the guard left by the login does not refuse the first connect below as
  // well.
  for (int i = 0; i < 8; ++i) step(0.25f);
  const std::string ip = "127.0.0.1";
  EXPECT_TRUE(login().connectGateServer_(ip, server->tcpPort()));
  // Returns true although the channel refuses it, so a caller cannot tell from the result that the
  // connect is still to come.
  EXPECT_TRUE(login().connectGateServer_(ip, server->tcpPort()));  // refused by the channel, retried
  const double at = now();
  // The third entry is the retry, after those of the login and of the first connect. Steps of 0.1
  // s keep the measured wait close to the real one.
  ASSERT_TRUE(stepUntil([&] { return sent(REQUEST_CONNECT_ENTRY).size() == 3; }, 0.1f, 400));
  // The small allowance is for rounding in the sum of the steps.
  EXPECT_GE(now() - at, 1.1 - 1e-6);
}

TEST_F(LoginSession, DaysSinceRegistrationCountOnTheGameDay) {
  EXPECT_EQ(login().getRegisterTime(), std::nullopt);
  // Without a stored registration time the count is 1 and not 0, so callers get a usable day even
  // before the first login.
  EXPECT_EQ(login().getDaysOfRegisterAfter(), 1);
  // 2024-03-07 00:00 in UTC+8, then the clock one day and one second later.
  VKData()[kAkRegisterTime] = 1709740800;
  // 86400 s is one day, so the clock stands one second into the next game day and the count goes
  // to 2.
  VKTime::SynTime(1709740800 + 86401);
  EXPECT_EQ(login().getDaysOfRegisterAfter(), 2);
  // One hour after registration is still the first day, which counts as 1.
  VKTime::SynTime(1709740800 + 3600);
  EXPECT_EQ(login().getDaysOfRegisterAfter(), 1);
}

}  // namespace
}  // namespace mj
