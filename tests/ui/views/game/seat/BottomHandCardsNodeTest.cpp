/*
 * Drives the own player's hand row with simulated touches and checks which tile ids reach its
 * target, which tile is selected and where the tiles sit after a discard. The fixture puts one row
 * in a scene, fill() loads a hand, and slotPoint() turns a slot number into the world point that
 * the touch helpers need. Time moves on through step(), which the tests use to get past the pause
 * between discards and the delay before a gap closes.
 */
#include <gtest/gtest.h>

#include "services/configs/IdConfig.h"
#include "services/configs/MjConfig.h"
#include "rules/mahjongLogic/MjCardId.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/seat/bottom/BottomHandCardsNode.h"
#include "support/HandNotation.h"

namespace mj {
namespace {

using testsupport::tiles;

// Records what the row tells its target.
struct RowTarget : BottomHandCardsNodeCallback {
  std::vector<int> discarded;  // tile ids
  int tingClicks = 0;
  void handCardsNodeDidSelectedDiscard(BottomHandCardsNode&, const CardNodePtr& view) override {
    discarded.push_back(view->getCardData()->getId());
  }
  void handCardsNodeDidClickedTing(BottomHandCardsNode&) override { ++tingClicks; }
};

class BottomHandCardsNodeTest : public testsupport::SeatViewFixture {
 protected:
  void SetUp() override {
    SeatViewFixture::SetUp();
    // The tap mode is kept in VKData, outside the row, so it is reset before and after a test to
    // keep one test's mode out of the next.
    resetVKData();
    row = HandCardsNodeBase::create<BottomHandCardsNode>();
    row->setPosition(20, 10);
    scene_->addChild(row);
    row->setTarget(target);
    row->setSelfInSeat(true);
  }
  void TearDown() override {
    resetVKData();
    SeatViewFixture::TearDown();
  }
  void fill(const std::vector<int>& ids, std::optional<int> lack = std::nullopt) {
    BottomHandCardsNode::OwnResetParams params;
    params.handCardDataArr = CardData::createArr(ids);
    params.lack = lack;
    row->resetData(params);
  }
  // The centre of slot n (from 1) in the world.
  pf::Vec2 slotPoint(int n) const {
    // The point is built in the tile's own space and then converted, so the row's offset of (20,
    // 10) is included.
    const auto& view = row->getCardNodeArr()[n - 1];
    return view->convertToWorldSpace(pf::Vec2(view->getContentSize().width / 2, view->getContentSize().height / 2));
  }
  std::vector<int> ids() const {
    std::vector<int> out;
    for (const auto& view : row->getCardNodeArr()) out.push_back(view->getCardData() ? view->getCardData()->getId() : 0);
    return out;
  }
  static void singleTap(bool on) { VKData()[kClickDiscard] = on; }

  std::shared_ptr<RowTarget> target = std::make_shared<RowTarget>();
  std::shared_ptr<BottomHandCardsNode> row;
};

// Character ids are 1 to 9 and bamboo ids start at 10, so slots 1 to 9 hold the id equal to their
// number and a tap on slot 5 reports 5. The drawn slot holds bamboo 6, id 15.
const std::vector<int> kHand = testsupport::ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 2s 3s 4s 5s 6s");

TEST_F(BottomHandCardsNodeTest, SlotsStepAlongTheRowWithTheDrawnTileSetApart) {
  const auto& records = row->getSlotRecords();
  EXPECT_NEAR(records[0].x, 0, 1e-3);
  // Slots are 76 apart, so slot 13 starts at 912. The drawn slot starts 91.2 further on, 1.2 steps
  // instead of one, and the row ends 76 after that, at 1079.2.
  EXPECT_NEAR(records[12].x, 12 * 76, 1e-3);
  EXPECT_NEAR(records[13].x, 1003.2, 1e-3);
  EXPECT_NEAR(row->getContentSize().width, 1079.2, 1e-3);
  EXPECT_NEAR(row->getContentSize().height, 106, 1e-3);
}

TEST_F(BottomHandCardsNodeTest, DoubleTapDiscardsTheTileTappedTwiceInARow) {
  fill(kHand);
  tap(slotPoint(3));   // A
  tap(slotPoint(5));   // B
  EXPECT_TRUE(target->discarded.empty());
  tap(slotPoint(5));   // B again
  EXPECT_EQ(target->discarded, (std::vector<int>{5}));
  // A touch that ends off the row forgets the remembered tile.
  step(1.1f);
  tap(slotPoint(7));
  tap(pf::Vec2(600, 400));
  tap(slotPoint(7));
  EXPECT_EQ(target->discarded.size(), 1u);
}

TEST_F(BottomHandCardsNodeTest, SingleTapDiscardsWhereTheFingerLiftsOffAndCancelCountsAsLiftingOff) {
  singleTap(true);
  fill(kHand);
  drag(slotPoint(2), slotPoint(4));
  EXPECT_EQ(target->discarded, (std::vector<int>{4}));
  step(1.1f);
  fill(kHand);
  touches().dispatchTouch(pf::TouchPhase::Began, 0, slotPoint(6));
  touches().dispatchTouch(pf::TouchPhase::Cancelled, 0, slotPoint(6));
  EXPECT_EQ(target->discarded, (std::vector<int>{4, 6}));
}

TEST_F(BottomHandCardsNodeTest, ASecondDiscardWithinASecondIsRefused) {
  singleTap(true);
  fill(kHand);
  tap(slotPoint(1));
  // Half a second after the first discard the tap is refused; at 1.1 s the same tap goes through.
  // The target just records the call and no tile leaves the row, so slot 2 still holds id 2.
  step(0.5f);
  tap(slotPoint(2));
  EXPECT_EQ(target->discarded, (std::vector<int>{1}));
  step(0.6f);
  tap(slotPoint(2));
  EXPECT_EQ(target->discarded, (std::vector<int>{1, 2}));
  // Without a drawn tile no discard is due.
  step(1.1f);
  fill(testsupport::ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 2s 3s 4s 5s"));
  // The pause is over and single tap is still on, so it is the empty slot 14 that stops this tap.
  tap(slotPoint(3));
  EXPECT_EQ(target->discarded.size(), 2u);
}

TEST_F(BottomHandCardsNodeTest, ALocalDiscardClosesTheGapWithTheDrawnTileInItsSortedPlace) {
  // Void suit dots (3): the drawn dot goes after every other suit.
  const std::vector<int> hand = testsupport::ids("1w 2w 3w 4w 5w 6w 1s 2s 3s 4s 1t 2t 3t 4t");
  fill(hand, kTongType);
  // Index 13 is the drawn slot, here dot 4. No gap is left among the other tiles, so the row must
  // look the same after 0.3 s, past the time at which gaps close.
  row->discardWithCardNode(row->getCardNodeArr()[13]);
  std::vector<int> drawnGone = hand;
  drawnGone[13] = 0;
  EXPECT_EQ(ids(), drawnGone) << "discarding the drawn tile moves nothing";
  step(0.3f);
  EXPECT_EQ(ids(), drawnGone);

  // Void suit characters: the drawn character 2 lands among the characters at the right end,
  // after every bamboo and dot, although its id is the smallest.
  fill(testsupport::ids("1s 2s 3s 4s 5s 1t 2t 3t 4t 5t 1w 3w 5w 2w"), kWanType);
  row->discardWithCardNode(row->getCardNodeArr()[1]);  // bamboo 2
  EXPECT_EQ(ids()[1], 0);
  step(0.1f);
  EXPECT_EQ(ids()[13], 2) << "not before 0.2 s";
  // Now 0.25 s have passed. Slots 3 to 11 have moved one to the left over the gap, character 2
  // sits in slot 11 between characters 1 and 3, and characters 3 and 5 have stayed in slots 12 and
  // 13.
  step(0.15f);
  EXPECT_EQ(ids(), (std::vector<int>{10, 12, 13, 14, 19, 20, 21, 22, 23, 1, 2, 3, 5, 0}));
}

TEST_F(BottomHandCardsNodeTest, SlotsLeftToMeldsAreNeverFound) {
  // Five tiles take slots 10 to 14. Slots 1 to 9 still have views, but empty ones, and the lookup
  // must return null for them.
  fill(testsupport::ids("1w 2w 3w 4w 5w"));
  for (int n = 1; n <= 9; ++n) EXPECT_FALSE(row->getEnableTouchCardNodeWithWorldPoint(slotPoint(n))) << n;
  for (int n = 10; n <= 14; ++n) EXPECT_TRUE(row->getEnableTouchCardNodeWithWorldPoint(slotPoint(n))) << n;
}

TEST_F(BottomHandCardsNodeTest, ChoosingAReadyDiscardSelectsOnlyMarkedTiles) {
  BottomHandCardsNode::OwnResetParams params;
  params.handCardDataArr = CardData::createArr(kHand);
  // Id 5 is the single key, so slot 5 is the one tile that may be selected.
  params.tingDict = {{5, tiles("3w")}};
  row->resetData(params);
  row->showTingTips();
  tap(slotPoint(2));
  EXPECT_FALSE(row->getSelectedCardNode());
  drag(slotPoint(4), slotPoint(6));
  EXPECT_FALSE(row->getSelectedCardNode());
  touches().dispatchTouch(pf::TouchPhase::Began, 0, slotPoint(5));
  EXPECT_EQ(row->getSelectedCardNode(), row->getCardNodeArr()[4]);
  touches().dispatchTouch(pf::TouchPhase::Ended, 0, slotPoint(5));
}

TEST_F(BottomHandCardsNodeTest, ALockedRowAsksForTheWinningTilesInsteadOfLifting) {
  BottomHandCardsNode::OwnResetParams params;
  params.handCardDataArr = CardData::createArr(kHand);
  params.onlyEnableDiscardDrawCard = true;
  row->resetData(params);
  tap(slotPoint(3));
  EXPECT_EQ(target->tingClicks, 1);
  EXPECT_FALSE(row->getSelectedCardNode());
  EXPECT_TRUE(target->discarded.empty());
}

// A paused table lays the own row down face down and takes its touch, for the seated player and an
// onlooker alike; going on stands it up face up again.
TEST_F(BottomHandCardsNodeTest, APausedTableLaysTheOwnRowDownFaceDown) {
  struct Case {
    const char* name;
    bool selfInSeat;
    int state;
  };
  for (const Case& c : {Case{"seated player", true, MjConfig::kBottomHandFallHideState},
                        Case{"onlooker watching this seat", false, MjConfig::kBottomHandFallHideState}}) {
    SCOPED_TRACE(c.name);
    row->setSelfInSeat(c.selfInSeat);
    // The seat and pause flags go in before resetData(), which picks the tile states from them.
    // needShow asks for a shown hand, so the face-down result also proves that the pause outranks
    // it.
    row->setIsPause(true);
    BottomHandCardsNode::OwnResetParams params;
    params.handCardDataArr = CardData::createArr(kHand);
    params.needShow = true;
    row->resetData(params);
    for (const auto& view : row->getCardNodeArr()) EXPECT_EQ(view->getCardState(), c.state);
    EXPECT_FALSE(row->getEnableTouch());
    row->setIsPause(false);
    row->setSelfInSeat(true);
    row->resetData(params);
    EXPECT_EQ(row->getCardNodeArr()[0]->getCardState(), MjConfig::kBottomHandStandShowState) << "standing again";
  }
}

}  // namespace
}  // namespace mj
