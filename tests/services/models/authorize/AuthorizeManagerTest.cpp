/*
 * Drives the authorize manager down two roads: the native one, where a fake channel SDK gives the
 * answers, and the simulated one, where values in VKData supply the types, delays and outcomes. A
 * test picks the road through the SDK's platform or the local debug switch, then makes its
 * requests and moves the clock with advance(). Results come back as game events whose table holds
 * code, msg and authorizeType, so a listener has to be in place before the clock reaches the
 * delivery. The tests compare that table, its time and the manager's flags, which should change
 * together.
 */
#include "services/models/authorize/AuthorizeManager.h"

#include <gtest/gtest.h>

#include "services/configs/UmengConfig.h"
#include "services/utils/AppMiddleManagerCallbacks.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/ServicesFixture.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/Utils.h"

namespace mj {
namespace {

// The native layer of a phone build with a channel SDK: it answers what the test sets and keeps
// what the game asked of it.
class ChannelSdk : public AppMiddleManager {
 public:
  int getPlatform() override { return platform; }
  std::vector<int> app_authorizeTypeList() override { return types; }
  bool app_isAuthorizeLoginSuccess() override { return loginSuccess; }
  void app_authorizeLoginWithType(int type) override { loginsAsked.push_back(type); }
  bool app_authorizeDidEnterScene(int type) override {
    entriesAsked.push_back(type);
    // The answer is true on every call, so a false from the manager in native mode could only be
    // its own doing.
    return true;
  }

  // Android is the starting value, so a test that calls neither simulate() nor sets the debug
  // switch runs on the native road.
  int platform = kPlatformAndroid;
  std::vector<int> types;
  bool loginSuccess = false;
  std::vector<int> loginsAsked, entriesAsked;
};

class ChannelAuthorization : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    auto sdk = std::make_unique<ChannelSdk>();
    // The raw pointer is taken before the move, because the unique_ptr is empty afterwards. It
    // stays usable only while this SDK is the installed one, and a second SetUp() replaces both
    // together.
    sdk_ = sdk.get();
    setAppMiddleMgr(std::move(sdk));
    gMgr().getUserDefaultManager();
  }

  // The desktop build, where the channel SDK is simulated from the local settings.
  void simulate(pf::Table types, double initTime = 0, double loginTime = 0) {
    // This changes the SDK installed at the moment, so it has to follow restart(), which installs
    // a new one that starts as Android again. The types may be a string, a number or an array, and
    // the times are in seconds.
    sdk_->platform = kPlatformDesktop;
    VKData()[kDebugAuthTypeList] = std::move(types);
    VKData()[kDebugAuthInitTime] = initTime;
    VKData()[kDebugAuthLoginTime] = loginTime;
  }

  // Guest login on or off through the developer's test parameters.
  void setGuestLogin(bool on) {
    gMgr().getOnlineParamManager();
    VKData()[kOpenTestConfig] = true;
    VKData()[kTestConfig] = {{kConfigAuthorizeYoukeOpen, on}};
  }

  // A new run on the same device.
  void restart() {
    // Events heard in earlier cases are dropped, so a check for exactly one event counts the
    // present run alone. Listeners are registered again after a restart.
    heard_.clear();
    SetUp();
  }

  // The registry is asked on each call instead of a pointer being kept in the fixture, so after
  // restart() a test gets the manager of the new run.
  static std::shared_ptr<AuthorizeManager> manager() { return gMgr().getAuthorizeManager(); }

  static pf::Table result(int code, const std::string& msg, int type) {
    return {{"code", code}, {"msg", msg}, {"authorizeType", type}};
  }

  ChannelSdk* sdk_ = nullptr;
};

TEST_F(ChannelAuthorization, OfferedTypesFollowTheGuestSwitch) {
  if (kIsRelease) GTEST_SKIP() << "the guest switch is set through developer test parameters";
  struct Case {
    std::vector<int> native;
    bool guestOn;
    std::vector<int> types;
    bool needAuthorize;
  };
  // With the switch off, one guest entry is taken out, the first: {0, 3, 0} becomes {3, 0}.
  // Authorization is needed as soon as a type other than 0 is left, so {0} and the empty list need
  // none.
  const std::vector<Case> cases = {
      {{3, 0}, false, {3}, true},     {{3, 0}, true, {3, 0}, true}, {{0}, true, {0}, false},
      {{0}, false, {}, false},        {{0, 3, 0}, false, {3, 0}, true}, {{}, true, {}, false},
  };
  for (const Case& c : cases) {
    // The cases share one run, so the manager has to work out its list from the present switch and
    // SDK answer on each call; a list kept from the first call would fail the second case.
    setGuestLogin(c.guestOn);
    sdk_->types = c.native;
    EXPECT_EQ(manager()->getYoukeOpen(), c.guestOn);
    EXPECT_EQ(manager()->getAuthorizeTypeList(), c.types) << c.native.size() << c.guestOn;
    EXPECT_EQ(manager()->getNeedAuthorize(), c.needAuthorize) << c.native.size() << c.guestOn;
  }
}

TEST_F(ChannelAuthorization, SimulationIsOnOnTheDesktopOrByTheLocalSwitch) {
  struct Case {
    int platform;
    pf::Table debugSwitch;
    bool simulated;
  };
  // The desktop is simulated even with the switch set to false, while a phone needs it set to
  // true. A null switch counts as off.
  const std::vector<Case> cases = {
      {kPlatformDesktop, false, true}, {kPlatformAndroid, false, false}, {kPlatformIos, nullptr, false},
      {kPlatformAndroid, true, true},  {kPlatformIos, true, true},
  };
  // The two roads offer different types, 7 from the SDK and 3 from the local settings, so the list
  // itself shows which one was taken.
  sdk_->types = {7};
  VKData()[kDebugAuthTypeList] = "3";
  for (const Case& c : cases) {
    sdk_->platform = c.platform;
    VKData()[kDebugAuthOpen] = c.debugSwitch;
    EXPECT_EQ(manager()->isOpenDebug(), c.simulated) << c.platform << c.debugSwitch;
    EXPECT_EQ(manager()->getAuthorizeTypeList(), std::vector<int>{c.simulated ? 3 : 7}) << c.platform;
  }
}

TEST_F(ChannelAuthorization, SimulatedTypesSkipWhatIsNoNumber) {
  // Text is split at commas and spaces around a number are ignored; array entries may be numbers
  // or numeric text. A bare number is a list of one, and an object gives no types.
  const std::vector<std::pair<pf::Table, std::vector<int>>> cases = {
      {"3", {3}},          {"3,x,0", {3, 0}},        {" 4 , 5", {4, 5}}, {"", {}},
      {pf::Table::array({4, "5", "y", nullptr}), {4, 5}}, {6, {6}}, {pf::Table::object(), {}},
  };
  for (const auto& [stored, types] : cases) {
    simulate(stored);
    EXPECT_EQ(manager()->getAuthorizeTypeList(), types) << stored;
  }
  // A missing key differs from a stored value without numbers: the empty object above gave no
  // types, while the missing key brings in the built-in list.
  VKData().erase(kDebugAuthTypeList);
  EXPECT_EQ(manager()->getAuthorizeTypeList(), std::vector<int>{0}) << "the built-in list offers the guest alone";
  EXPECT_FALSE(manager()->getNeedAuthorize());
}

TEST_F(ChannelAuthorization, LastSuccessfulTypeMustStillBeOffered) {
  sdk_->types = {3, 4, 0};
  // The types change under this one manager, so the stored type is checked against the present
  // offer when it is read, not when it is set.
  const auto authorize = manager();
  authorize->setLastSuccessType(4);
  EXPECT_EQ(VKData()[kAuthorizeType], 4);
  EXPECT_EQ(authorize->getLastSuccessType(), 4);
  sdk_->types = {3, 0};
  EXPECT_EQ(authorize->getLastSuccessType(), 0) << "a type the channel dropped gives the built-in default";
  // The offer now lacks 0, yet 0 is still the answer once the stored type is cleared: the default
  // is not itself checked against the offer.
  sdk_->types = {3, 4};
  authorize->setLastSuccessType(std::nullopt);
  EXPECT_FALSE(VKData().contains(kAuthorizeType));
  EXPECT_EQ(authorize->getLastSuccessType(), 0);
}

TEST_F(ChannelAuthorization, SimulatedChannelLoginFinishesAfterItsTime) {
  simulate("3", 0, 2);
  auto& finished = listen("e_auth_finished");
  const auto authorize = manager();
  // The half second lets the init with no delay finish and moves the login request to 0.5 s. The
  // result is then due at 0.5 + 2 + 0.05 = 2.55 s.
  advance(0.5);
  ASSERT_TRUE(authorize->getInitSuccess());
  EXPECT_FALSE(authorize->getLoginSuccess());

  authorize->authorizeLoginWithType(3);
  EXPECT_TRUE(authorize->getLogining());
  EXPECT_TRUE(authorize->getWaitLogin());
  advance(2.0);
  EXPECT_TRUE(finished.empty()) << "the result takes the native road, 0.05 s after the login";
  advance(0.1);
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0].data, result(200, "登录成功", 3));
  // The tolerance is smaller than the 0.05 s of the delivery, so a result handed over directly at
  // 2.5 s would fail here.
  EXPECT_NEAR(finished[0].at, 2.55, 0.02);
  EXPECT_TRUE(authorize->getLoginSuccess());
  EXPECT_FALSE(authorize->getLogining());
  EXPECT_FALSE(authorize->getWaitLogin());
}

TEST_F(ChannelAuthorization, SimulatedOutcomes) {
  struct Case {
    const char* what;
    bool initSucceeds, loginSucceeds;
    pf::Table finished;
    bool loginSuccess;
    double after;  // seconds from the request: init 1 s, login 2 s, delivery 0.05 s
  };
  // When the init fails the login never starts, so only the repeated init and the delivery count:
  // 1 + 0.05 = 1.05 s. A failed login still takes its full 2 s.
  const std::vector<Case> cases = {
      {"both succeed", true, true, result(200, "登录成功", 5), true, 2.05},
      {"login fails", true, false, result(500, "登录失败", 5), false, 2.05},
      {"init fails", false, true, result(500, "初始化失败", 5), false, 1.05},
  };
  for (const Case& c : cases) {
    restart();
    simulate("5", 1, 2);
    VKData()[kDebugAuthInitSuccess] = c.initSucceeds;
    VKData()[kDebugAuthLoginSuccess] = c.loginSucceeds;
    auto& finished = listen("e_auth_finished");
    const auto authorize = manager();
    // The init runs without being asked for and takes 1 s, so at 1.5 s its outcome is known. The
    // stored outcomes have to be set before this step.
    advance(1.5);
    EXPECT_EQ(authorize->getInitSuccess(), c.initSucceeds) << c.what;
    EXPECT_TRUE(finished.empty()) << c.what << ": nothing waited for the init";

    // A failed init is tried again for the login that now waits.
    authorize->authorizeLoginWithType(5);
    // After a good init the login starts at once and no init is running; after a failed one the
    // request itself starts the init again.
    EXPECT_EQ(authorize->getIniting(), !c.initSucceeds) << c.what;
    advance(3.5);
    ASSERT_EQ(finished.size(), 1u) << c.what;
    EXPECT_EQ(finished[0].data, c.finished) << c.what;
    EXPECT_NEAR(finished[0].at, 1.5 + c.after, 0.02) << c.what;
    EXPECT_EQ(authorize->getLoginSuccess(), c.loginSuccess) << c.what;
  }
}

TEST_F(ChannelAuthorization, ALoginAskedDuringTheInitRunsOnceTheInitSucceeds) {
  simulate("3", 1, 2);
  auto& finished = listen("e_auth_finished");
  const auto authorize = manager();
  // Both requests arrive while the init is still running, and they end in one login and one event.
  // The time adds up from the start: 1 s init, 2 s login and 0.05 s delivery make 3.05 s.
  authorize->authorizeLoginWithType(3);
  authorize->authorizeLoginWithType(3);
  EXPECT_TRUE(authorize->getIniting());
  advance(4);
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0].data, result(200, "登录成功", 3));
  EXPECT_NEAR(finished[0].at, 3.05, 0.02);
}

TEST_F(ChannelAuthorization, AutomaticLoginOnEnteringTheScreen) {
  struct Case {
    const char* what;
    pf::Table types;
    int given;
    bool started;
    int loggedInAs;
  };
  // A given type of 0 means none was chosen. The manager then logs in by itself only if a single
  // channel type remains after the guest is left out, since with 3 and 4 it could not tell which
  // to take.
  const std::vector<Case> cases = {
      {"one channel type, none given", "3", 0, true, 3},
      {"two channel types, none given", "3,4", 0, false, 0},
      {"two channel types, one given", "3,4", 4, true, 4},
      {"the guest does not count", "0,3", 0, true, 3},
  };
  for (const Case& c : cases) {
    restart();
    simulate(c.types);
    auto& finished = listen("e_auth_finished");
    const auto authorize = manager();
    EXPECT_EQ(authorize->authorizeDidEnterScene(c.given), c.started) << c.what;
    // The second call is refused in the same run even when the first one started nothing.
    EXPECT_FALSE(authorize->authorizeDidEnterScene(c.given)) << c.what << ": once a run";
    advance(0.5);
    ASSERT_EQ(finished.size(), c.started ? 1u : 0u) << c.what;
    if (c.started) {
      EXPECT_EQ(finished[0].data, result(200, "登录成功", c.loggedInAs)) << c.what;
    }
  }
}

TEST_F(ChannelAuthorization, NativeResultsSetTheStatesAndGoOnUnderTheGameNames) {
  struct Case {
    std::string text;
    const char* gameEvent;
    bool loginSuccess;
  };
  const std::vector<Case> cases = {
      {"app.authorizeFinished|200|登录成功|3", "e_auth_finished", true},
      {"app.authorizeFinished|201|取消登录|3", "e_auth_finished", false},
      {"app.authorizeFinished|500|登录失败|3", "e_auth_finished", false},
      {"app.authorizeSwitchAccountFinished|200|切换成功|3", "e_auth_switch_account_finished", true},
      {"app.authorizeSwitchAccountFinished|201|取消切换|3", "e_auth_switch_account_finished", false},
      {"app.authorizeExit|200|退出|3", "e_auth_exit", false},
  };
  simulate("3");
  const auto authorize = manager();
  // The simulated init has to be over before the loop, or its late success could overwrite the
  // false that each case sets below.
  advance(0.1);
  for (const Case& c : cases) {
    // The login flag starts at the opposite of what is expected, so a result that leaves it
    // untouched fails the case. The init flag starts false and turns true only with a successful
    // login or switch; an exit with code 200 leaves it false.
    authorize->setLoginSuccess(!c.loginSuccess);
    authorize->setInitSuccess(false);
    auto& heard = listen(c.gameEvent);
    heard.clear();
    Event_callBack(c.text);
    advance(0.1);
    const std::vector<std::string> fields = Utils::split(c.text, '|');
    ASSERT_EQ(heard.size(), 1u) << c.text;
    EXPECT_EQ(heard[0].data, result(std::stoi(fields[1]), fields[2], 3)) << c.text;
    EXPECT_EQ(authorize->getLoginSuccess(), c.loginSuccess) << c.text;
    EXPECT_EQ(authorize->getInitSuccess(), c.loginSuccess) << c.text;
    // Several cases listen for the same game event. Without this removal the listener of an
    // earlier case would still be there and the check for one event could fail.
    unregAllMsg(this);
  }
}

TEST_F(ChannelAuthorization, NativeModeLeavesTheChannelToTheNativeLayer) {
  sdk_->types = {3};
  sdk_->loginSuccess = true;
  const auto authorize = manager();
  // The manager's own flag is set against the SDK's answer, to show that the native road does not
  // read it.
  authorize->setLoginSuccess(false);
  EXPECT_TRUE(authorize->getLoginSuccess()) << "the native layer answers";
  authorize->authorizeLoginWithType(3);
  EXPECT_TRUE(authorize->authorizeDidEnterScene(0));
  EXPECT_TRUE(authorize->authorizeDidEnterScene(0)) << "the native layer decides every time";
  EXPECT_EQ(sdk_->loginsAsked, std::vector<int>{3});
  // The 0 is passed on as given, although 3 is the only type offered: choosing a type is left to
  // the native layer here.
  EXPECT_EQ(sdk_->entriesAsked, (std::vector<int>{0, 0}));
  EXPECT_FALSE(authorize->showLogin());
}

TEST_F(ChannelAuthorization, SimulatedLoginScreenNeedsAChannelType) {
  simulate("3");
  EXPECT_TRUE(manager()->showLogin());
  simulate("0");
  EXPECT_FALSE(manager()->showLogin());
}

}  // namespace
}  // namespace mj
