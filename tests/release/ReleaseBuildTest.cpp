// A release build carries none of the developer tools: no class of theirs is linked, no developer
// layer in any scene, no test scene, no view of the "test." names, and the debug keys steer nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/AppRulesHost.h"
#include "rules/mahjongLogic/MjHostValues.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "services/configs/IdConfig.h"
#include "services/network/proto/Proto.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "table/seat/SeatManager.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/scenes/SceneFixture.h"
#include "support/ResourcePaths.h"
#include "support/SourceTree.h"
#include "ui/scenes/SceneRegistry.h"
#include "ui/uikit/ViewRegistry.h"

namespace mj {
namespace {

static_assert(kIsRelease, "this runner belongs to the release build");

class ReleaseBuildTest : public fixture::SceneFixture {};

// Every class and struct the developer tools' headers declare at namespace level.
std::set<std::string> toolClasses() {
  namespace fs = std::filesystem;
  const std::regex declaration(R"re((?:class|struct)\s+(\w+)\b[^;]*)re");
  std::set<std::string> classes;
  for (const auto& entry : fs::directory_iterator(MJ_SOURCE_DIR + "/src/devtools")) {
    if (entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path());
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
      if (std::regex_match(line, match, declaration)) classes.insert(match[1].str());
    }
  }
  return classes;
}

// The demangled names of the symbols this runner defines, one a line.
std::string ownSymbols() {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::unique_ptr<FILE, int (*)(FILE*)> nm(popen(("nm -C --defined-only '" + self + "'").c_str(), "r"), pclose);
  std::string symbols;
  if (!nm) return symbols;
  char buffer[4096];
  for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, nm.get())) > 0;) symbols.append(buffer, read);
  return symbols;
}

// A class is linked when one of its members, its virtual table or its type information is.
bool links(const std::string& symbols, const std::string& name) {
  const std::string qualified = "mj::" + name;
  return symbols.find(qualified + "::") != std::string::npos ||
         symbols.find(" for " + qualified + "\n") != std::string::npos;
}

TEST(ReleaseBuildLinkTest, NoClassOfTheDeveloperToolsIsLinked) {
  const std::set<std::string> classes = toolClasses();
  ASSERT_GT(classes.size(), 80u) << "the scan found the tools' headers";
  ASSERT_TRUE(classes.count("TestRootLayer") && classes.count("TestScene") && classes.count("TestKeyRow"));
  const std::string symbols = ownSymbols();
  ASSERT_TRUE(links(symbols, "ControllerBase")) << "the scan reads the runner's own symbols";
  std::vector<std::string> linked;
  for (const std::string& name : classes) {
    if (links(symbols, name)) linked.push_back(name);
  }
  EXPECT_EQ(linked, std::vector<std::string>{}) << "developer tool classes in the release runner";
}

TEST_F(ReleaseBuildTest, NoSceneHasADeveloperLayer) {
  EXPECT_FALSE(SceneRegistry::getInstance().hasScene("TestScene")) << "no test scene";
  for (const char* scene : {"StoreScene", "HomeScene", "LoginScene"}) {
    enter(scene);
    settle();
    auto controller = app_->getController();
    ASSERT_NE(controller, nullptr) << scene;
    EXPECT_EQ(controller->getTestRootLayer(), nullptr) << scene;
    EXPECT_FALSE(controller->getAlertRootLayer()->isExistsAlert()) << scene << ": no test menu";
  }
}

TEST_F(ReleaseBuildTest, TheDeveloperViewNamesMakeNothing) {
  for (const char* name : {"TestRootLayer", "test.TestEnterNode", "test.TestMenuLayer", "test.TestUserVKDataValueLayer",
                           "test.TestDealCardVKDataValue", "test.TestConfigLayer", "test.TestClearDataLayer",
                           "test.TestHandLayer", "test.TestHandCardLayer", "test.TestCardNode", "test.TestTopOutCardsNode",
                           "test.TestChangeIPLayer", "test.TestServerChangeLayer", "test.TestProtocalSocketLayer",
                           "test.TestMiddleDeviceLayer", "test.TestPushLayer",
                           "test.TestCalulateGuoBiaoPointLayer", "test.TestPlayerCardsNode",
                           "test.TestDealCardClientDaZhongLayer", "test.TestDealRandomLayer", "test.TestGameLayer",
                           "test.TestAiKLayer", "test.TestChangeChatFactor"}) {
    pf::NodePtr view;
    try {
      view = ViewRegistry::createView(name);
    } catch (const std::exception&) {
    }
    EXPECT_EQ(view, nullptr) << name;
  }
}

// The developer test messages cannot even be encoded: their schemas are not loaded.
TEST_F(ReleaseBuildTest, TheDeveloperTestMessagesAreNotInTheSocketSchema) {
  testsupport::useSourceResources();  // the schemas are read from the package's res/
  const Proto& proto = getProto();
  for (const char* name : {"package_test_system_time", "package_clear", "package_test_zhuanyun", "test_deal_card"}) {
    EXPECT_EQ(proto.socket_c2s->findProtocol(name), nullptr) << name;
  }
}

// The banker, the fixed start hands and the forced pattern stay as play makes them.
TEST_F(ReleaseBuildTest, StoredDebugKeysChangeNoLocalGame) {
  testsupport::useSourceResources();  // the room catalogue names the game room's rules and stake
  VKData()[kDebugBankerIndex] = 2;
  VKData()["debugDealCardsOpen"] = true;
  VKData()["debugDealCards0"] = "1 1 1 2 2 2 3 3 3 28 28 28 34";
  VKData()[kTestGuoBiaoWinPoint] = 12;
  VKData()["debugFlowOpen"] = true;
  const pf::Table players = {{{"uid", 77}, {"gold", 5000}}, {{"uid", -1001}, {"isRobot", true}},
                             {{"uid", -1002}, {"isRobot", true}}, {{"uid", -1003}, {"isRobot", true}}};
  const pf::Table gameRoom = {{"room", {{"hall", 102}, {"room", 1021}, {"gameType", kGuoBiaoDaZhongGame}}},
                              {"players", players}};
  auto seats = gMgr().getSeatManager();
  std::set<int> bankers;
  int fixedHands = 0;
  for (int i = 0; i < 40; ++i) {
    const pf::Table table = seats->createSingleGame(77, gameRoom);
    bankers.insert(table["bid"].get<int>());
    std::multiset<int> hand;
    for (const pf::Table& id : table["playerCards"][0]["handList"]) hand.insert(id.get<int>());
    fixedHands += hand == std::multiset<int>{1, 1, 1, 2, 2, 2, 3, 3, 3, 28, 28, 28, 34};
  }
  EXPECT_GT(bankers.size(), 1u) << "the banker stays random";
  EXPECT_EQ(fixedHands, 0);
  AppRulesHost::bind();
  EXPECT_EQ(MjHostValues::get().getTestWinPoint(), 0);
}

TEST_F(ReleaseBuildTest, AStoredOpenHandsKeyIsClearedAtStart) {
  VKData()[kMingGard] = true;
  gMgr().clearManager(kSeatManagerPath);
  gMgr().getSeatManager();
  EXPECT_EQ(VKData()[kMingGard], false);
}

}  // namespace
}  // namespace mj
