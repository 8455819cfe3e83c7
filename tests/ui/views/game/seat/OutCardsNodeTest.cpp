/*
 * Checks how a seat's discard area places discards and won tiles in its fixed slots, and what it
 * draws around them. Tests fill the area through resetData(), which takes the discards, the won
 * tiles, an optional breakpoint and whether the latest discard was won on, then read the slot
 * views or the layout records behind them. The plain base area covers the general fill rules,
 * while the bottom area adds its own geometry, fill order, flag, effects and hand mode limits.
 * Effects are triggered by messages, so the area must be in the running scene for those.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "services/configs/MjConfig.h"
#include "table/seat/SeatOutData.h"
#include "services/utils/MsgManager.h"
#include "ui/views/game/seat/OutCardsNodeBase.h"
#include "ui/views/game/seat/SeatFangPaoAnim.h"
#include "ui/views/game/seat/SeatHuPaiAnim.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/seat/bottom/BottomOutCardsNode.h"

namespace mj {
namespace {

// Ids run from firstId and repeat after 27 tiles. With the default start, discard k has id k up to
// 27, so a tile's id also gives its place in the list.
OutCardsNodeBase::OutDataArr discards(int count, int firstId = 1) {
  OutCardsNodeBase::OutDataArr outs;
  for (int i = 0; i < count; ++i) outs.push_back(std::make_shared<SeatOutData>(firstId + i % 27, 0));
  return outs;
}

// Ids run from 28 to 34 and then repeat, so they never overlap with the default discards and a
// tile's id shows which list it came from.
CardDataArr wonTiles(int count) {
  CardDataArr wins;
  for (int i = 0; i < count; ++i) wins.push_back(CardData::create(28 + i % 7));
  return wins;
}

// Slot numbers (from 1) of a view in the area's slots.
int slotOf(const OutCardsNodeBase& area, const CardNodePtr& view) {
  const auto& views = area.getCardNodeArr();
  for (std::size_t i = 0; i < views.size(); ++i)
    if (views[i] == view) return static_cast<int>(i) + 1;
  // Slots count from 1, so 0 can stand for a view that is not in this area.
  return 0;
}

class OutCardsNodeTest : public testsupport::SeatViewFixture {};

TEST_F(OutCardsNodeTest, DiscardsFillFromTheFrontAndWonTilesFromTheBack) {
  auto area = OutCardsNodeBase::create<OutCardsNodeBase>();
  ASSERT_EQ(area->getCardNodeArr().size(), 28u);
  const auto outs = discards(5);
  const auto wins = wonTiles(3);
  area->resetData(outs, wins, std::nullopt, false);
  const auto& views = area->getCardNodeArr();
  for (int slot = 1; slot <= 5; ++slot) {
    ASSERT_TRUE(views[slot - 1]->getCardData()) << slot;
    EXPECT_EQ(views[slot - 1]->getCardData()->getId(), slot);
    EXPECT_FALSE(views[slot - 1]->isShowHuMark());
  }
  for (int slot = 6; slot <= 25; ++slot) EXPECT_FALSE(views[slot - 1]->getCardData()) << slot;
  // Slots 26-28 hold won tiles 3, 2, 1: the oldest in the last slot.
  for (int slot = 26; slot <= 28; ++slot) {
    ASSERT_TRUE(views[slot - 1]->getCardData()) << slot;
    // Won tiles run backwards from the end: slot 28 holds wins[0], slot 27 wins[1] and slot 26
    // wins[2].
    EXPECT_EQ(views[slot - 1]->getCardData()->getId(), wins[28 - slot]->getId());
    EXPECT_TRUE(views[slot - 1]->isShowHuMark());
  }
  // Five discards put the latest in slot 5 and the next in slot 6. Three won tiles reach back to
  // slot 28 - 3 + 1 = 26, which holds the newest.
  EXPECT_EQ(slotOf(*area, area->getNextOutCardNode()), 6);
  EXPECT_EQ(slotOf(*area, area->getLastOutCardNode()), 5);
  EXPECT_EQ(slotOf(*area, area->getLastWinCardNode()), 26);
  EXPECT_TRUE(area->getEnableBothHandMode());

  // A discard taken by a claim leaves the list: the next slot moves back by one.
  area->resetData(discards(4), wins, std::nullopt, false);
  EXPECT_EQ(slotOf(*area, area->getNextOutCardNode()), 5);

  // After a clear the next discard starts at slot 1 again, and both "last" getters return null
  // because no tile is left to point at.
  area->clear();
  EXPECT_EQ(slotOf(*area, area->getNextOutCardNode()), 1);
  EXPECT_FALSE(area->getLastOutCardNode());
  EXPECT_FALSE(area->getLastWinCardNode());
  for (const auto& view : views) EXPECT_FALSE(view->getCardData());
}

TEST_F(OutCardsNodeTest, TheWinMarkSitsOnTheLatestDiscardOnlyWhenItWasWonOn) {
  auto area = OutCardsNodeBase::create<OutCardsNodeBase>();
  for (bool beWin : {true, false}) {
    area->resetData(discards(7), {}, std::nullopt, beWin);
    for (int slot = 1; slot <= 7; ++slot)
      EXPECT_EQ(area->getCardNodeArr()[slot - 1]->isShowHuMark(), beWin && slot == 7) << slot << " " << beWin;
  }
  // More discards and won tiles than slots: discards win the contested slots.
  area->resetData(discards(26), wonTiles(5), std::nullopt, false);
  EXPECT_FALSE(area->getNextOutCardNode());
  EXPECT_EQ(area->getCardNodeArr()[25]->getCardData()->getId(), 26);
  EXPECT_EQ(area->getCardNodeArr()[27]->getCardData()->getId(), wonTiles(1)[0]->getId());
}

TEST_F(OutCardsNodeTest, TheFlagStandsOverTheLatestDiscardOfThatTileOnly) {
  auto area = OutCardsNodeBase::create<BottomOutCardsNode>();
  area->resetData(discards(3), {}, std::nullopt, false);
  const CardNodePtr& last = area->getLastOutCardNode();
  // Tile 3 is the latest of the three discards, so the flag may show.
  area->showOutFlag(CardData::create(3));
  ASSERT_TRUE(area->getOutFlag()->isVisible());
  // Content size is unscaled, so the height is multiplied by the scale to find the tile's drawn
  // top.
  const float s = last->getScaleX();
  EXPECT_NEAR(area->getOutFlag()->getPosition().x, last->getPosition().x, 1e-3);
  EXPECT_NEAR(area->getOutFlag()->getPosition().y, last->getPosition().y + last->getContentSize().height * s + 6 + 2, 1e-3)
      << "the bob and the arrow's outline above the tile's top";
  // Asking for a tile other than the latest discard hides a flag that is already up, rather than
  // leaving it in place.
  area->showOutFlag(CardData::create(4));
  EXPECT_FALSE(area->getOutFlag()->isVisible());
  // Shown again first, so that clear() has a visible flag to hide.
  area->showOutFlag(CardData::create(3));
  area->clear();
  EXPECT_FALSE(area->getOutFlag()->isVisible());
}

// Counts direct children of the given effect type; effects nested deeper are not found.
template <class Effect>
int effectsOn(const CardNodePtr& view) {
  int n = 0;
  for (const auto& child : view->getChildren()) n += dynamic_cast<Effect*>(child.get()) != nullptr;
  return n;
}

TEST_F(OutCardsNodeTest, WinEffectsGoToTheirSidesLatestDiscardOrNewestWonTile) {
  auto area = OutCardsNodeBase::create<BottomOutCardsNode>();
  scene_->addChild(area);  // the running scene: the area listens from here
  area->resetData(discards(4), wonTiles(2), std::nullopt, false);
  const CardNodePtr last = area->getLastOutCardNode(), won = area->getLastWinCardNode();
  struct Case {
    const char* name;
    pf::Table payload;
    int fangPao, huPai;
  };
  // For this area targetDir must be the number 0; another seat or the string "0" is ignored. The
  // winning effect also needs isSiChuanGame, and it goes to the newest won tile, while the other
  // effect goes to the latest discard.
  const Case cases[] = {
      {OutCardsNodeBase::kShowFangPaoAnim, {{"targetDir", 0}}, 1, 0},
      {OutCardsNodeBase::kShowFangPaoAnim, {{"targetDir", 2}}, 0, 0},
      {OutCardsNodeBase::kShowFangPaoAnim, {{"targetDir", "0"}}, 0, 0},
      {OutCardsNodeBase::kShowHuPaiAnim, {{"targetDir", 0}, {"isSiChuanGame", true}}, 0, 1},
      {OutCardsNodeBase::kShowHuPaiAnim, {{"targetDir", 0}}, 0, 0},
      {OutCardsNodeBase::kShowHuPaiAnim, {{"targetDir", 3}, {"isSiChuanGame", true}}, 0, 0},
  };
  for (const Case& c : cases) {
    // Effects left by the previous case are removed so that each count starts from zero. The child
    // list is copied because removeFromParent() changes the original during the loop.
    for (const auto& view : {last, won})
      for (const auto& child : std::vector<pf::NodePtr>(view->getChildren()))
        if (dynamic_cast<SeatAnimBase*>(child.get())) child->removeFromParent();
    sendMsg(c.name, c.payload);
    step(0.31f);
    EXPECT_EQ(effectsOn<SeatFangPaoAnim>(last), c.fangPao) << c.name << " " << c.payload.dump();
    EXPECT_EQ(effectsOn<SeatHuPaiAnim>(won), c.huPai) << c.name << " " << c.payload.dump();
  }
}

// The own area's walk: three rows of seven (the far row smaller) and three overflow columns.
TEST_F(OutCardsNodeTest, OwnSlotsFollowTheirRowsAndColumns) {
  auto area = OutCardsNodeBase::create<BottomOutCardsNode>();
  const auto& info = area->getInfoList();
  ASSERT_EQ(info.size(), 30u);
  struct Case {
    int slot;
    float x, y, scale;
    int zorder, state;
  };
  // Each row further back shrinks by the same factor: 0.95 for the near row, about 0.9157 for the
  // middle and about 0.8826 for the far one. Slot 1 lies three columns left of the centre, at
  // 161.2625 - 3 * 48.5 * 0.8826, or about 32.84.
  const float s1 = 0.95f * 0.9638888888888889f * 0.9638888888888889f, s2 = 0.95f * 0.9638888888888889f;
  const Case cases[] = {
      {1, 161.2625f - 3 * 48.5f * s1, 49 * 0.95f + 49 * s2, s1, 11, MjConfig::kBottomOutFallShowC1State},
      {4, 161.2625f, 49 * 0.95f + 49 * s2, s1, 14, MjConfig::kBottomOutFallShowC4State},
      {10, 161.2625f - 1 * 48.5f * s2, 46.55f, s2, 23, MjConfig::kBottomOutFallShowC3State},
      {15, 161.2625f - 3 * 48.5f * 0.95f, 0, 0.95f, 31, MjConfig::kBottomOutFallShowC1State},
      {21, 161.2625f + 3 * 48.5f * 0.95f, 0, 0.95f, 31, MjConfig::kBottomOutFallShowC7State},
      {22, 161.2625f + 4 * 48.5f * s1, 91.42f, s1, 10, MjConfig::kBottomOutFallShowC7State},
      {30, 161.2625f + 6 * 48.5f * 0.95f, 0, 0.95f, 28, MjConfig::kBottomOutFallShowC7State},
  };
  for (const Case& c : cases) {
    const auto& r = info[c.slot - 1];
    EXPECT_NEAR(r.x, c.x, 0.01) << c.slot;
    EXPECT_NEAR(r.y, c.y, 0.01) << c.slot;
    EXPECT_NEAR(r.scale, c.scale, 1e-5) << c.slot;
    EXPECT_EQ(r.zorder, c.zorder) << c.slot;
    EXPECT_EQ(r.state, c.state) << c.slot;
    EXPECT_EQ(r.tag, c.slot);
  }
  // Seven near-row tiles give the width, 7 * 48.5 * 0.95 = 322.525, and half of it is the centre
  // column's x. The overflow columns, at offsets 4 to 6, therefore lie outside the content size.
  EXPECT_NEAR(area->getContentSize().width, 322.525, 1e-3);
  EXPECT_NEAR(area->getPosition().x, 569, 1e-3);
  EXPECT_NEAR(area->getPosition().y, 136, 1e-3);
}

TEST_F(OutCardsNodeTest, OwnFillOrderSpillsIntoTheOverflowBeforeTheNearRow) {
  auto area = OutCardsNodeBase::create<BottomOutCardsNode>();
  // The breakpoint is the number of discards that fill the slots in order before the rest move to
  // the overflow. With 20 discards and a breakpoint of 19, the last one goes to slot 22, leaving
  // slots 20 and 21 for won tiles.
  struct Case {
    int d, w;
    std::optional<int> breakpoint;
    std::vector<int> discardSlots;  // in discard order
    std::vector<int> winSlots;      // won tile 1, 2, ...
  };
  std::vector<int> first21;
  for (int i = 1; i <= 21; ++i) first21.push_back(i);
  std::vector<int> to22 = first21;
  to22.push_back(22);
  std::vector<int> five = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 22};
  const Case cases[] = {
      {21, 0, std::nullopt, first21, {}},
      {22, 0, std::nullopt, to22, {}},
      {20, 5, 19, five, {30, 29, 28, 21, 20}},
      {10, 2, std::nullopt, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {30, 29}},
  };
  // One area serves all cases, so each resetData() must also wipe the tiles of the case before.
  for (const Case& c : cases) {
    const auto outs = discards(c.d);
    const auto wins = wonTiles(c.w);
    area->resetData(outs, wins, c.breakpoint, false);
    const auto& info = area->getInfoList();
    // outIndex and winIndex count from 1, while k counts from 0.
    for (std::size_t k = 0; k < c.discardSlots.size(); ++k)
      EXPECT_EQ(info[c.discardSlots[k] - 1].outIndex, static_cast<int>(k) + 1) << c.d << " discard " << k + 1;
    for (std::size_t k = 0; k < c.winSlots.size(); ++k)
      EXPECT_EQ(info[c.winSlots[k] - 1].winIndex, static_cast<int>(k) + 1) << c.d << " won " << k + 1;
    // The total catches tiles outside the listed slots, such as leftovers when 25 tiles are
    // followed by 12.
    int shown = 0;
    for (const auto& view : area->getCardNodeArr()) shown += view->getCardData() != nullptr;
    EXPECT_EQ(shown, c.d + c.w);
  }
}

TEST_F(OutCardsNodeTest, OwnThrowsUseTheSecondHandModeOnlyWhileTheAreaIsNearlyEmpty) {
  auto area = OutCardsNodeBase::create<BottomOutCardsNode>();
  struct Case {
    int d, w;
    bool both;
  };
  // The cases sit on both sides of two separate limits: 14 discards with 3 won tiles still pass,
  // but a 15th discard or a 4th won tile is enough on its own to rule out the second mode.
  for (const Case& c : {Case{14, 3, true}, Case{15, 0, false}, Case{0, 4, false}, Case{0, 0, true}}) {
    area->resetData(discards(c.d), wonTiles(c.w), std::nullopt, false);
    EXPECT_EQ(area->getEnableBothHandMode(), c.both) << c.d << " " << c.w;
  }
  // The thrown-tile hand exists from the start, hidden and drawing only the tile.
  ASSERT_TRUE(area->getHandNodeCardAnim());
  // Two calls must give the same node, so the getter does not build a new hand for each throw.
  EXPECT_EQ(area->getHandNodeCardAnim(), area->getHandNodeCardAnim());
  EXPECT_FALSE(area->getHandNodeCardAnim()->isVisible());
  EXPECT_EQ(area->getHandNodeCardAnim()->getLocalZOrder(), 999);
}

}  // namespace
}  // namespace mj
