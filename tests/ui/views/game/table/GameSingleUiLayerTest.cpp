// The single-play overlay's winnable-tiles button, and the bean offers of the single-play root layer.
#include "ui/views/game/table/GameSingleUiLayer.h"

#include <gtest/gtest.h>

#include "services/configs/HandConfig.h"
#include "ui/views/game/table/GameSeatLayerBase.h"
#include "ui/views/game/table/ModeTableFixture.h"
#include "ui/views/game/table/SeatTingGroupNode.h"
#include "ui/views/game/table/TableFixture.h"

namespace mj::tabletest {
namespace {

class GameSingleKehupaiTest : public TableFixture {
 protected:
  // The cast is to a reference, so a root with another kind of overlay throws std::bad_cast here
  // instead of handing the test a null.
  GameSingleUiLayer& overlay() { return dynamic_cast<GameSingleUiLayer&>(*root_->getUiLayer()); }
};

TEST_F(GameSingleKehupaiTest, TheButtonHidesDuringTheDealAndReturnsWithAReadyHand) {
  using namespace test;
  // The own hand waits on 1 and 4 of bamboo; the first robot deals as banker.
  startWithHands(ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 1t 1t 2t 3t"),
                 {ids("E S W N 1w 2w 3w 5t 6t 7t 1s 2s 3s 9s")});
  root_->reloadData();
  frame(0.001f);
  ASSERT_TRUE(root_->getIsDealing());
  const auto& button = overlay().getKehupaiButton();
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->isVisible()) << "hidden during the deal";
  // The loop is capped at 200 frames of 0.05 s, 10 s of game time, so a deal that never finishes
  // cannot hang the run.
  for (int i = 0; i < 200 && root_->getIsDealing(); ++i) frame(0.05f);
  frame(0.1f);
  ASSERT_TRUE(single().getSeatData()->getIsXiaJiaoWithUid(kSelfRobotId));
  EXPECT_TRUE(button->isVisible());

  const auto& panel = root_->getSeatLayer()->getTingGroupNode();
  overlay().kehupaiOnClicked();
  EXPECT_TRUE(panel->isVisible());
  overlay().kehupaiOnClicked();
  EXPECT_TRUE(panel->isVisible()) << "a second tap shows the panel again";

  // Dropping the round model alone changes nothing on screen; the overlay's own reload has to run
  // before the button's state is read.
  single().initSeatData();
  overlay().reloadData(false);
  EXPECT_FALSE(button->isVisible()) << "no round, no button";
}

class GameSingleRootOffersTest : public ModeTableFixture {};

TEST_F(GameSingleRootOffersTest, BrokeBelowTheLowestRoomOffersTheBrokeChargeASecondAfterTheMoveDown) {
  setSingleRelief(0);
  enterSingle(1023, 500);
  // Ending the round with 500 beans first moves the player down from 1023 to 1021 with no dialog
  // open. The charge dialog follows once kBrokeMoveWait has passed, which is why the two steps are
  // checked apart.
  dynamic_cast<GameRootLayerBase&>(root()).retsetGame();
  step(0.001f);
  EXPECT_EQ(roomNow(), 1021);
  EXPECT_TRUE(dialogs().empty());
  step(GameRootLayerBase::kBrokeMoveWait);
  EXPECT_EQ(dialogs(), std::vector<int>{AlertId::kSingleBroke});
  EXPECT_EQ(goods_->beanShortfalls.back(), 0);
}

TEST_F(GameSingleRootOffersTest, BeanReliefComesBeforeTheBrokeChargeAndADownRoomChargeCoversTheShortfall) {
  setSingleRelief(1);
  enterSingle(1021, 500);
  // The entry check opened the relief already; the round's end keeps to that one dialog.
  ASSERT_EQ(dialogs(), std::vector<int>{AlertId::kBeanRelief});
  root().retsetGame();
  step(0.001f);
  EXPECT_EQ(dialogs(), std::vector<int>{AlertId::kBeanRelief});

  // Relief is switched off and the open dialog closed, so the next list holds nothing but what the
  // second table opens.
  setSingleRelief(0);
  closeDialogs();
  enterSingle(1023, 20000);  // 1022 admits it: a charge to stay
  root().retsetGame();
  step(0.001f);
  EXPECT_EQ(dialogs(), std::vector<int>{AlertId::kSingleDownRoom});
  // Room 1023 asks for at least 30000 beans and the player holds 20000, so the recorded shortfall
  // is 10000.
  EXPECT_EQ(goods_->beanShortfalls.back(), 30000 - 20000);
}

}  // namespace
}  // namespace mj::tabletest
