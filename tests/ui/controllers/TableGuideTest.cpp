// The first-time guide of a rule variant, from the room entry to the round it starts.
#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/HandConfig.h"
#include "services/configs/fromExcel/GameTypeGuideConfig.h"
#include "ui/controllers/GameControllerBase.h"
#include "ui/controllers/RoomEntry.h"
#include "table/games/gameSingle/GameSingleManager.h"
#include "services/models/guide/GuideManager.h"
#include "services/models/room/RoomManager.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "table/ai/AiFixture.h"
#include "services/models/user/UserManager.h"
#include "ui/scenes/SceneFixture.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/views/game/table/GameRootLayerBase.h"
#include "ui/views/game/table/GameUiLayerBase.h"
#include "platform/files/FileUtils.h"
#include "support/ResourcePaths.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

// Plays the single-play table from the source tree's resources with no guide marked as done, so a
// test controls the guide through the finished marks and the record it enters with.
class TableGuideTest : public fixture::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    testsupport::useSourceResources();
    aitest::AiTablesScope::begin(dir_.str());
    auto& files = pf::FileUtils::getInstance();
    // The source root and three folders below it join the search paths before the reloads, so that
    // the reloaded tables are looked up through them.
    for (const char* folder : {"", "res/", "res/texture/", "res/equip/"}) files.addSearchPath(std::string(MJ_SOURCE_DIR + "/") + folder, true);
    HandConfig().reload();
    guides().reloadConfig();  // the guide rows as the resources hold them
    guides().getGameTypeGuideData() = pf::Table::object();  // every guide still due
    gMgr().initPublishListener();  // the push listeners start as at start-up
    gMgr().getUserManager()->setBean(10000);  // fits 1051
  }
  void TearDown() override {
    // Ends the scope with the same directory that SetUp began it with, while the base fixture
    // still stands.
    aitest::AiTablesScope::end(dir_.str());
    SceneFixture::TearDown();
  }
  // The reference cast throws std::bad_cast when the running screen is no game table, so a failed
  // entry cannot go on unnoticed.
  GameControllerBase& table() { return dynamic_cast<GameControllerBase&>(*runningScene().getController()); }
  GameUiLayerBase& overlay() { return *table().getTableRootLayer()->getUiLayer(); }
  static GuideManager& guides() { return *gMgr().getGuideManager(); }
  // Both rooms of the first test are asserted to be non-null before they are passed on.
  static const RoomData* room(int roomId) { return gMgr().getRoomManager()->getRoomWithRoomId(roomId); }
};

// The question is put from the store screen, before any table is entered.
TEST_F(TableGuideTest, TheEntryAsksTheGuideModelOncePerGameType) {
  ASSERT_TRUE(room(1051) && room(1011));
  enter("StoreScene");
  RoomEntry entry(*runningScene().getController());
  EXPECT_FALSE(entry.needGameTypeGuideByRoomData(room(1011))) << "two-player rules have no guide";
  EXPECT_TRUE(entry.needGameTypeGuideByRoomData(room(1051)));
  EXPECT_TRUE(entry.needGameTypeGuideByRoomData(room(1051))) << "still due until finished";
  // Game type 5 is the one of room 1051: marking it as done turns that room's answer to false.
  guides().setGameTypeGuideDone(5);
  EXPECT_FALSE(entry.needGameTypeGuideByRoomData(room(1051)));
}

TEST_F(TableGuideTest, ADueGuideCoversTheTableHoldsTheBackKeyAndItsEndStartsTheRound) {
  ASSERT_EQ(gMgr().getGameSingleManager()->enterRoomWithId(105, 1051, false), 0);
  enter("GameSingleScene", pf::Table{{"needGuide", true}});
  settle();
  auto guide = overlay().getGuideLayer();
  ASSERT_TRUE(guide);
  ASSERT_TRUE(overlay().getIsGuideShowing());
  EXPECT_EQ(guide->getTotal(), 4);

  // With the guide up, the back key must neither open a dialog nor end the guide.
  table().backOnClicked();
  settle();
  EXPECT_TRUE(table().getAlertRootLayer()->getAlertArr().empty()) << "the back key does nothing";
  EXPECT_TRUE(overlay().getIsGuideShowing());

  // No seat data yet means that no round has been dealt behind the guide.
  EXPECT_EQ(gMgr().getGameSingleManager()->getSeatData(), nullptr);
  // One press per page: with a total of 4, the fourth press ends the guide.
  for (int page = 1; page <= 4; ++page) guide->continuedBtnOnClicked();
  settle();
  EXPECT_FALSE(overlay().getIsGuideShowing());
  // The finished mark is kept under the game type as a string key, with the value 1.
  EXPECT_EQ(guides().getGameTypeGuideData()["5"], 1);
  EXPECT_NE(gMgr().getGameSingleManager()->getSeatData(), nullptr) << "the round started through the start gate";
}

// SetUp leaves every guide due, so the false in the entry record alone keeps this one away.
TEST_F(TableGuideTest, ATableEnteredWithoutADueGuideShowsNone) {
  ASSERT_EQ(gMgr().getGameSingleManager()->enterRoomWithId(105, 1051, false), 0);
  enter("GameSingleScene", pf::Table{{"needGuide", false}});
  settle();
  EXPECT_FALSE(overlay().getIsGuideShowing());
}

}  // namespace
}  // namespace mj
