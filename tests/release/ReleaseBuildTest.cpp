// A release build carries none of the developer tools: no developer layer in any scene, no view of
// the "test." names, and the debug keys steer nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>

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
#include "ui/uikit/ViewRegistry.h"

namespace mj {
namespace {

static_assert(kIsRelease, "this runner belongs to the release build");

class ReleaseBuildTest : public fixture::SceneFixture {};

TEST_F(ReleaseBuildTest, NoSceneHasADeveloperLayer) {
  for (const char* scene : {"TestScene", "StoreScene", "HomeScene", "LoginScene"}) {
    enter(scene);
    settle();
    auto controller = app_->getController();
    ASSERT_NE(controller, nullptr) << scene;
    EXPECT_EQ(controller->getTestRootLayer(), nullptr) << scene;
    EXPECT_FALSE(controller->getAlertRootLayer()->isExistsAlert()) << scene << ": no test menu";
  }
}

TEST_F(ReleaseBuildTest, TheDeveloperViewNamesMakeNothing) {
  for (const char* name : {"test.TestEnterNode", "test.TestMenuLayer", "test.TestUserVKDataValueLayer",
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
  VKData()[kDebugBankerIndex] = 2;
  VKData()["debugDealCardsOpen"] = true;
  VKData()["debugDealCards0"] = "1 1 1 2 2 2 3 3 3 28 28 28 34";
  VKData()[kTestGuoBiaoWinPoint] = 12;
  VKData()["debugFlowOpen"] = true;
  const pf::Table players = {{{"uid", 77}, {"gold", 5000}}, {{"uid", -1001}, {"isRobot", true}},
                             {{"uid", -1002}, {"isRobot", true}}, {{"uid", -1003}, {"isRobot", true}}};
  const pf::Table gameRoom = {{"room", {{"hall", 102}, {"room", 1}, {"gameType", kGuoBiaoDaZhongGame}}},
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
