// The seat layer coalesces its reloads and holds them back while a discard is thrown.
#include "ui/views/game/table/GameSeatLayerBase.h"

#include <gtest/gtest.h>

#include "services/configs/IdConfig.h"
#include "ui/views/game/table/TableFixture.h"

namespace mj::tabletest {
namespace {

class GameSeatLayerBaseTest : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    dealHand();
    seat_ = root_->getSeatLayer();
    ASSERT_NE(seat_, nullptr);
  }
  std::shared_ptr<GameSeatLayerBase> seat_;
};

TEST_F(GameSeatLayerBaseTest, TwoReloadsWithinAThirtiethOfASecondGiveOne) {
  const int before = seat_->getImmediateReloadCount();
  seat_->reloadData(false);
  frame(0.01f);
  seat_->reloadData(false);
  frame(GameSeatLayerBase::kReloadDelay);
  EXPECT_EQ(seat_->getImmediateReloadCount(), before + 1);
  frame(1);
  EXPECT_EQ(seat_->getImmediateReloadCount(), before + 1);
}

TEST_F(GameSeatLayerBaseTest, ADealReloadRunsAtOnceAndCancelsThePendingOne) {
  const int before = seat_->getImmediateReloadCount();
  seat_->reloadData(false);
  seat_->reloadData(true);
  EXPECT_EQ(seat_->getImmediateReloadCount(), before + 1);
  for (int i = 0; i < 50; ++i) frame(0.1f);
  // The deal, then the redraw after the deal's end; the cancelled reload never runs.
  EXPECT_EQ(seat_->getImmediateReloadCount(), before + 2);
}

TEST_F(GameSeatLayerBaseTest, DuringADiscardThrowReloadsAreDroppedAndExactlyOneFollows) {
  const auto hand = single().getSeatData()->getPlayerCardsDataWithDirection(kRightIndex);
  ASSERT_NE(hand, nullptr);
  const auto tiles = hand->getUIHandCardDataArr();
  ASSERT_FALSE(tiles.empty());
  const int before = seat_->getImmediateReloadCount();
  seat_->playOutCardAnim(kRightIndex, tiles.back());
  ASSERT_TRUE(seat_->getIsOutCardAnimating());
  for (int i = 0; i < 5; ++i) {
    seat_->reloadData(false);
    seat_->immediateReloadData(false);
    frame(0.05f);
  }
  for (int i = 0; i < 100 && seat_->getIsOutCardAnimating(); ++i) frame(0.05f);
  ASSERT_FALSE(seat_->getIsOutCardAnimating());
  frame(1);
  EXPECT_EQ(seat_->getImmediateReloadCount(), before + 1);
}

TEST_F(GameSeatLayerBaseTest, ReloadsAfterLeavingTheScreenDoNothing) {
  seat_->reloadData(false);
  seat_->onExitTransitionStart();
  const int before = seat_->getImmediateReloadCount();
  seat_->reloadData(false);
  seat_->reloadData(true);
  frame(1);
  EXPECT_EQ(seat_->getImmediateReloadCount(), before);
}

TEST_F(GameSeatLayerBaseTest, EveryDealtHandReachesTheSideOfItsDirection) {
  for (const auto& hand : single().getSeatData()->getPlayerCardsDataArr()) {
    const auto side = seat_->getPlayerCardsNode(hand->getDirection());
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->getData(), hand) << hand->getDirection();
  }
  EXPECT_EQ(seat_->getPlayerCardsNode(std::nullopt), nullptr);
}

}  // namespace
}  // namespace mj::tabletest
