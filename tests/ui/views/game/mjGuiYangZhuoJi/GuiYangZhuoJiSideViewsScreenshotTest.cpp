/*
 * Draws the bottom, right and left seats as they lie at the end of a hand, takes a screenshot and
 * reads pixels from it to prove that the claim arrow is really painted. endedSeat fills one seat
 * and puts on its end marks, and the test then checks the arrow of each seat in turn. The seats
 * look up the neighbour's uid in the shared round, so SetUp has to start that round first.
 */
#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatOutData.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "services/network/ProtoConfig.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/mjGuiYangZhuoJi/FourSeatRound.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiBottomHandCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiBottomOutCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiBottomPairListNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiBottomPlayerCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiLeftHandCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiLeftOutCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiLeftPairListNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiLeftPlayerCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiRightHandCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiRightOutCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiRightPairListNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiRightPlayerCardsNode.h"
#include "platform/render/LayerColor.h"
#include "support/Screenshot.h"

namespace mj {
namespace {

// The end of a Guiyang hand: id 1 caught (a flipped 9), every side lying open with a kong claimed
// from its neighbour, a pung of bamboo ones and discards holding both chickens.
class GuiYangZhuoJiSideViewsScreenshot : public testsupport::SeatViewFixture {
 protected:
  void SetUp() override {
    SeatViewFixture::SetUp();
    seattest::startFourSeatRound(kGuoBiaoDaZhongGame);
    // An opaque green backdrop at z -1, below the seats, gives the picture a known background.
    scene_->addChild(pf::LayerColor::create(pf::Color4B(30, 100, 60, 255)), -1);
  }

  // Takes the concrete node types because the end marks are set through them. The casts are to
  // references, so a seat that built another node type throws std::bad_cast instead of passing
  // silently.
  template <class Seat, class Hand, class Out, class Melds>
  std::shared_ptr<PlayerCardsNodeBase> endedSeat(int z, int claimedFrom) {
    auto seat = PlayerCardsNodeBase::create<Seat>();
    scene_->addChild(seat, z);
    seat->setSelfInSeat(true);
    HandCardsNodeBase::ResetParams params;
    params.handCardDataArr = {CardData::create(1), CardData::create(2), CardData::create(3), CardData::create(10),
                              CardData::create(19), CardData::create(20), CardData::create(21)};
    params.isEnd = true;
    seat->getHandCardsNode()->resetData(params);
    auto kong = PairData::createChowGang(25);
    // The lookup result is dereferenced unchecked, so claimedFrom must be a direction that is
    // seated in the running round.
    kong->setFromUid(*gMgr().getSeatManager()->getSeatData()->getUidWithDirection(claimedFrom));
    seat->getPairListNode()->setPairCardDataArr({kong, PairData::createPeng(10)});
    OutCardsNodeBase::OutDataArr outs;
    for (int id : {10, 1, 5, 28, 31, 10, 17, 1, 22}) outs.push_back(std::make_shared<SeatOutData>(id, 0));
    auto& out = dynamic_cast<Out&>(*seat->getOutCardsNode());
    // The same discards are loaded twice on purpose: a discard that is new to the area shows
    // untinted, and the tint comes with the next reload.
    for (int i = 0; i < 2; ++i) out.resetData(outs, {}, std::nullopt, false, false);
    seat->setHandCardFallState();
    // The marks go on after the tiles are laid, since they apply to tiles already in place. Id 1
    // is in the hand and twice among the discards, so both areas have something to mark.
    dynamic_cast<Hand&>(*seat->getHandCardsNode()).setEndCardStatus(1);
    dynamic_cast<Melds&>(*seat->getPairListNode()).setGamePaifCardStatus(1, 1);
    out.setEndCardStatus(1, 1);
    return seat;
  }
};

TEST_F(GuiYangZhuoJiSideViewsScreenshot, TheEndOfAHandShowsTintsAndArrows) {
  const std::vector<std::shared_ptr<PlayerCardsNodeBase>> seats = {
      endedSeat<GuiYangZhuoJiBottomPlayerCardsNode, GuiYangZhuoJiBottomHandCardsNode, GuiYangZhuoJiBottomOutCardsNode,
                GuiYangZhuoJiBottomPairListNode>(10, kLeftIndex),
      endedSeat<GuiYangZhuoJiRightPlayerCardsNode, GuiYangZhuoJiRightHandCardsNode, GuiYangZhuoJiRightOutCardsNode,
                GuiYangZhuoJiRightPairListNode>(9, kBottomIndex),
      endedSeat<GuiYangZhuoJiLeftPlayerCardsNode, GuiYangZhuoJiLeftHandCardsNode, GuiYangZhuoJiLeftOutCardsNode,
                GuiYangZhuoJiLeftPairListNode>(8, kTopIndex)};
  step(0.1f);
  const pf::Image image = testsupport::screenshot("guiyang_sides_end");
  // The lookup below uses world coordinates as pixel coordinates, which holds only while the
  // picture has the expected width.
  EXPECT_EQ(image.width(), 1138);
  for (const auto& seat : seats) {
    // The kong was put first in the meld list, and index 3 is its fourth tile, the one that
    // carries the arrow.
    const auto& kong = seat->getPairListNode()->getPairNodeArr()[0]->getCardNodeArr()[3];
    const auto& arrow = dynamic_cast<GuiYangZhuoJiCardNode&>(*kong).getJianTou();
    ASSERT_TRUE(arrow) << seat->getDirection();
    EXPECT_TRUE(pf::SpriteFrameCache::getInstance().getSpriteFrameByName(GuiYangZhuoJiCardNode::kJianTouFrame))
        << "the generated arrow is loaded, not a placeholder";
    // The arrow is drawn: its centre on screen is the arrow's gold, not the tile's face.
    const pf::Vec2 at = arrow->convertToWorldSpace(pf::Vec2(arrow->getContentSize().width / 2, arrow->getContentSize().height * 0.4f));
    // World y grows upwards while image rows count from the top, hence the flip: in a picture 640
    // high, y 100 would read row 539.
    const auto px = image.pixel(static_cast<int>(at.x), image.height() - 1 - static_cast<int>(at.y));
    // Gold means high red and green with low blue. The blue limit is what rules out a white tile
    // face, which would meet the other two.
    EXPECT_GT(px.r, 200) << seat->getDirection();
    EXPECT_GT(px.g, 150) << seat->getDirection();
    EXPECT_LT(px.b, 120) << seat->getDirection();
  }
}

}  // namespace
}  // namespace mj
