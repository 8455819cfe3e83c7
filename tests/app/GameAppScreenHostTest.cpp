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

namespace mj {
namespace {

constexpr int kOwn = 1000001, kRobot = 11;

// The robots' decisions at a table while the home screen shows, with the developer switches set.
class AiDeveloperToastTest : public fixture::SceneFixture {
 protected:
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
    const std::vector<std::vector<int>> hands = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 24, 25, 34, 34},
                                                 {19, 19, 27, 14, 15, 16, 17, 28, 28, 29, 29, 30, 30, 31},
                                                 {10, 10, 18, 18, 20, 21, 22, 32, 32, 33, 33, 31, 31},
                                                 {23, 23, 11, 12, 13, 26, 26, 11, 12, 13, 28, 29, 30}};
    pf::Table players = pf::Table::array(), cards = pf::Table::array();
    for (std::size_t i = 0; i < uids.size(); ++i) {
      players.push_back({{"uid", uids[i]}, {"isRobot", i > 0}, {"position", i + 1}});
      cards.push_back({{"uid", uids[i]}, {"isRobot", i > 0}, {"ready", true}, {"position", i + 1}, {"handList", hands[i]}});
    }
    pf::Table last = {{"uid", kRobot}, {"action", MjAction::kDraw}, {"cards", {31}}, {"number", 10}};
    return SeatVariantRegistry::createSeatData(
        kGuoBiaoDaZhongGame, {{"bid", kOwn}, {"status", 2}, {"gameId", 99}, {"room", {{"hall", 202}, {"room", 1}}},
                              {"players", players}, {"playerCards", cards}, {"lastAction", last}});
  }
  std::vector<std::string> toasts() {
    step(0.016f);
    return testsupport::toastTexts(*app_->getController());
  }
};

TEST_F(AiDeveloperToastTest, DiscardsAndDrawsShowTheSeatTheLevelAndTheBandWhileSwitchedOn) {
  const auto r = round();
  const auto hand = r->getPlayerCardsDataWithUid(kRobot);
  const std::string seat = hand->getFromName();
  const AiDataPtr good = AiData::create(KParamsData::create(pf::Table{{"aiLevel", 2}, {"bestDrawWeight", 1}}));
  ASSERT_NE(good->getDiscardCardData(*r, *hand), nullptr);
  ASSERT_NE(good->getDrawCardData(*r, *hand), nullptr);
  EXPECT_TRUE(toasts().empty()) << "the switches are off";

  VKData()[kShowDiscardLevelToast] = true;
  VKData()[kShowDrawLevelToast] = true;
  good->getDiscardCardData(*r, *hand);
  good->getDrawCardData(*r, *hand);
  AiData::create(nullptr)->getDrawCardData(*r, *hand);
  EXPECT_EQ(toasts(), (std::vector<std::string>{seat + " 较好 出牌", seat + " 较好 摸[极好牌]", seat + " 普通 摸[随机牌]"}));
}

// The screens the lower layers reach through the application object, bound as after start-up.
class GameAppScreenHostTest : public fixture::SceneFixture {};

TEST_F(GameAppScreenHostTest, ToastsGoToTheCurrentControllerForTheirTimeOrTheToastLayersOwn) {
  struct Controller : ControllerBase {
    std::vector<std::pair<std::string, double>> toasts;
    void addToast(const std::string& text, double seconds) override { toasts.emplace_back(text, seconds); }
  };
  auto controller = ControllerBase::create<Controller>();
  ASSERT_EQ(app_->getController(), controller);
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
  step(0.016f);
  step(0.016f);
  const auto* scene = running<AuthorizeScene>();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->getMode(), 0);
}

}  // namespace
}  // namespace mj
