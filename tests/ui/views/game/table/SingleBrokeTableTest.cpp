// A player who runs out of beans at a single-play table, offline, where nothing can be bought: the
// bean relief while some is left today, a move down where a lower room admits the beans, and
// otherwise a notice that leads to the hall's room picker. Neither the start button nor the end of
// a round is ever silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "services/configs/fromExcel/AlertConfig.h"
#include "services/models/relief/ReliefManager.h"
#include "services/models/room/RoomManager.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/game/table/GameStartMenuNode.h"
#include "ui/views/game/table/SeatDownRoomAnimteNode.h"
#include "ui/views/game/table/TableSceneFixture.h"
#include "ui/views/reward/ReliefAlertLayer.h"
#include "ui/views/room/RoomRootLayer.h"
#include "support/NoChargeGoods.h"
#include "support/Screenshot.h"
#include "support/Tap.h"

namespace mj::tabletest {
namespace {

using testsupport::tap;

class SingleBrokeTableTest : public TableSceneFixture {
 protected:
  void SetUp() override {
    TableSceneFixture::SetUp();
    AlertConfig().reload();
    RoomRootLayer::resetRemembered();
    // Offline nothing can be bought: no bean goods to offer.
    gMgr().clearManager(kGoodsManagerPath);
    gMgr().registerFactory<testsupport::NoChargeGoods, GoodsManager>(kGoodsManagerPath);
  }
  void TearDown() override {
    TableSceneFixture::TearDown();
    RoomRootLayer::resetRemembered();
    AlertViewRegistry::reset();
  }

  // The table of that room of hall 102, entered with beans that fit it; then the beans drop to
  // `beans`, as after a lost round.
  void sitAt(int roomId, long long beans) {
    enter("HomeScene");  // off any earlier table, so that the entry runs again
    settle();
    gMgr().getUserManager()->setBean(minOf(roomId));
    ASSERT_TRUE(single().enterRoomWithId(102, roomId, false).has_value());
    enter("GameSingleScene");
    settle();
    ASSERT_TRUE(dialogs().empty());
    gMgr().getUserManager()->setBean(beans);
  }
  static long long minOf(int roomId) { return gMgr().getRoomManager()->getRoomWithHallIdAndRoomId(102, roomId)->getMin(); }
  // Today's reliefs taken, as the player took them.
  static void useUpReliefs() {
    auto reliefs = gMgr().getReliefManager();
    while (reliefs->checkSingleRelief()) reliefs->doGetSingleRelief();
  }
  static void pressStart() {
    const auto& begin = root().getUiLayer()->getStartMenu()->getBeginBtn();
    ASSERT_TRUE(begin && begin->isVisible());
    tap(*begin);
    settle();
  }
  static std::vector<int> dialogs() { return testsupport::openDialogIds(screen()); }
  static int roomNow() { return single().getRoomData()->getRoomId(); }
  static long long beans() { return gMgr().getUserManager()->getBean(); }
  static bool showsDownRoomBanner() {
    const auto& children = root().getChildren();
    return std::any_of(children.begin(), children.end(), [](const pf::NodePtr& child) {
      return std::dynamic_pointer_cast<SeatDownRoomAnimteNode>(child) != nullptr;
    });
  }
  static std::shared_ptr<ReliefAlertLayer> reliefDialog() {
    return std::dynamic_pointer_cast<ReliefAlertLayer>(alerts().getAlertLayerWithId(AlertId::kBeanRelief));
  }
  static std::shared_ptr<NormalAlertLayer> brokeNotice() {
    return std::dynamic_pointer_cast<NormalAlertLayer>(alerts().getAlertLayerWithId(AlertId::kSingleBrokeNotice));
  }
};

TEST_F(SingleBrokeTableTest, StartWithTooFewBeansAlwaysShowsAWayOn) {
  struct Case {
    const char* what;
    int room;
    long long beans;
    bool reliefLeft;
    std::vector<int> dialogsAfter;
    int roomAfter;
    bool movedDown;
  };
  const Case cases[] = {
      {"broke in the lowest room", 1021, 500, true, {AlertId::kBeanRelief}, 1021, false},
      {"broke higher up", 1023, 500, true, {AlertId::kBeanRelief}, 1023, false},
      {"broke, relief used up", 1021, 500, false, {AlertId::kSingleBrokeNotice}, 1021, false},
      {"broke higher up, relief used up", 1023, 0, false, {AlertId::kSingleBrokeNotice}, 1023, false},
      {"enough for a lower room, relief used up", 1022, 5000, false, {}, 1021, true},
  };
  for (const Case& c : cases) {  // the reliefs are used up from the third case on
    SCOPED_TRACE(c.what);
    if (!c.reliefLeft) useUpReliefs();
    ASSERT_NO_FATAL_FAILURE(sitAt(c.room, c.beans));
    ASSERT_NO_FATAL_FAILURE(pressStart());
    EXPECT_EQ(dialogs(), c.dialogsAfter);
    EXPECT_EQ(roomNow(), c.roomAfter);
    EXPECT_EQ(showsDownRoomBanner(), c.movedDown);
    EXPECT_EQ(single().getSeatData(), nullptr) << "no round with too few beans";
    if (c.movedDown) {
      ASSERT_NO_FATAL_FAILURE(pressStart());
      EXPECT_NE(single().getSeatData(), nullptr) << "the lower room deals at the next press";
    }
  }
}

TEST_F(SingleBrokeTableTest, TheReliefDialogPaysTheBeansAndTheNextStartDeals) {
  ASSERT_NO_FATAL_FAILURE(sitAt(1021, 500));
  ASSERT_NO_FATAL_FAILURE(pressStart());
  const auto relief = reliefDialog();
  ASSERT_NE(relief, nullptr);
  testsupport::screenshot("single_broke_relief_boxes");
  ASSERT_EQ(relief->getGiftBoxes().size(), 3u);
  tap(*relief->getGiftBoxes()[1]);
  step(0.05f);
  ASSERT_EQ(relief->getOpenedBox(), 2);
  const long long won = relief->getShownItems()[1]->getData()->getCount();
  EXPECT_EQ(beans(), 500 + won);
  testsupport::screenshot("single_broke_relief_opened");
  tap(*relief->getBottomButton());
  settle();
  EXPECT_TRUE(dialogs().empty());
  ASSERT_NO_FATAL_FAILURE(pressStart());
  EXPECT_NE(single().getSeatData(), nullptr) << "the relief's beans open the room again";
}

TEST_F(SingleBrokeTableTest, AnUntouchedReliefPaysAtNineSecondsClosesAtTwelveAndIsCountedAcrossRestarts) {
  ASSERT_NO_FATAL_FAILURE(sitAt(1021, 500));
  ASSERT_NO_FATAL_FAILURE(pressStart());
  const auto relief = reliefDialog();
  ASSERT_NE(relief, nullptr);
  EXPECT_FALSE(relief->getOpenedBox().has_value());
  EXPECT_EQ(beans(), 500) << "nothing before the boxes open";
  step(ReliefAlertLayer::kAutoSelectSeconds + 0.1f);
  ASSERT_TRUE(relief->getOpenedBox().has_value());
  EXPECT_GT(beans(), 500);
  step(ReliefAlertLayer::kConfirmSeconds);
  settle();
  EXPECT_TRUE(dialogs().empty()) << "closed by itself";
  step(0.2f);  // the counters' delayed save
  gMgr().clearManager(kReliefManagerPath);
  const auto record = gMgr().getReliefManager()->getSingleReliefData();
  EXPECT_EQ(record->getDidAwardTimes(), 1);
  EXPECT_EQ(record->getMaxAwardTimes(), 2);
}

TEST_F(SingleBrokeTableTest, WithNothingToOfferTheNoticeLeadsToTheHallsRoomPicker) {
  useUpReliefs();
  ASSERT_NO_FATAL_FAILURE(sitAt(1021, 300));
  ASSERT_NO_FATAL_FAILURE(pressStart());
  const auto notice = brokeNotice();
  ASSERT_NE(notice, nullptr);
  ASSERT_NE(notice->getRightButton(), nullptr);
  testsupport::screenshot("single_broke_notice");
  ASSERT_NE(notice->getFrameNode()->getCloseBtn(), nullptr);
  tap(*notice->getFrameNode()->getCloseBtn());
  settle();
  ASSERT_TRUE(dialogs().empty());
  ASSERT_NO_FATAL_FAILURE(pressStart());
  EXPECT_EQ(dialogs(), std::vector<int>{AlertId::kSingleBrokeNotice}) << "closed, it comes back at the next press";

  tap(*brokeNotice()->getRightButton());
  settle();
  ASSERT_EQ(runningScene().getSceneName(), "RoomScene");
  auto* rooms = dynamic_cast<RoomRootLayer*>(runningScene().getController()->getSceneRootLayer().get());
  ASSERT_NE(rooms, nullptr);
  ASSERT_NE(rooms->getPicker(), nullptr);
  EXPECT_EQ(rooms->getPicker()->getData().getId(), 102);
}

// The end of a round (the player leaves the settlement screen) with too few beans for any room.
TEST_F(SingleBrokeTableTest, ABrokeEndOfARoundOffersReliefOrTheNoticeAfterTheMoveDown) {
  struct Case {
    const char* what;
    int room;
    bool reliefLeft;
    float wait;  // after the move down
    int dialog;
  };
  const Case cases[] = {
      {"in the lowest room", 1021, true, 0, AlertId::kBeanRelief},
      {"higher up", 1023, true, GameRootLayerBase::kBrokeMoveWait, AlertId::kBeanRelief},
      {"higher up, relief used up", 1023, false, GameRootLayerBase::kBrokeMoveWait, AlertId::kSingleBrokeNotice},
  };
  for (const Case& c : cases) {  // the reliefs are used up in the last case
    SCOPED_TRACE(c.what);
    if (!c.reliefLeft) useUpReliefs();
    ASSERT_NO_FATAL_FAILURE(sitAt(c.room, minOf(c.room)));
    ASSERT_NO_FATAL_FAILURE(dealRound(0.1f));
    gMgr().getUserManager()->setBean(800);
    root().seatLayerDidShowedSettle(*root().getSeatLayer());
    step(0.001f);
    EXPECT_EQ(roomNow(), 1021) << "moved to the hall's lowest room";
    if (c.wait > 0) {
      EXPECT_TRUE(dialogs().empty()) << "the offer waits for the move";
      step(c.wait);
    }
    EXPECT_EQ(dialogs(), std::vector<int>{c.dialog});
  }
}

}  // namespace
}  // namespace mj::tabletest
