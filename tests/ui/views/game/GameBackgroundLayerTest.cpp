// The table cloth's caption: the hall and room, the stake with its unit, and reloads that change
// nothing while the room stays.
#include "ui/views/game/GameBackgroundLayer.h"

#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/EquipPartIdConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/models/bag/BagManager.h"
#include "services/network/BuildConfig.h"
#include "services/models/room/RoomData.h"
#include "ui/views/game/seat/SeatViewFixture.h"

namespace mj {
namespace {

// Single play changes the hall's name and the flag from which the cloth picks the unit. Callers
// keep the result in a named variable, because the cloth holds on to the address it is given.
RoomData room(bool single, long long base) {
  RoomData data;
  data.setHallName(single ? "单机大众" : "大众麻将");
  data.setName("初级场");
  data.setBase(base);
  data.setIsSingle(single);
  return data;
}

class GameBackgroundLayerTest : public testsupport::SeatViewFixture {
 protected:
  void SetUp() override {
    SeatViewFixture::SetUp();
    // Created without a room, so the first test can check the empty caption before any room is
    // set.
    cloth = GameBackgroundLayer::create();
    scene_->addChild(cloth);
  }
  std::shared_ptr<GameBackgroundLayer> cloth;
};

TEST_F(GameBackgroundLayerTest, TheStakeIsInBeansInSinglePlayAndInGoldElsewhere) {
  EXPECT_EQ(cloth->getNameLabel()->getString(), "");
  EXPECT_EQ(cloth->getDeskImage()->getDefaultSpriteName(), std::string(ImageResConfig::TABLE_BG_V4_JPG));
  EXPECT_EQ(cloth->getDeskImage()->getUrl(), std::nullopt) << "no desk item: the default cloth";
  // Both rooms live to the end of the test, as the cloth still points at the first one when it is
  // given the second.
  const RoomData single = room(true, 100), online = room(false, 2000);
  cloth->resetRoomData(&single);
  EXPECT_EQ(cloth->getNameLabel()->getString(), "单机大众(初级场)");
  EXPECT_EQ(cloth->getBaseLabel()->getString(), "底注 100 金豆");
  cloth->resetRoomData(&online);
  EXPECT_EQ(cloth->getNameLabel()->getString(), "大众麻将(初级场)");
  EXPECT_EQ(cloth->getBaseLabel()->getString(), "底注 2000 金币");
  // 51 of 255 is one fifth: the caption is meant to show faintly on the cloth.
  EXPECT_EQ(cloth->getNameLabel()->getOpacity(), 51);
  EXPECT_EQ(cloth->getBaseLabel()->getPosition().x, 569);
}

TEST_F(GameBackgroundLayerTest, TheSameRoomAgainChangesNothing) {
  const RoomData online = room(false, 2000);
  cloth->resetRoomData(&online);
  // A text the cloth would never write itself. If the second reset rebuilt the caption, the stake
  // would overwrite it.
  cloth->getBaseLabel()->setString("marked");
  cloth->resetRoomData(&online);
  // A null game room is ignored as well: it clears neither the caption nor the room held.
  cloth->resetGameRoomData(nullptr);
  EXPECT_EQ(cloth->getBaseLabel()->getString(), "marked");
  EXPECT_EQ(cloth->getRoomData(), &online);
}

TEST_F(GameBackgroundLayerTest, TheClothIsTheOneWornInTheClothSlot) {
  auto bag = gMgr().getBagManager();
  // The item's row, from which the picture's address is built, comes from this config, so it is
  // loaded before an item is worn.
  bag->reloadConfig();
  bag->setInstalledItemId(kDeskPartId, 3405);
  // Wearing an item does not redraw the cloth by itself here; the slot is read again on each
  // resetDeskImage call.
  cloth->resetDeskImage();
  EXPECT_EQ(cloth->getDeskImage()->getUrl(), buildConfig().IconBaseUrl + "icon_img/table_bg_red_v4.jpg");
  bag->setInstalledItemId(kDeskPartId, std::nullopt);
  cloth->resetDeskImage();
  EXPECT_EQ(cloth->getDeskImage()->getUrl(), std::nullopt) << "taken off: the bundled default cloth";
  bag->setInstalledItemId(kDeskPartId, 3499);
  cloth->resetDeskImage();
  EXPECT_EQ(cloth->getDeskImage()->getUrl(), std::nullopt) << "a cloth without a row";
}

}  // namespace
}  // namespace mj
