// The seat layer coalesces its reloads and holds them back while a discard is thrown.
#include "ui/views/game/table/GameSeatLayerBase.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "services/configs/EquipPartIdConfig.h"
#include "services/configs/IdConfig.h"
#include "services/models/bag/BagManager.h"
#include "ui/views/game/seat/CardNode.h"
#include "ui/views/game/table/TableFixture.h"

namespace mj::tabletest {
namespace {

// Checks the seat layer on a table whose hand is already dealt, so the counter readings start
// after the opening deal. The reload tests read the immediate reload count, issue calls, step time
// with frame() and compare. The remaining tests follow data outwards: each dealt hand to the side
// node of its direction, and the worn tile back from the bag manager through reloadEquip() to the
// tiles drawn on the sides.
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
  // Shorter than the delay, so the second call arrives while the first reload is still waiting.
  frame(0.01f);
  seat_->reloadData(false);
  // A whole delay counted from the second call, so the reload is due whichever of the two calls
  // set the timer.
  frame(GameSeatLayerBase::kReloadDelay);
  EXPECT_EQ(seat_->getImmediateReloadCount(), before + 1);
  frame(1);
  EXPECT_EQ(seat_->getImmediateReloadCount(), before + 1);
}

TEST_F(GameSeatLayerBaseTest, ADealReloadRunsAtOnceAndCancelsThePendingOne) {
  const int before = seat_->getImmediateReloadCount();
  seat_->reloadData(false);
  seat_->reloadData(true);
  // No frame has passed, so the deal reload ran inside the call.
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
    // The immediate path is held back during the throw as well, not just the delayed one.
    seat_->immediateReloadData(false);
    frame(0.05f);
  }
  // At most 100 steps of 0.05 s, or 5 s; the assert that follows tells a finished throw from an
  // exhausted loop.
  for (int i = 0; i < 100 && seat_->getIsOutCardAnimating(); ++i) frame(0.05f);
  ASSERT_FALSE(seat_->getIsOutCardAnimating());
  frame(1);
  // Ten requests were made during the throw, two in each of five rounds, and one redraw stands for
  // them all.
  EXPECT_EQ(seat_->getImmediateReloadCount(), before + 1);
}

TEST_F(GameSeatLayerBaseTest, ReloadsAfterLeavingTheScreenDoNothing) {
  // Left waiting on purpose: leaving the screen must cancel it, or it would raise the count in the
  // frame below.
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
    // Pointers are compared, so the side must hold the very hand object of the round and not an
    // equal copy.
    EXPECT_EQ(side->getData(), hand) << hand->getDirection();
  }
  // A missing direction gives null instead of falling back to some side.
  EXPECT_EQ(seat_->getPlayerCardsNode(std::nullopt), nullptr);
}

// The worn tile back reaches every tile of the four sides mid-round, at a two-player table too,
// whose sides without a player are made and stay empty; and a Guiyang table's own side classes.
struct EquipTable {
  // Becomes the suffix of the test's name, where GoogleTest accepts only letters, digits and
  // underscores.
  const char* what;
  int hallId, roomId;
  // The number of hands dealt, which may be below the four sides that are made.
  std::size_t hands;
};

class GameSeatLayerEquipTest : public TableFixture, public ::testing::WithParamInterface<EquipTable> {
 protected:
  void SetUp() override {
    hallId_ = GetParam().hallId;
    roomId_ = GetParam().roomId;
    TableFixture::SetUp();
    dealHand();
  }
  void TearDown() override {
    // Done here and not just in the test body, because TearDown also runs after a failed assert
    // has cut the body short.
    gMgr().getBagManager()->setInstalledItemId(kCardPartId, std::nullopt);
    TableFixture::TearDown();
  }
  // Walks the whole subtree and looks below a tile too, so nesting depth does not matter. The
  // pointers are borrowed from the tree and hold only while it stays unchanged.
  static void collectTiles(const pf::Node& node, std::vector<const CardNode*>& out) {
    if (auto* tile = dynamic_cast<const CardNode*>(&node)) out.push_back(tile);
    for (const auto& child : node.getChildren()) collectTiles(*child, out);
  }
  // The back ids of the side's tiles that show one.
  static std::set<int> backsOf(const PlayerCardsNodeBase& side) {
    std::vector<const CardNode*> tiles;
    collectTiles(side, tiles);
    // A set folds equal ids together: {3502} means that all shown backs are the worn one, while
    // {0, 3502} would betray a tile that was missed.
    std::set<int> backs;
    for (const CardNode* tile : tiles) {
      if (tile->getCardData() && tile->getCardBgData()) backs.insert(tile->getCardBgData()->getId());
    }
    return backs;
  }
};

TEST_P(GameSeatLayerEquipTest, TheWornTileBackReachesEveryTileOfTheFourSides) {
  auto seat = root_->getSeatLayer();
  const auto& hands = single().getSeatData()->getPlayerCardsDataArr();
  ASSERT_EQ(hands.size(), GetParam().hands);
  // The starting point: with nothing worn the tiles that show a back have id 0, so the later 3502
  // must come from the change.
  for (const auto& hand : hands) EXPECT_EQ(backsOf(*seat->getPlayerCardsNode(hand->getDirection())), std::set<int>{0});
  gMgr().getBagManager()->setInstalledItemId(kCardPartId, 3502);
  seat->reloadEquip();
  std::set<int> seated;
  for (const auto& hand : hands) seated.insert(hand->getDirection());
  for (int direction : {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex}) {
    SCOPED_TRACE(direction);
    const auto side = seat->getPlayerCardsNode(direction);
    ASSERT_NE(side, nullptr) << "every side is made";
    // At the two-player table two sides give {3502} and the other two an empty set, as they hold
    // no tiles with a back.
    EXPECT_EQ(backsOf(*side), seated.contains(direction) ? std::set<int>{3502} : std::set<int>{});
  }
  gMgr().getBagManager()->setInstalledItemId(kCardPartId, std::nullopt);
  seat->reloadEquip();
  // Taking the item off must reach the tiles already drawn, just as putting it on did.
  for (const auto& hand : hands) EXPECT_EQ(backsOf(*seat->getPlayerCardsNode(hand->getDirection())), std::set<int>{0});
}

INSTANTIATE_TEST_SUITE_P(Tables, GameSeatLayerEquipTest,
                         ::testing::Values(EquipTable{"four", 102, 1023, 4}, EquipTable{"two", 101, 1011, 2},
                                           EquipTable{"guiyang", 105, 1053, 4}),
                         [](const ::testing::TestParamInfo<EquipTable>& info) { return info.param.what; });

}  // namespace
}  // namespace mj::tabletest
