// The table overlay: coalesced redraws, the start menu between hands, and the start flow with its
// room gate on a real single-play table.
#include "ui/views/game/table/GameUiLayerBase.h"

#include <gtest/gtest.h>

#include "services/configs/IdConfig.h"
#include "services/models/room/RoomData.h"
#include "services/models/user/UserManager.h"
#include "ui/views/game/table/GameSingleStartMenuNode.h"
#include "ui/views/game/table/TableFixture.h"
#include "support/Screenshot.h"

namespace mj::tabletest {
namespace {

// Records the room moves the overlay asks of the root layer.
struct RoomMoves : GameUiLayerCallback {
  std::vector<std::string> calls;
  bool offerCharge = false;
  void immediateReloadData() override { calls.push_back("reload"); }
  bool showForceUpRoom(const RoomData* room) override {
    calls.push_back("forceUp " + std::to_string(room->getRoomId()));
    return true;
  }
  bool showDownRoomCharge(const RoomData& room) override {
    calls.push_back("charge " + std::to_string(room.getRoomId()));
    return offerCharge;
  }
  void downRoom(const RoomData* room) override { calls.push_back("down " + std::to_string(room ? room->getRoomId() : 0)); }
};

class SingleUiLayer : public GameUiLayerBase {
 public:
  using GameUiLayerBase::GameUiLayerBase;

 protected:
  std::shared_ptr<GameStartMenuNode> newStartMenuNode() override {
    return GameStartMenuNode::create<GameSingleStartMenuNode>();
  }
};

class GameUiLayerBaseTest : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    overlay_ = GameUiLayerBase::createFor<SingleUiLayer>(*root_, gMgr().getGameSingleManager());
    root_->addChild(overlay_, 3);
    moves_ = std::make_shared<RoomMoves>();
    overlay_->setTarget(moves_);
    frame(0);
  }
  void TearDown() override {
    overlay_.reset();
    TableFixture::TearDown();
  }
  const GameStartMenuNode& menu() const { return *overlay_->getStartMenu(); }
  bool startShown() const { return menu().isVisible() && menu().getBeginBtn()->isVisible(); }

  std::shared_ptr<GameUiLayerBase> overlay_;
  std::shared_ptr<RoomMoves> moves_;
};

TEST_F(GameUiLayerBaseTest, BetweenHandsStartShowsAloneAtTheMenuCentre) {
  overlay_->reloadData(false);  // no round model: at once
  EXPECT_EQ(overlay_->getImmediateReloadCount(), 1);
  ASSERT_TRUE(startShown());
  EXPECT_EQ(menu().getBeginBtn()->getPosition(), pf::Vec2(0, 0));
  EXPECT_FALSE(menu().getChangeBtn()->isVisible());
  EXPECT_FALSE(menu().getUpRoomBtn()->isVisible());
  EXPECT_EQ(overlay_->getStartMenu()->getPosition(), pf::Vec2(569, 156));
  overlay_->reloadData(false);
  EXPECT_EQ(overlay_->getImmediateReloadCount(), 2);
}

TEST_F(GameUiLayerBaseTest, RedrawsWhileARoundRunsCoalesceAndADealRedrawsAtOnce) {
  dealHand();
  const int before = overlay_->getImmediateReloadCount();
  for (int i = 0; i < 10; ++i) {
    overlay_->reloadData(false);
    frame(0.002f);
  }
  EXPECT_EQ(overlay_->getImmediateReloadCount(), before);
  frame(1.0f / 30);
  EXPECT_EQ(overlay_->getImmediateReloadCount(), before + 1);

  // A deal redraw runs at once and cancels the pending batched one.
  overlay_->reloadData(false);
  overlay_->reloadData(true);
  EXPECT_EQ(overlay_->getImmediateReloadCount(), before + 2);
  EXPECT_FALSE(overlay_->getIsDelayReload());
  frame(0.1f);
  EXPECT_EQ(overlay_->getImmediateReloadCount(), before + 2);
  // While the round plays the start menu stays hidden.
  EXPECT_FALSE(startShown());
}

TEST_F(GameUiLayerBaseTest, AStartDealsShowsTheOwnReadyMarkAndHoldsTheMenuForTenSeconds) {
  overlay_->reloadData(false);
  tap(*menu().getBeginBtn());
  ASSERT_NE(single().getSeatData(), nullptr);
  EXPECT_TRUE(overlay_->getStartMenuBusy());
  EXPECT_FALSE(startShown());
  const auto& readyMarks = overlay_->getPlayerLayer()->getReadyNodeUidMap();
  ASSERT_TRUE(readyMarks.count(kSelfRobotId));
  EXPECT_TRUE(readyMarks.at(kSelfRobotId)->getReadyImage()->isVisible());

  // Busy: the menu is left alone even once the round model has gone.
  single().initSeatData();
  overlay_->reloadData(false);
  EXPECT_FALSE(startShown());
  frame(9.9f);
  EXPECT_TRUE(overlay_->getStartMenuBusy());
  frame(0.2f);
  EXPECT_FALSE(overlay_->getStartMenuBusy());
  overlay_->reloadData(false);
  EXPECT_TRUE(startShown());
}

TEST_F(GameUiLayerBaseTest, TheRoomGateStopsAStakeOutsideTheRoom) {
  struct Case {
    long long beans;
    bool offerCharge;
    std::vector<std::string> calls;
  };
  // Room 1023 admits 30000 to 300000; 1021 is the highest below it that admits 5000.
  const Case cases[] = {{300001, false, {"forceUp 1023"}},
                        {5000, true, {"charge 1023"}},
                        {5000, false, {"charge 1023", "down 1021"}}};
  for (const Case& c : cases) {
    gMgr().getUserManager()->setBean(c.beans);
    moves_->calls.clear();
    moves_->offerCharge = c.offerCharge;
    overlay_->startGame();
    EXPECT_EQ(moves_->calls, c.calls) << c.beans;
    EXPECT_EQ(single().getSeatData(), nullptr) << "nothing is started at " << c.beans;
    EXPECT_FALSE(overlay_->getStartMenuBusy());
  }
  // At the room's maximum the stake still fits.
  gMgr().getUserManager()->setBean(300000);
  moves_->calls.clear();
  overlay_->startGame();
  EXPECT_TRUE(moves_->calls.empty());
  EXPECT_NE(single().getSeatData(), nullptr);
}

TEST_F(GameUiLayerBaseTest, AChangeLeavesTheTableAtOnceAndAsksForTheNextOneASecondLater) {
  gMgr().getUserManager()->setBean(200000);
  dealHand();
  overlay_->changeGame();
  EXPECT_EQ(moves_->calls, std::vector<std::string>{"reload"});
  EXPECT_EQ(gMgr().getUserManager()->getBean(), 200000 - 16 * 4000);  // leaving a running hand costs
  EXPECT_EQ(single().getSeatData(), nullptr);  // the table shows empty until the change goes out
  EXPECT_TRUE(overlay_->getStartMenuBusy());
  EXPECT_FALSE(menu().isVisible());
  frame(0.9f);
  EXPECT_EQ(single().getSeatData(), nullptr);
  frame(0.2f);
  ASSERT_NE(single().getSeatData(), nullptr);
  EXPECT_TRUE(overlay_->getStartMenuBusy());
  EXPECT_TRUE(overlay_->getPlayerLayer()->getReadyNodeUidMap().at(kSelfRobotId)->getReadyImage()->isVisible());
  // The next deal's redraw frees the menu.
  overlay_->reloadData(true);
  EXPECT_FALSE(overlay_->getStartMenuBusy());
}

TEST_F(GameUiLayerBaseTest, AChangeThatLeavesTooLittleHasLeftTheTableBeforeTheGateStops) {
  dealHand();  // 40000 beans; leaving costs 64000
  overlay_->changeGame();
  EXPECT_EQ(moves_->calls, (std::vector<std::string>{"reload", "charge 1023", "down 0"}));
  EXPECT_EQ(single().getSeatData(), nullptr);
  frame(1.1f);
  EXPECT_EQ(single().getSeatData(), nullptr);  // nothing was asked for
  EXPECT_FALSE(overlay_->getStartMenuBusy());
}

TEST_F(GameUiLayerBaseTest, ALeavingScreenIgnoresRedraws) {
  overlay_->reloadData(false);
  const int count = overlay_->getImmediateReloadCount();
  overlay_->onExitTransitionStart();
  overlay_->reloadData(true);
  overlay_->immediateReloadData(false);
  EXPECT_EQ(overlay_->getImmediateReloadCount(), count);
}

TEST_F(GameUiLayerBaseTest, ClearLayerTakesTheSubLayersOffTheRoot) {
  ASSERT_EQ(overlay_->getBottomLayer()->getParent(), root_.get());
  overlay_->clearLayer();
  for (const auto& layer : {overlay_->getBottomLayer(), overlay_->getMiddleLayer(), overlay_->getTopLayer()}) {
    EXPECT_EQ(layer->getParent(), nullptr);
  }
}

TEST_F(GameUiLayerBaseTest, ScreenshotBetweenHandsWithHeadsAndStart) {
  // The round model has gone, the room record with its players stays.
  ASSERT_TRUE(single().startGame());
  single().initSeatData();
  root_->reloadData();
  overlay_->reloadData(false);
  frame(0.1f);
  for (int direction : overlay_->getPlayerLayer()->getDirectionList()) {
    EXPECT_NE(overlay_->getHeadNode(direction)->getData(), nullptr) << direction;
  }
  ASSERT_TRUE(startShown());
  const pf::Image shot = testsupport::screenshot("table_between_hands");
  ASSERT_EQ(shot.width(), 1138);
  // The own head's nickname strip is dark against the felt.
  const auto strip = shot.pixel(225, 640 - 1 - (180 - 35));
  EXPECT_LT(strip.r + strip.g + strip.b, 200);
}

}  // namespace
}  // namespace mj::tabletest
