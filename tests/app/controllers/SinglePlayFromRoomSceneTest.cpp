// Single play as a player reaches it, with no server: the room scene with the shown single halls,
// a hall card, a room card, the table dealt against the room's robots, and back to the room scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ManagerRegistry.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/HandConfig.h"
#include "app/configs/IdConfig.h"
#include "app/controllers/GameSingleController.h"
#include "app/controllers/RoomController.h"
#include "app/models/gameSingle/GameSingleManager.h"
#include "app/models/hall/HallManager.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/ai/AiFixture.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/SceneFixture.h"
#include "app/uikit/AlertRootLayer.h"
#include "app/utils/LocalDataKeys.h"
#include "app/utils/VKData.h"
#include "app/views/game/table/DaZhongSeatLayer.h"
#include "app/views/game/table/GameRootLayerBase.h"
#include "app/views/room/RoomRootLayer.h"
#include "platform/files/FileUtils.h"
#include "support/ResourcePaths.h"

namespace mj {
namespace {

class SinglePlayFromRoomSceneTest : public fixture::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    testsupport::useSourceResources();
    aitest::AiTablesScope::begin();
    auto& files = pf::FileUtils::getInstance();
    for (const char* folder : {"", "res/", "res/texture/", "res/equip/"}) {
      files.addSearchPath(std::string(MJ_SOURCE_DIR "/") + folder, true);
    }
    for (DataTableHolder* t : {&HandConfig(), &AdornConfig(), &CardBackgroundConfig()}) t->reload();
    gMgr().getSeatManager()->initPublishListener();
    RoomRootLayer::resetRemembered();
    if (!VKData().is_object()) VKData() = pf::Table::object();
    VKData()[kTutorialIds] = {{"singlereward", true}};  // the newbie gift was taken
    gMgr().getUserManager()->setBean(6000);  // within the first room's range
  }
  void TearDown() override {
    RoomRootLayer::resetRemembered();
    aitest::AiTablesScope::end();
    SceneFixture::TearDown();
  }
  static void tap(const pf::Node& node) {
    const pf::Size size = node.getContentSize();
    const pf::Vec2 at = node.convertToWorldSpace(pf::Vec2(size.width / 2, size.height / 2));
    auto& events = pf::Director::getInstance().getEventDispatcher();
    events.dispatchTouch(pf::TouchPhase::Began, 1, at);
    events.dispatchTouch(pf::TouchPhase::Ended, 1, at);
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

  // The table's start, as its start button gives it.
  ASSERT_TRUE(single->startGame());
  settle();
  auto& table = screen<GameSingleController>();
  // The compass spins to the banker and the sides deal before play starts.
  for (int i = 0; i < 200 && table.getTableRootLayer()->getIsDealing(); ++i) step(0.05f);
  ASSERT_FALSE(table.getTableRootLayer()->getIsDealing());
  step(0.1f);  // the redraw after the deal's end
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
}

}  // namespace
}  // namespace mj
