// The single-play table run as the client runs it: the scene, its controller and the real seat
// driver on the virtual clock.
#include "app/controllers/GameSingleController.h"

#include <gtest/gtest.h>

#include "app/ManagerRegistry.h"
#include "app/configs/HandConfig.h"
#include "app/models/seat/ai/AiFixture.h"
#include "platform/files/FileUtils.h"
#include "support/ResourcePaths.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/models/gameSingle/GameSingleManager.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/SceneFixture.h"
#include "app/uikit/AlertRootLayer.h"
#include "app/utils/MsgManager.h"
#include "app/views/game/table/DaZhongSeatLayer.h"
#include "app/views/game/table/GameRootLayerBase.h"
#include "support/Screenshot.h"

namespace mj {
namespace {

// Brings each test to an open single-play table before any round starts. Tests then call
// startRound and act through the controller or the message bus, while step and settle move the
// virtual clock.
class GameSingleControllerTest : public fixture::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    testsupport::useSourceResources();
    aitest::AiTablesScope::begin();
    auto& files = pf::FileUtils::getInstance();
    // The empty entry adds the source root itself.
    for (const char* folder : {"", "res/", "res/texture/", "res/equip/"}) {
      files.addSearchPath(std::string(MJ_SOURCE_DIR "/") + folder, true);
    }
    // Reloaded after the folders are added, so that the tables are read through them.
    for (DataTableHolder* t : {&HandConfig(), &AdornConfig(), &CardBackgroundConfig()}) t->reload();
    gMgr().getSeatManager()->initPublishListener();
    gMgr().getUserManager()->setBean(40000);
    // The room is entered in the manager before the scene opens, and with the balance already set.
    // Any result but 0 ends the set-up here.
    ASSERT_EQ(single().enterRoomWithId(102, 1023, false), 0);
    enter("GameSingleScene");
    settle();
    // Checked by name first, because the reference cast in screen() throws for any other
    // controller.
    ASSERT_EQ(screen().getClassName(), "GameSingleController");
  }
  void TearDown() override {
    aitest::AiTablesScope::end();
    SceneFixture::TearDown();
  }
  static GameSingleManager& single() { return *gMgr().getGameSingleManager(); }
  static GameSingleController& screen() {
    return dynamic_cast<GameSingleController&>(*runningScene().getController());
  }
  static GameRootLayerBase& root() { return *screen().getTableRootLayer(); }
  // A round started as the room's start button starts it, dealt and drawn.
  static void startRound() {
    // A failed ASSERT ends only this helper, not the test that called it.
    ASSERT_TRUE(single().startGame());
    settle();
    ASSERT_FALSE(root().getIsDealing());
  }
};

TEST_F(GameSingleControllerTest, AStartedRoundIsDealtOntoTheFourSides) {
  startRound();
  const auto seatLayer = std::dynamic_pointer_cast<DaZhongSeatLayer>(root().getSeatLayer());
  ASSERT_NE(seatLayer, nullptr);
  for (int direction : {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex}) {
    const auto side = seatLayer->getPlayerCardsNode(direction);
    // Without this check two null pointers would pass the comparison below as equal.
    ASSERT_NE(side->getData(), nullptr) << direction;
    EXPECT_EQ(side->getData(), single().getSeatData()->getPlayerCardsDataWithDirection(direction));
  }
  testsupport::screenshot("table_single_dealt");
}

TEST_F(GameSingleControllerTest, BackWhilePlayingAsksBeforeLeaving) {
  startRound();
  screen().backOnClicked();
  // The single-play question must be the one shown; the general leave question has its own id and
  // must stay away.
  EXPECT_NE(screen().getAlertRootLayer()->getAlertLayerWithId(AlertId::kSingleForceExit), nullptr);
  EXPECT_EQ(screen().getAlertRootLayer()->getAlertLayerWithId(AlertId::kForceExit), nullptr);
}

TEST_F(GameSingleControllerTest, ALastActionFollowedAtOnceByTheEndShowsAfterTheEndAndDrawsNothing) {
  startRound();
  // Taken after the deal, so that only reloads caused by the two messages count.
  const int before = root().getImmediateReloadCount();
  // Both messages go out with no step between them, so the work the action put off is still
  // waiting when the end arrives.
  sendMsg(EVENT_PUBLISH_LAST_ACTION);
  sendMsg(EVENT_SEAT_END);
  EXPECT_TRUE(root().getIsSettling()) << "the end runs first";
  // A short step gives the put-off action its turn while the end is still settling; it must not
  // redraw the table.
  step(0.005f);
  EXPECT_EQ(root().getImmediateReloadCount(), before);
  settle();
  // The end's own reload draws the final state once; the action's reload is dropped.
  EXPECT_EQ(root().getImmediateReloadCount(), before + 1);
}

}  // namespace
}  // namespace mj
