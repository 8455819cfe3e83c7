/*
 * Runs the screen requests of the lower layers against a client with a running scene: the robots'
 * decision toasts, plain toasts with and without a time, and the login that opens the
 * authorization screen. The robot test builds a round from fixed hands, asks AiData for discards
 * and draws, and reads the toasts from the current controller a frame later. The developer
 * switches live in VKData and are consulted at each decision, so an AiData made earlier follows
 * them too.
 */
#include "app/GameAppScreenHost.h"

#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/models/authorize/AuthorizeManager.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/ScreenContents.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatVariantRegistry.h"
#include "table/ai/AiData.h"
#include "table/ai/AiKParamsManager.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "ui/scenes/AuthorizeScene.h"
#include "ui/scenes/SceneFixture.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKData.h"
#include "support/ResourcePaths.h"
#include "support/HandNotation.h"

namespace mj {
namespace {

using testsupport::ids;

constexpr int kOwn = 1000001, kRobot = 11;

// The robots' decisions at a table while the home screen shows, with the developer switches set.
class AiDeveloperToastTest : public fixture::SceneFixture {
 protected:
  // The parameter manager is reset once the source resources are in use, so nothing kept from an
  // earlier test decides here. The home scene is entered last and settled, which gives the toasts
  // a controller to land on.
  void SetUp() override {
    SceneFixture::SetUp();
    testsupport::useSourceResources();
    AiKParamsManager::reset();
    VKData()[kUid] = kOwn;
    enter("HomeScene");
    settle();
  }
  void TearDown() override {
    AiKParamsManager::reset();
    SceneFixture::TearDown();
  }
  // The robot on the own seat's right has drawn and must discard.
  static std::shared_ptr<SeatData> round() {
    const std::vector<int> uids = {kOwn, kRobot, 12, 13};
    // Only the second hand has 14 tiles, the others 13: that robot already holds its drawn tile,
    // which agrees with the last action below naming its draw.
    const std::vector<std::vector<int>> hands = {ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 6t 7t B B"),
                                                 ids("1t 1t 9t 5s 6s 7s 8s E E S S W W N"),
                                                 ids("1s 1s 9s 9s 2t 3t 4t Z Z F F N N"),
                                                 ids("5t 5t 2s 3s 4s 8t 8t 2s 3s 4s E S W")};
    pf::Table players = pf::Table::array(), cards = pf::Table::array();
    // Index 0 is the own seat and the only one that is not a robot. Positions count from 1, and
    // both lists must give a uid the same position.
    for (std::size_t i = 0; i < uids.size(); ++i) {
      players.push_back({{"uid", uids[i]}, {"isRobot", i > 0}, {"position", i + 1}});
      cards.push_back({{"uid", uids[i]}, {"isRobot", i > 0}, {"ready", true}, {"position", i + 1}, {"handList", hands[i]}});
    }
    pf::Table last = {{"uid", kRobot}, {"action", MjAction::kDraw}, {"cards", {31}}, {"number", 10}};
    return SeatVariantRegistry::createSeatData(
        kGuoBiaoDaZhongGame, {{"bid", kOwn}, {"status", 2}, {"gameId", 99}, {"room", {{"hall", 202}, {"room", 2021}}},
                              {"players", players}, {"playerCards", cards}, {"lastAction", last}});
  }
  // The toasts are read after one frame, so that those raised by the decisions are on the
  // controller by then.
  std::vector<std::string> toasts() {
    step(0.016f);
    return testsupport::toastTexts(*app_->getController());
  }
};

TEST_F(AiDeveloperToastTest, DiscardsAndDrawsShowTheSeatTheLevelAndTheBandWhileSwitchedOn) {
  const auto r = round();
  const auto hand = r->getPlayerCardsDataWithUid(kRobot);
  const std::string seat = hand->getFromName();
  // Level 2 appears in the toasts as 较好, and with bestDrawWeight as the one weight given, the draw
  // falls in the band 极好牌.
  const AiDataPtr good = AiData::create(KParamsData::create(pf::Table{{"aiLevel", 2}, {"bestDrawWeight", 1}}));
  ASSERT_NE(good->getDiscardCardData(*r, *hand), nullptr);
  ASSERT_NE(good->getDrawCardData(*r, *hand), nullptr);
  EXPECT_TRUE(toasts().empty()) << "the switches are off";

  VKData()[kShowDiscardLevelToast] = true;
  VKData()[kShowDrawLevelToast] = true;
  good->getDiscardCardData(*r, *hand);
  good->getDrawCardData(*r, *hand);
  // Without parameters the robot still draws, at the ordinary level 普通 and with a random tile,
  // 随机牌.
  AiData::create(nullptr)->getDrawCardData(*r, *hand);
  EXPECT_EQ(toasts(), (std::vector<std::string>{seat + " 较好 出牌", seat + " 较好 摸[极好牌]", seat + " 普通 摸[随机牌]"}));
}

// The screens the lower layers reach through the application object, bound as after start-up.
class GameAppScreenHostTest : public fixture::SceneFixture {};

TEST_F(GameAppScreenHostTest, ToastsGoToTheCurrentControllerForTheirTimeOrTheToastLayersOwn) {
  // Creating this controller makes it the current one, which the assertion below confirms before
  // the toasts are sent.
  struct Controller : ControllerBase {
    std::vector<std::pair<std::string, double>> toasts;
    void addToast(const std::string& text, double seconds) override { toasts.emplace_back(text, seconds); }
  };
  auto controller = ControllerBase::create<Controller>();
  ASSERT_EQ(app_->getController(), controller);
  // A toast without a time reaches the controller with 1.0 second, while the 4 seconds of the next
  // one are passed on unchanged.
  ScreenHost::get().addToast("聊天", std::nullopt);
  ScreenHost::get().addToast("摸牌", 4);
  EXPECT_EQ(controller->toasts, (std::vector<std::pair<std::string, double>>{{"聊天", 1.0}, {"摸牌", 4.0}}));
}

TEST_F(GameAppScreenHostTest, TheSimulatedChannelLoginOpensTheAuthorizationScreenAtOnce) {
  testsupport::useSourceResources();  // the authorization screen talks to the server
  enter("HomeScene");
  gMgr().getUserDefaultManager();  // the simulated channel is read from the local settings
  VKData()[kDebugAuthTypeList] = "3";  // the desktop simulates a channel that must log in
  ASSERT_TRUE(gMgr().getAuthorizeManager()->showLogin());
  // Two frames of 16 ms must be enough for the scene to be running; a switch that took half a
  // second would fail here.
  step(0.016f);
  step(0.016f);
  const auto* scene = running<AuthorizeScene>();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->getMode(), 0);
}

}  // namespace
}  // namespace mj
