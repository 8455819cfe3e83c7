// A four-seat Guiyang single-play table draws every side with the Guiyang tile views.
#include <gtest/gtest.h>

#include "services/configs/IdConfig.h"
#include "rules/mahjongLogic/MjCardId.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiBottomPlayerCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiLeftPlayerCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiRightPlayerCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiTopOutCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiTopPlayerCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiSeatLayer.h"
#include "ui/views/game/table/TableFixture.h"
#include "support/HandNotation.h"

namespace mj::tabletest {
namespace {

using testsupport::ids;

// Each test here starts seated in a fresh Guiyang single-play room. The steps run in order: the
// base set-up, leaving the current scene, setting the beans, then entering the room. An ASSERT
// that fails in SetUp skips the test body, so no test runs on another game's table.
class GuiYangZhuoJiTableSidesTest : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    single().didExitScene();
    gMgr().getUserManager()->setBean(20000);  // within the beginners' room
    ASSERT_EQ(single().enterRoomWithId(105, 1051, false), 0);
    ASSERT_EQ(single().getGameType(), kGuiYangZhuoJiGame);
  }
};

TEST_F(GuiYangZhuoJiTableSidesTest, TheTopSeatIsDrawnWithTheGuiyangTopSide) {
  dealHand();
  const auto layer = std::dynamic_pointer_cast<GuiYangZhuoJiSeatLayer>(root_->getSeatLayer());
  ASSERT_NE(layer, nullptr);
  struct Case {
    int direction, zorder;
  };
  // The dynamic_cast gives null for a side of any other class, so a plain side fails here even if
  // it stands in the right place. The default branch takes kLeftIndex, the one direction left
  // over.
  auto isGuiYang = [](const PlayerCardsNodeBase* side, int direction) {
    switch (direction) {
      case kBottomIndex: return dynamic_cast<const GuiYangZhuoJiBottomPlayerCardsNode*>(side) != nullptr;
      case kRightIndex: return dynamic_cast<const GuiYangZhuoJiRightPlayerCardsNode*>(side) != nullptr;
      case kTopIndex: return dynamic_cast<const GuiYangZhuoJiTopPlayerCardsNode*>(side) != nullptr;
      default: return dynamic_cast<const GuiYangZhuoJiLeftPlayerCardsNode*>(side) != nullptr;
    }
  };
  // The depths run 10, 9, 8, 7 for bottom, right, left, top, so where sides overlap the nearer
  // seat covers the farther one.
  for (const Case& c : {Case{kBottomIndex, 10}, Case{kRightIndex, 9}, Case{kTopIndex, 7}, Case{kLeftIndex, 8}}) {
    const auto side = layer->getPlayerCardsNode(c.direction);
    ASSERT_NE(side, nullptr) << c.direction;
    EXPECT_TRUE(isGuiYang(side.get(), c.direction)) << c.direction;
    EXPECT_EQ(side->getParent(), layer->getBottomLayer().get()) << c.direction;
    EXPECT_EQ(side->getLocalZOrder(), c.zorder) << c.direction;
    EXPECT_EQ(layer->getPlayerCardsNode(c.direction), side) << "made once";
    ASSERT_NE(side->getHandNode(), nullptr) << c.direction;
    EXPECT_EQ(side->getHandNode()->getDirection(), c.direction);
  }
  const auto top = layer->getPlayerCardsNode(kTopIndex);
  ASSERT_NE(top->getData(), nullptr);
  // A direction without a seat would be compared as 0.
  EXPECT_EQ(top->getUid(), single().getSeatData()->getUidWithDirection(kTopIndex).value_or(0));
  EXPECT_TRUE(top->isVisible());
}

TEST_F(GuiYangZhuoJiTableSidesTest, ABambooOneTheTopSeatDiscardedIsTintedOnTheTable) {
  // The own seat gets 14 tiles and the others 13 each. No hand holds a 1s, so the only bamboo one
  // set up here is the discard.
  startWithHands(ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 2s 3s 4s 5s 6s"),
                 {ids("1t 1t 3t 4t 5t 6t 7t E E S S W W"),
                  ids("2w 3w 4w 5w 6w 7w 8w 9w 2s 3s 4s 5s 6s"),
                  ids("1t 2t 3t 4t 5t 6t 7t 8t 9t E S W N")},
                 [](pf::Table& table) {
                   const int topUid = single().getSeatData()->getUidWithDirection(kTopIndex).value_or(0);
                   // The seat is found by uid, since its place in the list does not tell its
                   // direction. The second discard, id 3, is the control that must stay untinted.
                   for (auto& seat : table["playerCards"])
                     if (seat["uid"] == topUid) seat["outList"] = pf::Table::array({{{"card", SUO_1}, {"status", 0}}, {{"card", 3}, {"status", 0}}});
                 });
  finishDeal();
  const auto layer = root_->getSeatLayer();
  const auto top = layer->getPlayerCardsNode(kTopIndex);
  // The class is checked before the colours, because only the Guiyang view is expected to tint.
  ASSERT_NE(dynamic_cast<GuiYangZhuoJiTopOutCardsNode*>(top->getOutCardsNode().get()), nullptr);
  // The table redraws the seat; the second reload tints the tile that filled its slot in the first.
  root_->immediateReloadData(false);
  // One step just past the delay lets the delayed reload fall due. Without it only the immediate
  // reload would have run, and slot 1 would still wait for its tint.
  frame(GameSeatLayerBase::kReloadDelay + 0.001f);
  const auto& slots = top->getOutCardsNode()->getCardNodeArr();
  // The pointer is read on the next line, so an empty slot must stop the test here.
  ASSERT_TRUE(slots[0]->getCardData());
  EXPECT_EQ(slots[0]->getCardData()->getId(), SUO_1);
  EXPECT_EQ(slots[0]->getBgSprite()->getColor(), GuiYangZhuoJiCardNode::colorOfStatus(GYZJCardStatus::YAOJI));
  EXPECT_EQ(slots[1]->getBgSprite()->getColor(), GuiYangZhuoJiCardNode::colorOfStatus(GYZJCardStatus::NORMAL));
}

}  // namespace
}  // namespace mj::tabletest
