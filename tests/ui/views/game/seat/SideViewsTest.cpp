/*
 * Checks the left, right and top seats of the table, with the own seat joining where whole seats
 * are needed. The first test builds bare hand rows, discard areas and meld rows and compares the
 * slot places they have right after creation with fixed numbers. The others build full seats in
 * the fixture's scene, each tied to its own throwing hand, then drive them by message or by a
 * throw and step the clock. A throw is followed from the landing point through the finish callback
 * to the parked, hidden hand. Seats must be linked to a hand before a throw is played, since the
 * hand carries the animation.
 */
#include <gtest/gtest.h>

#include <functional>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatOutData.h"
#include "services/utils/MsgManager.h"
#include "ui/views/game/seat/SeatShangPaiAnim.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/seat/bottom/BottomHandNode.h"
#include "ui/views/game/seat/bottom/BottomPlayerCardsNode.h"
#include "ui/views/game/seat/left/LeftHandCardsNode.h"
#include "ui/views/game/seat/left/LeftHandNode.h"
#include "ui/views/game/seat/left/LeftOutCardsNode.h"
#include "ui/views/game/seat/left/LeftPairListNode.h"
#include "ui/views/game/seat/left/LeftPairNode.h"
#include "ui/views/game/seat/left/LeftPlayerCardsNode.h"
#include "ui/views/game/seat/right/RightHandCardsNode.h"
#include "ui/views/game/seat/right/RightHandNode.h"
#include "ui/views/game/seat/right/RightOutCardsNode.h"
#include "ui/views/game/seat/right/RightPairListNode.h"
#include "ui/views/game/seat/right/RightPairNode.h"
#include "ui/views/game/seat/right/RightPlayerCardsNode.h"
#include "ui/views/game/seat/top/TopHandCardsNode.h"
#include "ui/views/game/seat/top/TopHandNode.h"
#include "ui/views/game/seat/top/TopOutCardsNode.h"
#include "ui/views/game/seat/top/TopPairListNode.h"
#include "ui/views/game/seat/top/TopPairNode.h"
#include "ui/views/game/seat/top/TopPlayerCardsNode.h"

namespace mj {
namespace {

class SideViewsTest : public testsupport::SeatViewFixture {};

// One slot's place in its parent's coordinates. Only the horizontal scale is kept, so a slot
// stretched differently in height would not be noticed here.
struct Where {
  float x, y, scale;
};

Where ofNode(const pf::Node& node) { return {node.getPosition().x, node.getPosition().y, node.getScaleX()}; }

// Places of the sides' slots, melds and meld tiles as their walks lay them out.
TEST_F(SideViewsTest, EverySidePlacesItsSlotsAlongItsWalk) {
  // The nodes are neither added to a scene nor stepped, so the places read below must already be
  // set when create returns.
  const auto leftHand = HandCardsNodeBase::create<LeftHandCardsNode>();
  const auto rightHand = HandCardsNodeBase::create<RightHandCardsNode>();
  const auto topHand = HandCardsNodeBase::create<TopHandCardsNode>();
  const auto leftOut = OutCardsNodeBase::create<LeftOutCardsNode>();
  const auto rightOut = OutCardsNodeBase::create<RightOutCardsNode>();
  const auto topOut = OutCardsNodeBase::create<TopOutCardsNode>();
  const auto leftMelds = PairListNode::create<LeftPairListNode>();
  const auto rightMelds = PairListNode::create<RightPairListNode>();
  const auto topMelds = PairListNode::create<TopPairListNode>();
  // The helpers take slot numbers counted from 1, as the case names do, and subtract 1 for the
  // array. Passing 0 would index before the first slot.
  auto hand = [](const std::shared_ptr<HandCardsNodeBase>& row, int n) { return ofNode(*row->getCardNodeArr()[n - 1]); };
  auto out = [](const std::shared_ptr<OutCardsNodeBase>& area, int n) { return ofNode(*area->getCardNodeArr()[n - 1]); };
  auto meld = [](const std::shared_ptr<PairListNode>& row, int k) { return ofNode(*row->getPairNodeArr()[k - 1]); };
  // Reads tiles of the first meld only. Their places are relative to that meld, not to the row.
  auto tile = [](const std::shared_ptr<PairListNode>& row, int n) {
    return ofNode(*row->getPairNodeArr()[0]->getCardNodeArr()[n - 1]);
  };
  struct Case {
    const char* name;
    Where got, want;
  };
  // Left and right mirror each other across the row width with the slot order reversed: left hand
  // 1 at x 122.13 and right hand 14 at 129.65 - 122.13 = 7.52 share height and scale. The discards
  // do the same over 216, so left 1 at 210.22 matches right 7 at 5.78. The top hand steps by 76
  // points from 1079.2 down to 167.2 at slot 13, then leaves a wider gap of 91.2 before slot 14.
  // Top discard 22 sits one 33.95 step beyond slot 7, on the same line.
  const Case cases[] = {
      {"left hand 1", hand(leftHand, 1), {122.13f, 365.69f, 0.6922f}},
      {"left hand 13", hand(leftHand, 13), {13.50f, 40.43f, 0.9660f}},
      {"left hand 14", hand(leftHand, 14), {0, 0, 1}},
      {"right hand 1", hand(rightHand, 1), {129.65f, 0, 1}},
      {"right hand 14", hand(rightHand, 14), {7.52f, 365.69f, 0.6922f}},
      {"top hand 1", hand(topHand, 1), {1079.2f, 0, 1}},
      {"top hand 13", hand(topHand, 13), {167.2f, 0, 1}},
      {"top hand 14", hand(topHand, 14), {76, 0, 1}},
      {"left discard 1", out(leftOut, 1), {210.22f, 168.27f, 0.8484f}},
      {"left discard 7", out(leftOut, 7), {189, 0, 1}},
      {"left discard 28", out(leftOut, 28), {27, 0, 1}},
      {"right discard 1", out(rightOut, 1), {27, 0, 1}},
      {"right discard 7", out(rightOut, 7), {5.78f, 168.27f, 0.8484f}},
      {"right discard 28", out(rightOut, 28), {143.22f, 168.27f, 0.8484f}},
      {"top discard 1", out(topOut, 1), {220.675f, 0, 0.7f}},
      {"top discard 7", out(topOut, 7), {16.975f, 0, 0.7f}},
      {"top discard 8", out(topOut, 8), {216.997f, 34.3f, 0.674722f}},
      {"top discard 22", out(topOut, 22), {-16.975f, 0, 0.7f}},
      {"left meld 1", meld(leftMelds, 1), {129.65f, 388.22f, 0.6878f}},
      {"left meld 4", meld(leftMelds, 4), {53.80f, 161.09f, 0.8831f}},
      {"right meld 2", meld(rightMelds, 2), {97.94f, 94.98f, 0.8649f}},
      {"right meld 4", meld(rightMelds, 4), {41.90f, 262.75f, 0.7321f}},
      {"top meld 2", meld(topMelds, 2), {851.2f, 0, 0.94f}},
      {"left meld tile 1", tile(leftMelds, 1), {21.44f, 64.19f, 0.9460f}},
      {"left meld tile 4", tile(leftMelds, 4), {3.87f, 50.54f, 0.9595f}},
      {"right meld tile 1", tile(rightMelds, 1), {31.72f, 0, 1}},
      {"right meld tile 4", tile(rightMelds, 4), {27.85f, 50.54f, 0.9595f}},
      {"top meld tile 1", tile(topMelds, 1), {228, 0, 1}},
      {"top meld tile 4", tile(topMelds, 4), {152, 25, 1}},
  };
  // The expected places are rounded to about two decimals and the scales to about four, so each
  // tolerance is just wide enough to absorb the rounding.
  for (const Case& c : cases) {
    EXPECT_NEAR(c.got.x, c.want.x, 0.01) << c.name;
    EXPECT_NEAR(c.got.y, c.want.y, 0.01) << c.name;
    EXPECT_NEAR(c.got.scale, c.want.scale, 1e-4) << c.name;
  }
  struct Box {
    const char* name;
    pf::Size got, want;
  };
  // The sizes matter to the mirroring above: 129.65 and 216 are the widths across which the left
  // and right places are reflected. A changed size therefore usually means changed slot numbers as
  // well.
  const Box boxes[] = {
      {"left hand", leftHand->getContentSize(), {129.65f, 388.22f}},
      {"right melds", rightMelds->getContentSize(), {129.65f, 388.22f}},
      {"left meld", leftMelds->getPairNodeArr()[0]->getContentSize(), {31.72f, 94.98f}},
      {"left discards", leftOut->getContentSize(), {216, 203.72f}},
      {"top discards", topOut->getContentSize(), {237.65f, 109.2289f}},
  };
  for (const Box& b : boxes) {
    EXPECT_NEAR(b.got.width, b.want.width, 0.01) << b.name;
    EXPECT_NEAR(b.got.height, b.want.height, 0.01) << b.name;
  }
}

// The seats as the table screen lays them out, with their seat hands.
class SideSeatsTest : public SideViewsTest {
 protected:
  // Builds one seat and its hand as siblings in the scene. The hand gets z 15, above the seats' 7
  // to 10, so a throw is drawn over every seat. Its anchor is the centre, which makes its position
  // comparable with slot centres and with the rest point. The rest point depends on the side and
  // the hand's size, so the hand has to exist before it can be placed.
  template <class Seat, class Hand>
  std::shared_ptr<PlayerCardsNodeBase> seat(int z) {
    auto area = PlayerCardsNodeBase::create<Seat>();
    scene_->addChild(area, z);
    auto hand = HandNodeBase::create<Hand>({.id = 1, .isHideCard = true});
    hand->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    hand->setPosition(OutCardsNodeBase::getHandRestPoint(area->getDirection(), hand->getContentSize()));
    scene_->addChild(hand, 15);
    area->setHandNode(hand);
    return area;
  }
  // A braced list is evaluated from left to right, so the seats enter the scene as bottom, right,
  // top, left. The z values then decide the drawing order: top 7, left 8, right 9, bottom 10.
  std::vector<std::shared_ptr<PlayerCardsNodeBase>> all() {
    return {seat<BottomPlayerCardsNode, BottomHandNode>(10), seat<RightPlayerCardsNode, RightHandNode>(9),
            seat<TopPlayerCardsNode, TopHandNode>(7), seat<LeftPlayerCardsNode, LeftHandNode>(8)};
  }
};

TEST_F(SideSeatsTest, TheMeldEffectTurnsWithTheSide) {
  // Degrees per side. Left and right turn by 110 in opposite directions rather than by a right
  // angle.
  const std::map<int, float> turns = {{kBottomIndex, 0}, {kRightIndex, -110}, {kTopIndex, 180}, {kLeftIndex, 110}};
  for (const auto& area : all()) {
    // The message names the same tile, 3, that the meld is made of, and the direction picks the
    // seat it is meant for. The other seats are in the scene at the same time.
    area->getPairListNode()->setPairCardDataArr({PairData::createPeng(3)});
    sendMsg(PairListNode::kShowShangPaiAnim, pf::Table{{"targetDir", area->getDirection()}, {"card", 3}});
    step(0.31f);
    const auto& meld = area->getPairListNode()->getPairNodeArr()[0];
    // The effect is found by its type among the meld's children. The raw pointer is valid only
    // while the meld still holds that child, so it is used before any further step.
    const pf::Node* effect = nullptr;
    for (const auto& child : meld->getChildren())
      if (dynamic_cast<SeatShangPaiAnim*>(child.get())) effect = child.get();
    ASSERT_TRUE(effect) << area->getDirection();
    EXPECT_FLOAT_EQ(effect->getRotation(), turns.at(area->getDirection()));
    // A child with a negative z order is drawn before its siblings at zero or above.
    EXPECT_LT(effect->getLocalZOrder(), 0) << "behind the tiles";
  }
}

TEST_F(SideSeatsTest, EachThrownTileRestsOnItsSlotsCentreAndTheHandsThenPark) {
  for (const auto& area : all()) {
    const int dir = area->getDirection();
    // One tile already lies in the area, so the next free slot must be the second one, index 1.
    area->getOutCardsNode()->resetData({std::make_shared<SeatOutData>(5, 0)}, {}, std::nullopt, false);
    const CardNodePtr slot = area->getOutCardsNode()->getNextOutCardNode();
    ASSERT_EQ(slot, area->getOutCardsNode()->getCardNodeArr()[1]) << dir;
    // Slots can be scaled and sit inside a placed area, so the centre is taken in the slot's own
    // coordinates and converted to world space from there.
    const pf::Vec2 centre = slot->convertToWorldSpace(pf::Vec2(slot->getContentSize().width / 2, slot->getContentSize().height / 2));
    // The callbacks hold this counter by reference, so the throw has to finish, or never call back
    // again, before the loop body ends.
    int done = 0;
    // The own seat's tile has left its row already (an own discard).
    if (auto* own = dynamic_cast<BottomPlayerCardsNode*>(area.get())) own->playHandOutCardAnim(CardData::create(9), [&done] { ++done; }, true);
    else area->playHandOutCardAnim(CardData::create(9), [&done] { ++done; });
    const auto& hand = area->getHandNode();
    // The end position is an offset from where the hand stands, not a point on the screen. The sum
    // can be compared with world coordinates because the hand is a direct child of the scene. It
    // has to be read before the step below, while the hand is still at its start.
    const pf::Vec2 landing = hand->getPosition() + hand->getEndPos();
    EXPECT_NEAR(landing.x, centre.x, 0.01) << dir;
    EXPECT_NEAR(landing.y, centre.y, 0.01) << dir;
    EXPECT_TRUE(area->getIsDiscarding());
    // Three seconds cover the whole throw. The callback must have come exactly once by then, and
    // the slot found before the throw must now hold tile 9.
    step(3);
    EXPECT_EQ(done, 1) << dir;
    ASSERT_TRUE(slot->getCardData()) << dir;
    EXPECT_EQ(slot->getCardData()->getId(), 9);
    const pf::Vec2 rest = OutCardsNodeBase::getHandRestPoint(dir, hand->getContentSize());
    const auto thrown = area->getOutCardsNode()->getHandNodeCardAnim();
    // The thrown tile has a different parent from the hand, so its position needs converting
    // before both can be compared with the same rest point.
    const pf::Vec2 thrownRest = thrown->getParent()->convertToWorldSpace(thrown->getPosition());
    for (const pf::Vec2& at : {hand->getPosition(), thrownRest}) {
      EXPECT_NEAR(at.x, rest.x, 0.01) << dir;
      EXPECT_NEAR(at.y, rest.y, 0.01) << dir;
    }
    EXPECT_FALSE(hand->isVisible());
    EXPECT_FALSE(thrown->isVisible());
    EXPECT_FALSE(area->getIsDiscarding());
  }
}

TEST_F(SideSeatsTest, AFullAreaOrAMissingHandEndsTheThrowAtOnce) {
  for (const auto& area : all()) {
    const int slots = static_cast<int>(area->getOutCardsNode()->getCardNodeArr().size());
    OutCardsNodeBase::OutDataArr outs;
    // Fills every slot, whatever the number on that side. The ids run from 1 to 27 and start
    // again, so index 27 gets tile 1.
    for (int i = 0; i < slots; ++i) outs.push_back(std::make_shared<SeatOutData>(1 + i % 27, 0));
    area->getOutCardsNode()->resetData(outs, {}, std::nullopt, false);
    int done = 0;
    area->playHandOutCardAnim(CardData::create(9), [&done] { ++done; });
    // No step comes between the throw and this check: with no free slot the callback has to run
    // inside the call itself.
    EXPECT_EQ(done, 1) << area->getDirection();
    EXPECT_FALSE(area->getHandNode()->isPlaying());

    // Emptying the area first leaves the missing hand as the one reason for the next throw to end
    // early.
    area->getOutCardsNode()->clear();
    area->setHandNode(nullptr);
    area->playHandOutCardAnim(CardData::create(9), [&done] { ++done; });
    EXPECT_EQ(done, 2) << area->getDirection();
    // Without a tile nothing runs.
    area->playHandOutCardAnim(nullptr, [&done] { ++done; });
    // The count stays at 2, so a null tile does not even call back. A caller that waits for the
    // callback must not pass null.
    EXPECT_EQ(done, 2);
  }
}

}  // namespace
}  // namespace mj
