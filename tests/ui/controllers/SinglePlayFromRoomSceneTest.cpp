// Single play as a player reaches it, with no server: the room scene with the shown single halls,
// a hall card, a room card, the table dealt against the room's robots, and back to the room scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/IdConfig.h"
#include "ui/controllers/GameSingleController.h"
#include "ui/controllers/RoomController.h"
#include "table/games/gameSingle/GameSingleManager.h"
#include "services/models/hall/HallManager.h"
#include "table/seat/SeatData.h"
#include "services/models/user/UserManager.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/KitAtlas.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "ui/views/game/mjGuoBiao/DaZhongSeatLayer.h"
#include "ui/views/game/table/GameRootLayerBase.h"
#include "ui/views/game/table/TableSceneFixture.h"
#include "ui/views/room/RoomRootLayer.h"
#include "support/Screenshot.h"
#include "support/Tap.h"

namespace mj {
namespace {

using testsupport::tap;

class SinglePlayFromRoomSceneTest : public tabletest::TableSceneFixture {
 protected:
  void SetUp() override {
    TableSceneFixture::SetUp();
    RoomRootLayer::resetRemembered();
    if (!VKData().is_object()) VKData() = pf::Table::object();
    VKData()[kTutorialIds] = {{"singlereward", true}};  // the newbie gift was taken
    gMgr().getUserManager()->setBean(6000);  // within the first room's range
  }
  void TearDown() override {
    RoomRootLayer::resetRemembered();
    TableSceneFixture::TearDown();
  }
  template <class Controller>
  static Controller& screen() {
    auto controller = std::dynamic_pointer_cast<Controller>(runningScene().getController());
    EXPECT_TRUE(controller);
    return *controller;
  }
  // The card of the hall, scrolled into view as the player scrolls the row to it.
  static RoomHallCell* hallCard(RoomRootLayer& root, int hallId) {
    const auto& ids = root.getHallIdList();
    const auto at = std::find(ids.begin(), ids.end(), hallId);
    if (at == ids.end()) return nullptr;
    const int index = static_cast<int>(at - ids.begin()) + 1;
    auto grid = root.getHallMenu()->getGridView();
    grid->scrollToCellWithIndex(index, false);
    return dynamic_cast<RoomHallCell*>(grid->getCell(index).get());
  }
};

TEST_F(SinglePlayFromRoomSceneTest, AHallCardThenARoomCardDealsAgainstThreeRobotsAndLeavingReturnsToTheRooms) {
  enter("RoomScene", {{"isSingle", true}, {"hallIdList", gMgr().getHallManager()->getShowSingleHallIdList()}});
  settle();
  RoomRootLayer& rooms = *screen<RoomController>().getRoomRootLayer();
  RoomHallCell* card = hallCard(rooms, 102);
  ASSERT_TRUE(card);
  tap(*card->getButton());
  step(RoomRootLayer::kPickerDelay);  // the picker slides up
  auto picker = rooms.getPicker();
  ASSERT_TRUE(picker);
  ASSERT_EQ(picker->getData().getId(), 102);
  ASSERT_FALSE(picker->getRoomButtons().empty());
  tap(*picker->getRoomButtons().front());
  settle();
  ASSERT_EQ(runningScene().getSceneName(), "GameSingleScene");
  auto single = gMgr().getGameSingleManager();
  ASSERT_TRUE(single->getGameRoom());
  EXPECT_EQ(single->getGameRoom()->getRoomId(), 1021);

  // The table's start, as its start button gives it: the compass spins to the banker and the sides
  // deal before play starts.
  ASSERT_NO_FATAL_FAILURE(dealRound(0.1f));
  auto& table = screen<GameSingleController>();
  auto round = single->getSeatData();
  ASSERT_TRUE(round);
  ASSERT_EQ(round->getPlayerDataArr().size(), 4u);
  int robots = 0;
  for (const auto& player : round->getPlayerDataArr()) robots += player->getRobot();
  EXPECT_EQ(robots, 3);
  const auto seats = std::dynamic_pointer_cast<DaZhongSeatLayer>(table.getTableRootLayer()->getSeatLayer());
  ASSERT_TRUE(seats);
  for (int direction : {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex}) {
    EXPECT_EQ(seats->getPlayerCardsNode(direction)->getData(), round->getPlayerCardsDataWithDirection(direction)) << direction;
  }

  // The settlement's detail loads its atlas at the table, which goes when the table is left.
  KitAtlas::addPlist("texture/table_settle_detail.plist");

  // Back during the round asks first; confirming leaves for the single halls.
  table.backOnClicked();
  auto confirm = table.getAlertRootLayer()->getAlertLayerWithId(AlertId::kSingleForceExit);
  ASSERT_TRUE(confirm);
  VKButton button;
  table.alertDidClickedRight(*confirm, button);
  settle();
  ASSERT_EQ(runningScene().getSceneName(), "RoomScene");
  RoomRootLayer& back = *screen<RoomController>().getRoomRootLayer();
  EXPECT_TRUE(back.getIsSingle());
  EXPECT_EQ(back.getHallIdList(), gMgr().getHallManager()->getShowSingleHallIdList());

  // The settings opened from the rooms after the table draw their own pictures: the close button
  // and the switches.
  tap(*back.getProfileBar()->getSettingButton());
  settle();
  ASSERT_TRUE(screen<RoomController>().getAlertRootLayer()->getAlertLayerWithId(AlertId::kSettingAlertLayer));
  testsupport::screenshot("room_scene_settings_after_a_table");
}

}  // namespace
}  // namespace mj
