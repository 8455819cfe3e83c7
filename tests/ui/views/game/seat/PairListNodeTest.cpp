/*
 * Checks the row of melds beside a seat's hand: which tiles each meld shows, how it is laid out,
 * when it is redrawn and how it shares space with the hand. Tests pass meld records to
 * setPairCardDataArr() and read back the tile views of the four meld places. The effect test needs
 * the row in the running scene, because a message starts it and it appears only after a delay. The
 * last test combines the row with the hand tiles in one picture.
 */
#include <gtest/gtest.h>

#include "services/configs/IdConfig.h"
#include "services/configs/MjConfig.h"
#include "services/utils/MsgManager.h"
#include "ui/views/game/seat/HandAndPairNode.h"
#include "ui/views/game/seat/PairListNode.h"
#include "ui/views/game/seat/bottom/BottomHandCardsNode.h"
#include "ui/views/game/seat/SeatShangPaiAnim.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/seat/bottom/BottomPairListNode.h"
#include "ui/views/game/seat/bottom/BottomPairNode.h"

namespace mj {
namespace {

// An empty view is reported as 0, which is no tile's id in these tests, so unused places show up
// in the comparison.
std::vector<int> shownIds(const PairNode& meld) {
  std::vector<int> ids;
  for (const auto& view : meld.getCardNodeArr()) ids.push_back(view->getCardData() ? view->getCardData()->getId() : 0);
  return ids;
}

std::vector<int> shownStates(const PairNode& meld) {
  std::vector<int> states;
  for (const auto& view : meld.getCardNodeArr()) states.push_back(view->getCardState().value_or(0));
  return states;
}

// Looks at the meld's direct children only, which is where the effect is added.
int effectsOn(const PairNode& meld) {
  int n = 0;
  for (const auto& child : meld.getChildren()) n += dynamic_cast<SeatShangPaiAnim*>(child.get()) != nullptr;
  return n;
}

class PairListNodeTest : public testsupport::SeatViewFixture {};

TEST_F(PairListNodeTest, EachMeldKindShowsItsTilesFaceUpOrDown) {
  using namespace MjConfig;
  auto row = PairListNode::create<BottomPairListNode>();
  const int up = kBottomHandFallShowState, down = kBottomHandFallHideState;
  struct Case {
    const char* name;
    PairDataPtr pair;
    std::vector<int> ids, states;
  };
  // A meld of three leaves the fourth view without a tile, though its state is still face up. A
  // concealed kong turns the first three face down and keeps the fourth face up, so the tile can
  // be recognised; the hidden views keep their ids.
  const Case cases[] = {
      {"chow 5 4 6", PairData::createChow(5, 5), {4, 5, 6, 0}, {up, up, up, up}},
      {"pung", PairData::createPeng(12), {12, 12, 12, 0}, {up, up, up, up}},
      {"claimed kong", PairData::createChowGang(20), {20, 20, 20, 20}, {up, up, up, up}},
      {"added kong", PairData::createMingGang(21), {21, 21, 21, 21}, {up, up, up, up}},
      {"concealed kong", PairData::createAnGang(30), {30, 30, 30, 30}, {down, down, down, up}},
  };
  for (const Case& c : cases) {
    row->setPairCardDataArr({c.pair});
    const PairNode& meld = *row->getPairNodeArr()[0];
    EXPECT_EQ(shownIds(meld), c.ids) << c.name;
    EXPECT_EQ(shownStates(meld), c.states) << c.name;
  }
}

TEST_F(PairListNodeTest, RowShowsUpToFourMeldsAndRedrawsOnlyANewRecord) {
  auto row = PairListNode::create<BottomPairListNode>();
  PairDataArr five;
  for (int id : {1, 2, 3, 4, 5}) five.push_back(PairData::createPeng(id));
  row->setPairCardDataArr(five);
  // Records are compared by identity. The fifth has no place in the row and is simply not shown.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(row->getPairNodeArr()[i]->getPairData(), five[i]);

  PairDataArr two(five.begin(), five.begin() + 2);
  // Going from four melds to two must empty places 3 and 4, not just stop updating them.
  row->setPairCardDataArr(two);
  EXPECT_FALSE(row->getPairNodeArr()[2]->getPairData());
  EXPECT_EQ(shownIds(*row->getPairNodeArr()[3]), (std::vector<int>{0, 0, 0, 0}));

  // The same record again leaves the meld as it is (here marked by hand); a new equal one redraws.
  const PairNodePtr& first = row->getPairNodeArr()[0];
  first->getCardNodeArr()[0]->setCardData(CardData::create(9));
  row->setPairCardDataArr(two);
  EXPECT_EQ(shownIds(*first)[0], 9);
  // The first record equals the old one but is a different object, so the tile marked 9 is drawn
  // over with 1.
  row->setPairCardDataArr({PairData::createPeng(1), two[1]});
  EXPECT_EQ(shownIds(*first)[0], 1);

  row->clear();
  for (const auto& meld : row->getPairNodeArr()) EXPECT_FALSE(meld->getPairData());
}

TEST_F(PairListNodeTest, OwnMeldsCoverThreeHandSlotsEachAndAKongTopsTheMiddleTile) {
  auto row = PairListNode::create<BottomPairListNode>();
  const auto& melds = row->getPairNodeArr();
  for (int k = 0; k < 4; ++k) {
    // Neighbouring melds are 228 apart, but at scale 0.94 each is drawn only 228 * 0.94 = 214.32
    // wide, which leaves a gap between them.
    EXPECT_NEAR(melds[k]->getPosition().x, 228.0f * k, 1e-3);
    EXPECT_NEAR(melds[k]->getScaleX(), 0.94f, 1e-6);
  }
  EXPECT_NEAR(row->getContentSize().width, 1079.2f, 1e-3);
  const PairNode& meld = *melds[0];
  EXPECT_NEAR(meld.getContentSize().width, 228, 1e-3);
  EXPECT_NEAR(meld.getContentSize().height, 106, 1e-3);
  const auto& tiles = meld.getCardNodeArr();
  // The fourth tile shares the middle tile's x, is raised by 25 and has a higher z-order, so it is
  // drawn on top.
  EXPECT_NEAR(tiles[3]->getPosition().x, tiles[1]->getPosition().x, 1e-3);
  EXPECT_NEAR(tiles[3]->getPosition().y, 25, 1e-3);
  EXPECT_GT(tiles[3]->getLocalZOrder(), tiles[1]->getLocalZOrder());
}

TEST_F(PairListNodeTest, TheMeldEffectFindsTheMeldByItsFirstTileAfterTheDelay) {
  auto row = PairListNode::create<BottomPairListNode>();
  scene_->addChild(row);  // the running scene: the row listens from here
  row->setPairCardDataArr({PairData::createPeng(1), PairData::createPeng(2), PairData::createPeng(3)});
  const auto& melds = row->getPairNodeArr();
  struct Case {
    pf::Table msg;
    int meld;  // 0: none
  };
  // Card 2 selects the meld of 2s. Without a card the effect goes to the latest meld, here the
  // third, and a message for another seat does nothing.
  const Case cases[] = {
      {{{"targetDir", kBottomIndex}, {"card", 2}}, 2},
      {{{"targetDir", kBottomIndex}}, 3},
      {{{"targetDir", kLeftIndex}, {"card", 2}}, 0},
  };
  for (const Case& c : cases) {
    // Effects from the previous case are taken off first, looping over a copy since removal alters
    // the child list.
    for (const auto& meld : melds) {
      for (const auto& child : std::vector<pf::NodePtr>(meld->getChildren()))
        if (dynamic_cast<SeatShangPaiAnim*>(child.get())) child->removeFromParent();
    }
    sendMsg(PairListNode::kShowShangPaiAnim, c.msg);
    // The message alone must add nothing; the effect is due within the next 0.31 s.
    EXPECT_EQ(effectsOn(*melds[1]) + effectsOn(*melds[2]), 0) << "before the delay";
    step(0.31f);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(effectsOn(*melds[k - 1]), k == c.meld ? 1 : 0) << c.msg.dump() << " meld " << k;
  }
}

TEST_F(PairListNodeTest, AHandAndMeldPictureLeavesTheMeldsTheirSlots) {
  auto picture = NodeBase::create<HandAndPairNode>();
  scene_->addChild(picture);
  struct Case {
    int tiles, melds;
    int firstSlot;  // of the hand's tiles; 0: none
    bool drawn;
  };
  // Each meld takes three slots, so ten tiles with one meld fill slots 4 to 13 and leave slot 14
  // empty. Fourteen tiles without a meld start at slot 1, and the last one takes slot 14 as the
  // drawn tile. The empty case comes last, so it also checks that the picture clears.
  for (const Case& c : {Case{10, 1, 4, false}, Case{14, 0, 1, true}, Case{0, 0, 0, false}}) {
    CardDataArr tiles;
    for (int i = 0; i < c.tiles; ++i) tiles.push_back(CardData::create(1 + i));
    PairDataArr melds;
    for (int m = 0; m < c.melds; ++m) melds.push_back(PairData::createPeng(20 + m));
    picture->resetData(tiles, melds);
    const auto& views = picture->getHandCardsNode()->getCardNodeArr();
    for (int slot = 1; slot <= 14; ++slot) {
      // Slot 14 counts as held only with a drawn tile; the other slots count from firstSlot
      // onwards.
      const bool held = c.firstSlot > 0 && slot >= c.firstSlot && (slot <= 13 || c.drawn);
      EXPECT_EQ(views[slot - 1]->getCardData() != nullptr, held) << c.tiles << " tiles, slot " << slot;
      if (held) {
        EXPECT_EQ(views[slot - 1]->getCardState(), MjConfig::kBottomHandStandShowState);
      }
    }
    // Meld place k lies over hand slots 3k − 2 to 3k.
    const auto& meld = picture->getPairListNode()->getPairNodeArr()[0];
    EXPECT_EQ(meld->getPairData() != nullptr, c.melds > 0);
    // The place keeps its position and size without a meld, so these checks hold in all three
    // cases. The box must end between the third and fourth slots' positions, clear of the hand's
    // first tile in slot 4.
    const pf::Rect box = meld->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), views[0]->getPosition().x, 1e-3);
    EXPECT_LT(box.getMaxX(), views[3]->getPosition().x);
    EXPECT_GT(box.getMaxX(), views[2]->getPosition().x);
  }
}

}  // namespace
}  // namespace mj
