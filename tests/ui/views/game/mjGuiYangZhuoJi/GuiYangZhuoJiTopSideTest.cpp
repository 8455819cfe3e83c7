/*
 * Checks the opposite seat of a Guiyang table: which slots its discards and won tiles take, how
 * its hand and kongs are laid out, and what a reload changes after the round ends. The slot, hand
 * and meld tests build one view alone. The others build the whole seat, write tiles into the
 * round's record for the top direction and pass that record to resetData. All of them share the
 * round started in SetUp, which also turns a direction into the uid of a kong's giver. The last
 * test renders the seat and reads pixels, so it covers what the state checks cannot see.
 */
#include <gtest/gtest.h>

#include "services/configs/DisplayConfig.h"
#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/configs/MjConfig.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatOutData.h"
#include "rules/mahjongLogic/MjCardId.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "services/network/ProtoConfig.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/mjGuiYangZhuoJi/FourSeatRound.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiTopHandCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiTopOutCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiTopPairListNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiTopPlayerCardsNode.h"
#include "ui/views/game/seat/top/TopHandNode.h"
#include "platform/render/LayerColor.h"
#include "support/Screenshot.h"

namespace mj {
namespace {

constexpr pf::Color3B kWhite{255, 255, 255}, kYaoJi{255, 183, 183}, kFanJi{146, 235, 238};

// Both ends are included: range(1, 4) gives 1, 2, 3, 4. The result is empty if from is greater
// than to.
std::vector<int> range(int from, int to) {
  std::vector<int> out;
  for (int i = from; i <= to; ++i) out.push_back(i);
  return out;
}

GuiYangZhuoJiCardNode& gy(const CardNodePtr& view) { return dynamic_cast<GuiYangZhuoJiCardNode&>(*view); }

// A four-seat single-play round, the own seat first; the others sit right, top and left.
class GuiYangZhuoJiTopSideTest : public testsupport::SeatViewFixture {
 protected:
  void SetUp() override {
    SeatViewFixture::SetUp();
    seattest::startFourSeatRound(kGuiYangZhuoJiGame);
    // The helpers below read through the round and the optional uid without a check, so a failed
    // start must end the test here.
    ASSERT_TRUE(round());
  }
  static std::shared_ptr<SeatData> round() { return gMgr().getSeatManager()->getSeatData(); }
  static int uidAt(int direction) { return *round()->getUidWithDirection(direction); }
  // Takes a direction and looks up the uid itself, then changes and returns the same pair.
  static PairDataPtr from(PairDataPtr pair, int direction) {
    pair->setFromUid(uidAt(direction));
    return pair;
  }
  // The hand is a child of the scene at depth 15, not of the seat at depth 7. It is drawn above
  // the seat, and hiding the seat's tiles does not hide it.
  std::shared_ptr<GuiYangZhuoJiTopPlayerCardsNode> makeSeat() {
    auto seat = PlayerCardsNodeBase::create<GuiYangZhuoJiTopPlayerCardsNode>();
    scene_->addChild(seat, 7);
    auto hand = HandNodeBase::create<TopHandNode>({.id = 1, .isHideCard = true});
    scene_->addChild(hand, 15);
    seat->setHandNode(hand);
    return seat;
  }
};

// Discards fill slots 1 up to the breakpoint and go on from slot 22, and won tiles take the free
// slots from 30 downwards. With breakpoint 19 and 25 discards, 19 go to slots 1 to 19 and six to
// 22 to 27. Five won tiles then take 30, 29, 28 and, as 27 to 22 are full, 21 and 20.
TEST_F(GuiYangZhuoJiTopSideTest, DiscardsFillAroundTheBreakpointAndWonTilesFromTheEnd) {
  struct Case {
    // An empty value means no breakpoint was passed, which is a case of its own and not the same
    // as 0.
    std::optional<int> breakpoint;
    int d, w;
    std::vector<int> outs, wins;  // slots of the k-th discard and of the k-th won tile
    bool bothHands;
  };
  std::vector<int> around19 = range(1, 19), around4 = range(1, 4);
  // Adds the six discards past breakpoint 19; the next line adds the two past breakpoint 4.
  for (int s = 22; s <= 27; ++s) around19.push_back(s);
  for (int s : {22, 23}) around4.push_back(s);
  // With breakpoint 21 the overflow starts right after it, so the discards run on without a gap.
  // Breakpoint 30 lies beyond the 15 discards and so never splits them. Both-hands mode is
  // expected in the rows with 9 and 17 tiles, but neither with all 30 slots full nor without won
  // tiles.
  const Case cases[] = {
      {19, 25, 5, around19, {30, 29, 28, 21, 20}, false},
      {21, 25, 5, range(1, 25), {30, 29, 28, 27, 26}, false},
      {4, 6, 3, around4, {30, 29, 28}, true},
      // No breakpoint: the discards themselves, so the overflow block comes after them.
      {std::nullopt, 14, 3, range(1, 14), {30, 29, 28}, true},
      {30, 15, 0, range(1, 15), {}, false},
  };
  auto area = OutCardsNodeBase::create<GuiYangZhuoJiTopOutCardsNode>();
  scene_->addChild(area);
  for (const Case& c : cases) {
    OutCardsNodeBase::OutDataArr outs;
    CardDataArr wins;
    // Discards get ids from 1 to 27 and won tiles ids from 28 on, so an id tells which kind a tile
    // is and which number it had. No case has more than 25 discards, so no id repeats.
    for (int i = 0; i < c.d; ++i) outs.push_back(std::make_shared<SeatOutData>(1 + i % 27, 0));
    for (int i = 0; i < c.w; ++i) wins.push_back(CardData::create(28 + i));
    area->resetData(outs, wins, c.breakpoint, false, false);
    // Slots are counted from 1, so a 0 left in either list means that no slot recorded that tile,
    // and the comparison below fails.
    std::vector<int> outSlots(c.d, 0), winSlots(c.w, 0);
    int shown = 0;
    for (std::size_t i = 0; i < area->getInfoList().size(); ++i) {
      const auto& record = area->getInfoList()[i];
      const auto& tile = area->getCardNodeArr()[i]->getCardData();
      // The record's index is 1-based. It must agree with the tile in the same slot: the k-th
      // discard has id 1 + (k - 1) % 27.
      if (record.outIndex) {
        outSlots[*record.outIndex - 1] = static_cast<int>(i) + 1;
        EXPECT_EQ(tile->getId(), 1 + (*record.outIndex - 1) % 27);
      }
      if (record.winIndex) {
        winSlots[*record.winIndex - 1] = static_cast<int>(i) + 1;
        EXPECT_EQ(tile->getId(), 28 + *record.winIndex - 1);
      }
      // Counting the tiles themselves catches one shown in a slot that has no record, which the
      // two index lists would miss.
      if (tile) ++shown;
    }
    const std::string name = "breakpoint " + (c.breakpoint ? std::to_string(*c.breakpoint) : std::string("none"));
    EXPECT_EQ(outSlots, c.outs) << name;
    EXPECT_EQ(winSlots, c.wins) << name;
    EXPECT_EQ(shown, c.d + c.w) << name;
    EXPECT_EQ(area->getEnableBothHandMode(), c.bothHands) << name;
  }
}

// The row runs from right to left with a step of w. Slot 1 stands at 14.2w and slot 13 at 2.2w;
// the drawn tile in slot 14 is 1.2w further, at w. The row is therefore 14.2w wide.
TEST_F(GuiYangZhuoJiTopSideTest, TheDrawnTileStandsAFifthOfATileApart) {
  auto row = HandCardsNodeBase::create<GuiYangZhuoJiTopHandCardsNode>();
  // The step is 4 less than the width of a tile's back, so neighbours overlap a little.
  const float w = CardNode::getCardConfigWithState(MjConfig::kTopHandFallShowState)->bgw - 4;
  const auto& views = row->getCardNodeArr();
  ASSERT_EQ(views.size(), 14u);
  EXPECT_FLOAT_EQ(views[0]->getPositionX(), 14 * w + 0.2f * w) << "slot 1 at the viewer's right end";
  for (int n = 2; n <= 13; ++n) EXPECT_FLOAT_EQ(views[n - 2]->getPositionX() - views[n - 1]->getPositionX(), w) << n;
  EXPECT_FLOAT_EQ(views[12]->getPositionX() - views[13]->getPositionX(), 1.2f * w);
  EXPECT_NEAR(views[13]->getPositionX(), w, 1e-3);
  EXPECT_FLOAT_EQ(row->getContentSize().width, 14 * w + 0.2f * w);
  for (const auto& view : views) {
    EXPECT_NE(dynamic_cast<GuiYangZhuoJiCardNode*>(view.get()), nullptr);
    // The anchor is the lower right corner, so each position above is a tile's right edge, and
    // slot 1 ends exactly at the row's width.
    EXPECT_EQ(view->getAnchorPoint(), pf::Vec2(1, 0));
  }
}

// The fourth tile is the only one that shows what the kong is made of; the other three lie face
// down.
TEST_F(GuiYangZhuoJiTopSideTest, AConcealedKongShowsThreeBacksAndItsFaceOnTheRaisedMiddleTile) {
  auto melds = PairListNode::create<GuiYangZhuoJiTopPairListNode>();
  scene_->addChild(melds);
  melds->setPairCardDataArr({PairData::createAnGang(7)});
  const auto& tiles = melds->getPairNodeArr()[0]->getCardNodeArr();
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(tiles[n - 1]->getCardState(), MjConfig::kTopHandFallHideState) << n;
    // A face sprite that was never made and one that is hidden both count as showing only the
    // back.
    EXPECT_FALSE(tiles[n - 1]->getCardSprite() && tiles[n - 1]->getCardSprite()->isVisible()) << n << " shows a back";
  }
  EXPECT_EQ(tiles[3]->getCardState(), MjConfig::kTopHandFallShowState);
  ASSERT_TRUE(tiles[3]->getCardSprite());
  EXPECT_TRUE(tiles[3]->getCardSprite()->isVisible());
  EXPECT_FLOAT_EQ(tiles[3]->getPositionX(), tiles[1]->getPositionX()) << "over the middle tile";
  EXPECT_FLOAT_EQ(tiles[3]->getPositionY() - tiles[1]->getPositionY(), 25);
  // Both tiles have the same x and are only 25 apart in height, so the face tile must be drawn
  // later or the middle one would cover part of it.
  EXPECT_GT(tiles[3]->getLocalZOrder(), tiles[1]->getLocalZOrder());
  EXPECT_FALSE(gy(tiles[3]).getJianTou()) << "a concealed kong has no giver";
}

// The top seat cannot be its own giver, so three directions remain. The arrow has no offset from
// the centre here, unlike on the other three sides, but its rotation follows the same rule.
TEST_F(GuiYangZhuoJiTopSideTest, AClaimedKongsArrowSitsAtTheTileCentreTurnedToTheGiver) {
  struct Case {
    int giver;
    float rotation;
  };
  for (const Case& c : {Case{kBottomIndex, 180}, Case{kRightIndex, 90}, Case{kLeftIndex, -90}}) {
    auto melds = PairListNode::create<GuiYangZhuoJiTopPairListNode>();
    scene_->addChild(melds);
    // The pung comes first, so the kong is the second meld. This shows that the arrow goes to the
    // claimed meld and not to a fixed place.
    melds->setPairCardDataArr({PairData::createPeng(3), from(PairData::createChowGang(5), c.giver)});
    const auto& tile = melds->getPairNodeArr()[1]->getCardNodeArr()[3];
    const auto& arrow = gy(tile).getJianTou();
    ASSERT_TRUE(arrow) << c.giver;
    const pf::Size size = tile->getContentSize();
    EXPECT_EQ(arrow->getPosition(), pf::Vec2(size.width / 2, size.height / 2)) << c.giver;
    EXPECT_FLOAT_EQ(arrow->getRotation(), c.rotation) << c.giver;
    for (const auto& view : melds->getPairNodeArr()[0]->getCardNodeArr()) EXPECT_FALSE(gy(view).getJianTou());
  }
}

TEST_F(GuiYangZhuoJiTopSideTest, AfterTheEndAReloadKeepsTheDiscardMarksAndTintsTheMeldsAgain) {
  auto seat = makeSeat();
  // This is the round's own record for the seat. It is filled before the first resetData, and the
  // same record is used again for the reload.
  const auto data = round()->getPlayerCardsDataWithDirection(kTopIndex);
  data->setOutDataArr(SeatPlayerCardsData::OutDataArr{std::make_shared<SeatOutData>(SUO_1, 0), std::make_shared<SeatOutData>(3, 0)});
  data->setPairDataArr(PairDataArr{PairData::createPeng(SUO_1), from(PairData::createChowGang(4), kLeftIndex)});
  seat->resetData(data);
  const auto& outs = seat->getOutCardsNode()->getCardNodeArr();
  const auto& melds = seat->getPairListNode()->getPairNodeArr();
  // The left seat gave this kong, so the arrow shows that the record's giver reached the meld
  // view.
  EXPECT_TRUE(gy(melds[1]->getCardNodeArr()[3]).getJianTou());

  // The round's end marks, then a reload after the end.
  gy(outs[1]).setGameCardStatus(GYZJCardStatus::FANJI);
  // Discard 3 and kong tile 4 have no tint of their own in play, so blue on either can come only
  // from these marks.
  gy(melds[1]->getCardNodeArr()[0]).setGameCardStatus(GYZJCardStatus::FANJI);
  // The status is set before the reload, which keeps the discards' marks only for a round that has
  // ended.
  round()->setStatus(kSeatEnd);
  seat->resetData(data);
  EXPECT_EQ(outs[1]->getBgSprite()->getColor(), kFanJi) << "the discards keep the end marks";
  EXPECT_EQ(melds[1]->getCardNodeArr()[0]->getBgSprite()->getColor(), kWhite) << "the melds are tinted as in play";
  // The pung of bamboo ones turns pink by the rule of play, so the reload tints the melds anew and
  // does not merely clear them.
  EXPECT_EQ(melds[0]->getCardNodeArr()[0]->getBgSprite()->getColor(), kYaoJi);

  // No record: the seat forgets its uid and hides.
  seat->resetData(nullptr);
  EXPECT_EQ(seat->getUid(), 0);
  EXPECT_FALSE(seat->isVisible());
}

TEST_F(GuiYangZhuoJiTopSideTest, TheSideHoldsGuiyangRowsInThePlainTopPlaces) {
  auto seat = makeSeat();
  EXPECT_NE(dynamic_cast<GuiYangZhuoJiTopHandCardsNode*>(seat->getHandCardsNode().get()), nullptr);
  EXPECT_NE(dynamic_cast<GuiYangZhuoJiTopOutCardsNode*>(seat->getOutCardsNode().get()), nullptr);
  EXPECT_NE(dynamic_cast<GuiYangZhuoJiTopPairListNode*>(seat->getPairListNode().get()), nullptr);
  EXPECT_EQ(seat->getDirection(), kTopIndex);
  // The hand row and the melds share this holder, so the half scale applies to both and their
  // positions inside it are in unscaled units.
  const auto& holder = *seat->getHandCardsNode()->getParent();
  EXPECT_EQ(holder.getParent(), seat.get());
  EXPECT_FLOAT_EQ(holder.getScale(), 0.5f);
  EXPECT_EQ(seat->getPairListNode()->getParent(), &holder);
  // The hand is drawn above the melds where the two meet.
  EXPECT_GT(seat->getHandCardsNode()->getLocalZOrder(), seat->getPairListNode()->getLocalZOrder());
  EXPECT_EQ(seat->getOutCardsNode()->getPosition(), pf::Vec2(static_cast<float>(displayTable.cx), 463));
  EXPECT_FLOAT_EQ(seat->getPairListNode()->getAnimRotation(), 180);
  const pf::Size area = seat->getOutCardsNode()->getContentSize();
  EXPECT_NEAR(area.width, 237.65, 0.01);
  EXPECT_NEAR(area.height, 109.23, 0.01);
  // The thrown-tile hand is the top seat's, made once inside the discard view.
  const auto thrower = seat->getOutCardsNode()->getHandNodeCardAnim();
  // The second call must return the same hand; one made anew each time would pile up children in
  // the discard view.
  ASSERT_NE(dynamic_cast<TopHandNode*>(thrower.get()), nullptr);
  EXPECT_EQ(seat->getOutCardsNode()->getHandNodeCardAnim(), thrower);
  EXPECT_EQ(thrower->getParent(), seat->getOutCardsNode().get());
  EXPECT_EQ(thrower->getLocalZOrder(), 999);
}

// The opposite seat in play: a kong claimed from the left (its arrow), a pung of bamboo ones and
// a concealed kong, discards holding bamboo ones over the breakpoint.
TEST_F(GuiYangZhuoJiTopSideTest, ScreenshotOfTheTopSideWithTintsAndAKongArrow) {
  // The opaque backdrop lies behind everything. Its red of 30 is far below the 200 that the gold
  // and pink checks ask for, so the table itself cannot satisfy them.
  scene_->addChild(pf::LayerColor::create(pf::Color4B(30, 100, 60, 255)), -1);
  auto seat = makeSeat();
  const auto data = round()->getPlayerCardsDataWithDirection(kTopIndex);
  SeatPlayerCardsData::OutDataArr outs;
  // Bamboo ones stand first, fifth and last. The first is measured for pink below, and the fourth,
  // id 31, is the untinted control.
  for (int id : {SUO_1, 5, 28, 31, SUO_1, 17, 22, 3, 19, SUO_1}) outs.push_back(std::make_shared<SeatOutData>(id, 0));
  data->setOutDataArr(outs);
  data->setPairDataArr(PairDataArr{from(PairData::createChowGang(25), kLeftIndex), PairData::createPeng(SUO_1), PairData::createAnGang(7)});
  data->setHandCardDataArr(CardDataArr{CardData::create(2), CardData::create(3), CardData::create(4), CardData::create(12)});
  // The second reload is needed for the tint, because in the first the slots had no back to
  // colour.
  for (int i = 0; i < 2; ++i) seat->resetData(data);
  // The hand is drawn above the seat and could cover the tiles whose pixels are read.
  seat->getHandNode()->setVisible(false);
  step(0.1f);
  const pf::Image image = testsupport::screenshot("guiyang_top_side");
  EXPECT_EQ(image.width(), 1138);

  // World y grows upwards while image rows are counted from the top, so the row is height - 1 - y:
  // a point at y 0 is read from the last row.
  auto pixelAt = [&image](const pf::Node& node, pf::Vec2 local) {
    const pf::Vec2 at = node.convertToWorldSpace(local);
    return image.pixel(static_cast<int>(at.x), image.height() - 1 - static_cast<int>(at.y));
  };
  const auto& kong = seat->getPairListNode()->getPairNodeArr()[0]->getCardNodeArr()[3];
  const auto& arrow = gy(kong).getJianTou();
  ASSERT_TRUE(arrow);
  EXPECT_FLOAT_EQ(arrow->getRotation(), -90);
  // The point is given in the arrow's own space, on its middle line at 40 percent of its height.
  // The conversion to world space includes the turn of -90, so the same part of the arrow is read
  // whatever its rotation.
  const auto gold = pixelAt(*arrow, pf::Vec2(arrow->getContentSize().width / 2, arrow->getContentSize().height * 0.4f));
  EXPECT_GT(gold.r, 200);
  EXPECT_GT(gold.g, 150);
  EXPECT_LT(gold.b, 120);
  // The back of a tinted bamboo one shows pink where an untinted discard (north) shows none.
  auto pinkPixels = [&image](const CardNodePtr& view) {
    const pf::Node& back = *view->getBgSprite();
    // The loops below need this corner to lie left of and below the other one, which holds as long
    // as the back is not turned.
    const pf::Vec2 low = back.convertToWorldSpace(pf::Vec2(0, 0));
    const pf::Vec2 high = back.convertToWorldSpace(pf::Vec2(back.getContentSize().width, back.getContentSize().height));
    int count = 0;
    // Inside its outer pixels, where the tiles of the rows beside it, which overlap it a little,
    // may reach by a pixel's rounding.
    for (int x = static_cast<int>(low.x) + 1; x < static_cast<int>(high.x) - 1; ++x)
      for (int y = static_cast<int>(low.y) + 1; y < static_cast<int>(high.y) - 1; ++y) {
        const auto px = image.pixel(x, image.height() - 1 - y);
        // Red must lead green and blue by more than 40. The tint 255, 183, 183 passes, as 255 is
        // above 223, while white has no lead and fails.
        if (px.r > 200 && px.r > px.g + 40 && px.r > px.b + 40) ++count;
      }
    return count;
  };
  const auto& discards = seat->getOutCardsNode()->getCardNodeArr();
  // A count above 20 asks for a real area of pink and not a few stray edge pixels, while the
  // control must show none at all.
  EXPECT_GT(pinkPixels(discards[0]), 20);
  EXPECT_EQ(pinkPixels(discards[3]), 0);
}

}  // namespace
}  // namespace mj
