#include "services/utils/OnlineParamManager.h"

#include <gtest/gtest.h>

#include "services/configs/UmengConfig.h"
#include "services/launcher/AppToLaunch.h"
#include "services/network/BuildConfig.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "platform/net/HttpService.h"
#include "ServicesFixture.h"
#include "support/hall/LoopbackHttpServer.h"
#include "support/PollUntil.h"
#include "services/utils/Log.h"

namespace mj {
namespace {

// A phone of sales channel `channel` running app version `versionCode`, whose package carries the
// values of `packaged`.
class PhoneBridge : public AppMiddleManager {
 public:
  int channel = 1;
  int versionCode = 20501;
  std::map<std::string, std::string> packaged;

  int device_getChannelId() override { return channel; }
  int device_getVersionCode() override { return versionCode; }
  std::string config_getStringForKey(const std::string& key, const std::string& defaultValue) override {
    auto it = packaged.find(key);
    return it == packaged.end() ? defaultValue : it->second;
  }
};

// The launcher's side as far as the parameters go: what its own request left, and its store.
class LauncherWithParams : public LaunchSide {
 public:
  std::optional<LaunchParams> fetched;
  pf::Table store = pf::Table::object();
  void sendLaunchMsg(const std::string&, const pf::Table&) override {}
  void requestVersion(bool) override {}
  pf::Table getValueForKey(const std::string& key) override { return store.value(key, pf::Table()); }
  void setValueForKey(const std::string& key, const pf::Table& value) override { store[key] = value; }
  std::optional<LaunchParams> getParams() override { return fetched; }
  void saveParams(std::int64_t time, const pf::Table&) override { store[kLuanchOnlineTime] = time; }
};

class OnlineParams : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    auto owned = std::make_unique<PhoneBridge>();
    phone = owned.get();
    setAppMiddleMgr(std::move(owned));
    bindLaunchSide(launcher);
    useParamServer("127.0.0.1", server.port());
    gMgr().getUserDefaultManager();
  }
  void TearDown() override {
    pf::HttpService::reset();
    resetBuildConfig();
    bindLaunchSide(nullptr);
    ServicesFixture::TearDown();
  }

  static void useParamServer(const std::string& host, int port) {
    buildConfig().OnlineParamHost = host;
    buildConfig().OnlineParamPort = port;
  }

  // A manager holding `params` as if an earlier answer had brought them.
  OnlineParamManager& holding(const pf::Table& params) {
    manager.initGameState();
    manager.saveParams(100, params);
    return manager;
  }

  // Serves the parameter server's answer and lets the exchange finish.
  void answerWith(int status, const std::string& body) {
    server.setHandler([status, body](testsupport::LoopbackHttpServer& s, testsupport::LoopbackHttpServer::Exchange& e) {
      s.answer(e.id, status, body, "application/json");
    });
    testsupport::pollUntil([] { return pf::HttpService::getInstance().activeCount() == 0; },
                           [this] {
                             server.poll();
                             pf::HttpService::getInstance().poll();
                           });
  }

  std::optional<pf::Table> storedState() {
    return GameState::create(StateFileConfig::kDataXXTEAKey(), path(kOnlineConfigFileName),
                             StateFileConfig::kDataSecretKey())
        ->load();
  }

  PhoneBridge* phone = nullptr;
  std::shared_ptr<LauncherWithParams> launcher = std::make_shared<LauncherWithParams>();
  testsupport::LoopbackHttpServer server;
  OnlineParamManager manager;
};

TEST_F(OnlineParams, ChannelListsPickTheValueOfThisChannel) {
  auto& params = holding({{"a", {{"0", "A"}}}, {"b", {{"1,2", "B"}}}, {"c", {{"-1,1,2", "C"}}}});
  EXPECT_EQ(params.getValue("a"), "A");
  EXPECT_EQ(params.getValue("b"), "B");
  EXPECT_EQ(params.getValue("c"), "null") << "channel 1 is excluded and there is no \"0\" member";
  EXPECT_EQ(params.getValue("absent"), "null");
}

TEST_F(OnlineParams, ChannelRuleOverEntries) {
  struct Case {
    pf::Table entry;
    int channel;
    std::optional<std::string> expected;
  };
  const std::vector<Case> cases = {
      {{{"0", "all"}, {"3", "three"}}, 3, "three"},  // a list naming the channel beats "0"
      {{{"0", "all"}, {"3", "three"}}, 4, "all"},
      {{{"-1", "none"}}, 1, std::nullopt},
      {{{"-1,2", "not two"}}, 2, std::nullopt},
      {{{"-1,2", "not two"}}, 5, "not two"},
      {{{"12", "x"}}, 1, std::nullopt},  // exact items: 1 is not 12
      {{{"1, 2", "x"}}, 2, std::nullopt},  // no trimming
      {{{"0", 7}}, 1, "7"},
      {{{"0", pf::Table::array({1})}}, 1, std::nullopt},  // not a plain value: absent
      {"not a map", 1, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OnlineParamManager::getValueWithChannelId(c.entry, c.channel), c.expected) << c.entry.dump();
  }
}

TEST_F(OnlineParams, ListRule) {
  struct Case {
    std::optional<std::string> list;
    const char* item;
    bool expected;
  };
  const std::vector<Case> cases = {
      {std::nullopt, "1", false}, {"", "1", false},      {"0", "1", true},        {"-1", "1", false},
      {"1,2", "2", true},         {"1,2", "3", false},   {"-1,1,2", "1", false},  {"-1,1,2", "3", true},
      {"20501,20502", "20501", true}, {"-1,20501", "20502", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OnlineParamManager::isContainValue(c.list, c.item), c.expected) << c.list.value_or("none") << " " << c.item;
  }
}

TEST_F(OnlineParams, SwitchesFollowTheVersionCodeList) {
  // kConfigSingleOpen defaults to on, kConfigMjOpen to off; the package carries nothing.
  struct Case {
    pf::Table entry;
    bool expectedDefaultOn;
    bool expectedDefaultOff;
  };
  const std::vector<Case> cases = {
      {{{"0", "0"}}, true, true},
      {{{"0", "20501,20502"}}, true, true},
      {{{"0", "-1,20501,20502"}}, false, false},
      {{{"1,2", "0"}}, true, true},
      {{{"1,2", "20501,20502"}}, true, true},
      {{{"1,2", "-1,20501,20502"}}, false, false},
      {{{"0", "-1"}}, false, false},  // off even when the default is on
      {{{"0", "20400"}}, false, false},
      // Channel 1 excluded: the package's value, then the built-in default.
      {{{"-1,1,2", "0"}}, true, false},
      {{{"-1,1,2", "20501,20502"}}, true, false},
      {{{"-1,1,2", "-1,20501,20502"}}, true, false},
      {{{"0", "null"}}, true, false},  // the text "null" counts as absent
  };
  for (const auto& c : cases) {
    auto& params = holding({{kConfigSingleOpen, c.entry}, {kConfigMjOpen, c.entry}});
    EXPECT_EQ(params.getBoolValueWithVersionCode(kConfigSingleOpen), c.expectedDefaultOn) << c.entry.dump();
    EXPECT_EQ(params.getBoolValueWithVersionCode(kConfigMjOpen), c.expectedDefaultOff) << c.entry.dump();
  }
}

TEST_F(OnlineParams, PrecedenceTestValueThenFetchedThenPackageThenDefault) {
  auto& params = holding({{kConfigPayMinRmb, {{"0", "10"}}}, {kConfigShareOpenWX, {{"0", "true"}}}});
  phone->packaged = {{kConfigPayQuickMinRmb, "8"}, {kConfigPayMinRmb, "99"}, {kConfigShareOpenQQ, "1"}};
  EXPECT_EQ(params.getNormalValue(kConfigPayMinRmb), "10") << "fetched before packaged";
  EXPECT_EQ(params.getNormalValue(kConfigPayQuickMinRmb), "8") << "packaged before default";
  EXPECT_EQ(params.getNormalValue(kConfigPayRmbFormat), "%.2f元") << "the built-in default";
  EXPECT_EQ(params.getNormalValue(kConfigPayOpen), true) << "a default that is not text comes back as it is";
  EXPECT_TRUE(params.getBoolValue(kConfigShareOpenWX));
  EXPECT_TRUE(params.getBoolValue(kConfigShareOpenQQ));
  EXPECT_FALSE(params.getBoolValue(kConfigShareOpenQC)) << "default off";
  EXPECT_TRUE(params.getBoolValueWithVersionCode(kConfigShareOpenQQ)) << "packaged value as a truth value";

  // Developer builds: a switched-on test value answers first.
  setValue(kTestConfig, {{kConfigPayMinRmb, "1"}, {kConfigShareOpenQC, "t"}, {kConfigSingleOpen, "no"}});
  EXPECT_EQ(params.getNormalValue(kConfigPayMinRmb), "10") << "test values are off until switched on";
  setValue(kOpenTestConfig, true);
  if constexpr (!kIsRelease) {
    EXPECT_EQ(params.getNormalValue(kConfigPayMinRmb), "1");
    EXPECT_TRUE(params.getBoolValue(kConfigShareOpenQC));
    EXPECT_FALSE(params.getBoolValueWithVersionCode(kConfigSingleOpen));
  }
}

TEST_F(OnlineParams, NewParametersDropEveryCachedAnswer) {
  auto& params = holding({{"x", {{"0", "old"}}}, {kConfigGuideOpen, {{"0", "0"}}}});
  EXPECT_EQ(params.getNormalValue("x"), "old");
  EXPECT_TRUE(params.getBoolValueWithVersionCode(kConfigGuideOpen));
  params.saveParams(200, {{"x", {{"0", "new"}}}, {kConfigGuideOpen, {{"0", "-1"}}}});
  EXPECT_EQ(params.getNormalValue("x"), "new");
  EXPECT_FALSE(params.getBoolValueWithVersionCode(kConfigGuideOpen));
  EXPECT_EQ(launcher->store[kLuanchOnlineTime], 200) << "the launcher asks for changes since this time";
}

TEST_F(OnlineParams, BoolWithString) {
  struct Case {
    pf::Table value;
    bool expected;
  };
  const std::vector<Case> cases = {{"true", true}, {"t", true},      {"True", true}, {"T", true},
                                   {"TRUE", true}, {"1", true},      {1, true},      {true, true},
                                   {"yes", false}, {"false", false}, {0, false},     {nullptr, false},
                                   {2, false},     {"", false}};
  for (const auto& c : cases) EXPECT_EQ(OnlineParamManager::boolWithString(c.value), c.expected) << c.value.dump();
}

TEST_F(OnlineParams, AnAnswerWithCode200AndATimeIsTakenAndStored) {
  manager.initGameState();
  std::vector<Heard>& heard = listen("e_response_online_config");
  EXPECT_TRUE(manager.requestOnlineConfig(0));
  answerWith(200, R"({"code":200,"time":1234,"params":{"x":{"0":"X"}}})");
  ASSERT_EQ(server.exchanges().size(), 1u);
  const auto& request = server.exchanges()[0];
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.path, "/client_parameter");
  EXPECT_EQ(request.query.at("type"), "2");
  EXPECT_EQ(request.query.at("time"), "0");
  EXPECT_EQ(request.headers.at("content-type"), "Content-Type=application/x-www-form-urlencoded");
  EXPECT_EQ(manager.getNormalValue("x"), "X");
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].data["code"], 200);
  EXPECT_EQ(launcher->store[kLuanchOnlineTime], 1234);
  advance(0.2);
  auto stored = storedState();
  ASSERT_TRUE(stored);
  EXPECT_EQ((*stored)["time"], 1234);
  EXPECT_EQ((*stored)["params"]["x"]["0"], "X");
}

TEST_F(OnlineParams, AnyOtherAnswerKeepsTheStoredParameters) {
  struct Case {
    int status;
    const char* body;
  };
  const std::vector<Case> cases = {
      {200, R"({"code":201,"time":99})"},
      {200, R"({"code":200})"},
      {200, R"({"code":200,"time":"soon","params":{}})"},
      {200, R"({"code":200,"time":99,"params":["x"]})"},
      {200, R"({"code":200,"time":99,"params":{"x":{"0")"},
      {200, "[1,2]"},
      {500, R"({"code":200,"time":99,"params":{}})"},
  };
  for (const auto& c : cases) {
    auto& params = holding({{"x", {{"0", "kept"}}}});
    manager.requestOnlineConfig(100);
    answerWith(c.status, c.body);
    EXPECT_EQ(params.getNormalValue("x"), "kept") << c.body;
    EXPECT_EQ(params.getParamMap()["x"]["0"], "kept") << c.body;
  }
  pf::HttpService::reset();
  useParamServer("127.0.0.1", 1);  // nobody listens: no answer at all
  manager.requestOnlineConfig(100);
  testsupport::pollUntil([] { return pf::HttpService::getInstance().activeCount() == 0; },
                         [] { pf::HttpService::getInstance().poll(); });
  EXPECT_EQ(manager.getNormalValue("x"), "kept");
}

// A large answer is logged as its start and its size, whether it is taken or refused.
TEST_F(OnlineParams, LargeAnswersAreLoggedCut) {
  const std::string big(4 << 20, 'v');
  struct Case {
    const char* name;
    std::string body;
    const char* taken;  // the value of "x" after the answer
  };
  const Case cases[] = {
      {"taken", R"({"code":200,"time":1234,"params":{"x":{"0":"new"},"big":")" + big + R"("}})", "new"},
      {"refused", R"({"code":200,"time":1234,"params":{"x":{"0":"new"},"big":")" + big, "kept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log::reset();
    testsupport::TempDir logDir;
    Log::load().setUserDataPathProvider([&] { return logDir.str(); });
    auto& params = holding({{"x", {{"0", "kept"}}}});
    manager.requestOnlineConfig(100);
    answerWith(200, c.body);
    EXPECT_EQ(params.getNormalValue("x"), c.taken);
    if (::mj::Log* open = ::mj::Log::get()) open->flush();  // the buffered lines, on disk
    const std::string log = readFile(Log::get()->getFilePath());
    Log::reset();
    EXPECT_NE(log.find("...(" + std::to_string(c.body.size()) + " bytes)"), std::string::npos);
    EXPECT_LT(log.size(), std::size_t{64} << 10);
  }
}

// The parameter server is a server setting like the other hosts; an empty or missing host means
// there is none, and then nothing at all is asked.
TEST_F(OnlineParams, TheParameterServerComesFromTheServerSettingsAndNoneMeansNoRequest) {
  struct Case {
    const char* what;
    std::optional<std::string> host;
    bool asked;
  };
  const Case cases[] = {{"the loopback host", "127.0.0.1", true}, {"an empty host", "", false}, {"no host", {}, false}};
  for (const auto& c : cases) {
    pf::Table settings = {{"loginHttpIp1", "a.example"}, {"loginHttpIp2", "b.example"}, {"resourceHttpIp", "r.example"},
                          {"signSalt", "0123456789abcdef0123456789abcdef"}, {"onlineParamPort", server.port()}};
    if (c.host) settings["onlineParamHost"] = *c.host;
    ASSERT_TRUE(buildConfig().load(settings)) << c.what;
    const std::size_t before = server.exchanges().size();
    manager.initGameState();
    EXPECT_EQ(manager.requestOnlineConfig(7), c.asked) << c.what;
    if (c.asked) answerWith(200, R"({"code":201,"time":7})");
    for (int i = 0; i < 10; ++i) server.poll();
    ASSERT_EQ(server.exchanges().size(), before + (c.asked ? 1 : 0)) << c.what;
    EXPECT_EQ(pf::HttpService::getInstance().activeCount(), 0u) << c.what;
    if (c.asked) {
      EXPECT_EQ(server.exchanges().back().path, "/client_parameter");
    }
  }
}

TEST_F(OnlineParams, StartTakesTheLaunchersNewerParametersOrAsksTheServer) {
  // A stored answer of time 300 from an earlier run.
  holding({{"x", {{"0", "stored"}}}}).saveParams(300, {{"x", {{"0", "stored"}}}});
  advance(0.2);

  launcher->fetched = LaunchParams{{{"x", {{"0", "launcher"}}}}, 300};
  OnlineParamManager& started = *gMgr().getOnlineParamManager();
  EXPECT_EQ(gParamsManager(), &started);
  EXPECT_EQ(started.getNormalValue("x"), "launcher");
  EXPECT_EQ(pf::HttpService::getInstance().activeCount(), 0u) << "no request of its own";
  advance(0.2);

  gMgr().clearManager(kOnlineParamManagerPath);
  launcher->fetched = LaunchParams{{{"x", {{"0", "older"}}}}, 299};
  OnlineParamManager& again = *gMgr().getOnlineParamManager();
  EXPECT_EQ(again.getNormalValue("x"), "launcher") << "the stored parameters answer until new ones arrive";
  answerWith(200, R"({"code":201,"time":300})");
  ASSERT_EQ(server.exchanges().size(), 1u);
  EXPECT_EQ(server.exchanges()[0].query.at("time"), "300");
}

}  // namespace
}  // namespace mj
