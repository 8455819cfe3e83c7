// The table render tests of the developer menu: the 28 tile states, the meld choice panel, the two
// grids, the open-hands switch, and each side's hand, meld and discard windows.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/configs/MjConfig.h"
#include "services/utils/GameState.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "support/ScreenBox.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "table/seat/SeatPlayerCardsData.h"
#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/game/seat/SeatSideViews.h"
#include "ui/views/game/seat/bottom/BottomHandCardsNode.h"
#include "ui/views/game/seat/left/LeftPlayerCardsNode.h"
#include "ui/views/game/seat/right/RightPlayerCardsNode.h"
#include "ui/views/game/seat/top/TopPlayerCardsNode.h"
#include "devtools/TestCardNode.h"
#include "devtools/TestGridLayer.h"
#include "devtools/TestHandCardsNode.h"
#include "devtools/TestMingCard.h"
#include "devtools/TestOutCardsNode.h"
#include "devtools/TestPairGroupNode.h"
#include "devtools/TestToolFixture.h"

namespace mj {
namespace {

using Tools = testsupport::TestToolFixture;

// Gives one entry per slot in slot order, with 0 for an empty slot. The drawn tile's slot comes
// last, so back() of the result tells which tile was drawn.
std::vector<int> slotIds(const HandCardsNodeBase& hand) {
  std::vector<int> ids;
  for (const auto& view : hand.getCardNodeArr()) ids.push_back(view->getCardData() ? view->getCardData()->getId() : 0);
  return ids;
}

TEST_F(Tools, TheTileStatesWindowShowsEachStateOnceWithTheMiddleColumnOnTop) {
  auto tool = open(TestCardNode::create());
  // A multiset keeps duplicates, so the comparison below also catches a state shown too often or
  // too rarely.
  std::multiset<int> states;
  std::map<int, int> zOf;
  for (const auto& card : tool->getCards()) {
    // Fatal, because the next lines dereference the state.
    ASSERT_TRUE(card->getCardState());
    states.insert(*card->getCardState());
    zOf[*card->getCardState()] = card->getLocalZOrder();
    EXPECT_TRUE(card->getCardData());
  }
  std::multiset<int> expected;
  // Adds 1 to 10 and 17 to 26, twenty states that appear once each.
  for (int first : {1, 17}) for (int s = first; s < first + 10; ++s) expected.insert(s);
  for (int s : {33, 34, 35, 49, 50, 51}) expected.insert(s);
  // The comma joins two inserts into one loop body, giving seven cards for each side's discard
  // state. With the 26 single ones that makes 40 cards.
  for (int i = 0; i < 7; ++i) expected.insert(MjConfig::kLeftOutFallShowState), expected.insert(MjConfig::kRightOutFallShowState);
  // 28 states: 20 of the top and bottom rows, 8 of the sides (the side discards in a column of seven).
  EXPECT_EQ(std::set<int>(states.begin(), states.end()).size(), 28u);
  EXPECT_EQ(states, expected);
  // The order rises to the fourth column and falls again, so the middle tile covers its neighbours
  // on both sides. The column states are numbered in a row, so C1 + 3 is C4, with order 4.
  const int stacked[7] = {1, 2, 3, 4, 3, 2, 1};
  for (int c = 0; c < 7; ++c) {
    EXPECT_EQ(zOf[MjConfig::kTopOutFallShowC1State + c], stacked[c]) << "top C" << c + 1;
    EXPECT_EQ(zOf[MjConfig::kBottomOutFallShowC1State + c], stacked[c]) << "bottom C" << c + 1;
  }
  for (const auto& card : tool->getCards()) {
    const int s = *card->getCardState();
    EXPECT_EQ(card->isNumGray(), s <= 10) << s;
    // Checked in one direction only: the two C7 states must carry the mark, and nothing is said
    // about the others. The next check compares both ways, so exactly one state may show its mark.
    if (s == MjConfig::kTopOutFallShowC7State || s == MjConfig::kBottomOutFallShowC7State) {
      EXPECT_TRUE(card->isShowHuMark());
    }
    EXPECT_EQ(card->isShowTingMark(), s == MjConfig::kBottomHandStandShowState) << s;
  }
  testsupport::screenshot("tool_card_states");
}

TEST_F(Tools, TheMeldPanelFollowsTheTypedMelds) {
  auto tool = open(TestPairGroupNode::create());
  EXPECT_TRUE(tool->getPanel()->getIsShown());
  EXPECT_EQ(tool->getPanel()->getListNode()->getChildrenCount(), 3u);  // the default chow, peng, kong
  testsupport::screenshot("tool_meld_panel");
  // An empty text is valid input: the panel stays shown and only its list becomes empty.
  retype(*tool->getPairsRow().input, "");
  settle();
  EXPECT_TRUE(tool->getPanel()->getIsShown());
  EXPECT_EQ(tool->getPanel()->getListNode()->getChildrenCount(), 0u);
  // Semicolons separate melds and commas the numbers within one, so this text holds two melds.
  retype(*tool->getPairsRow().input, "7,28;6,9");
  settle();
  EXPECT_EQ(tool->getPanel()->getListNode()->getChildrenCount(), 2u);
}

TEST_F(Tools, TheGridsHaveTheirSizesAndOpenAtCell25) {
  auto tool = open(TestGridLayer::create());
  // The grids build their cells over several frames, so a cell looked up too early might not exist
  // yet. The wait ends when both are done, or after 200 frames, about 3.3 s.
  for (int i = 0; i < 200 && (tool->getColumnGrid()->isBuilding() || tool->getRowGrid()->isBuilding()); ++i) step(1.0f / 60);
  EXPECT_FLOAT_EQ(tool->getColumnGrid()->getViewSize().width, 314);
  EXPECT_FLOAT_EQ(tool->getRowGrid()->getViewSize().height, 182);
  for (const auto& grid : {tool->getColumnGrid(), tool->getRowGrid()}) {
    // The last cell exists only if the grid was built to its end.
    EXPECT_TRUE(grid->getCell(TestGridLayer::kCells));
    EXPECT_TRUE(grid->isScrollEnabled());
    // Cell 25 lies inside the view.
    const auto cell = grid->getCell(TestGridLayer::kScrollIndex);
    ASSERT_TRUE(cell);
    // Takes the cell's centre to world coordinates and then into the grid's own. Only the centre
    // has to lie in the view, so a cell cut off at the edge still passes.
    const pf::Vec2 centre = grid->convertToNodeSpace(
        cell->convertToWorldSpace(pf::Vec2(cell->getContentSize().width / 2, cell->getContentSize().height / 2)));
    EXPECT_GE(centre.x, 0);
    EXPECT_LE(centre.x, grid->getViewSize().width);
    EXPECT_GE(centre.y, 0);
    EXPECT_LE(centre.y, grid->getViewSize().height);
  }
  testsupport::screenshot("tool_grids");
}

TEST_F(Tools, TheOpenHandsSwitchSavesOnlyOnAChangeAndTheTableLaysTheOtherHandsOpen) {
  gMgr().getUserDefaultManager();  // publishes the local data
  // Without the stored key the switch reads as off, which gives the test a known start whatever
  // was saved before.
  VKData().erase(kMingGard);
  auto tool = open(TestMingCard::create());
  EXPECT_EQ(tool->getStateLabel()->getString(), TestMingCard::kOffText);
  testsupport::tap(*tool->getOnButton());
  // Read before any further frames, while the change is marked for saving but not yet written.
  EXPECT_TRUE(VKDataState()->isSavePending());
  EXPECT_EQ(tool->getStateLabel()->getString(), TestMingCard::kOnText);
  settle();
  // The first save has to be finished here. Otherwise the check after the second tap would see the
  // old pending mark and not a new one.
  ASSERT_FALSE(VKDataState()->isSavePending());
  testsupport::tap(*tool->getOnButton());
  EXPECT_FALSE(VKDataState()->isSavePending()) << "already on: nothing to save";

  // The three sides are different classes, so each entry carries a function that makes its seat
  // and returns it as the common base.
  const struct {
    std::function<std::shared_ptr<PlayerCardsNodeBase>()> make;
    int openState;
  } sides[] = {
      {[] { return PlayerCardsNodeBase::create<LeftPlayerCardsNode>(); }, MjConfig::kLeftHandFallShowState},
      {[] { return PlayerCardsNodeBase::create<RightPlayerCardsNode>(); }, MjConfig::kRightHandFallShowState},
      {[] { return PlayerCardsNodeBase::create<TopPlayerCardsNode>(); }, MjConfig::kTopHandFallShowState},
  };
  // The first round uses the on state left by the taps above, and the second begins by switching
  // off.
  for (bool on : {true, false}) {
    if (!on) testsupport::tap(*tool->getOffButton());
    for (const auto& side : sides) {
      // A new seat is made in every round, after the switch was set, so none carries over a layout
      // from the other state.
      auto seat = side.make();
      auto data = std::make_shared<SeatPlayerCardsData>();
      data->setHandCardDataArr(CardData::createArr({1, 2, 3, 4, 5, 6, 7}));
      seat->resetData(data);
      for (const auto& view : seat->getHandCardsNode()->getCardNodeArr()) {
        if (!view->getCardData()) continue;
        // Compares against the switch itself: when on, each tile must have the side's open state,
        // and when off, none may have it.
        EXPECT_EQ(view->getCardState() == side.openState, on) << side.openState;
      }
    }
  }
  EXPECT_EQ(tool->getStateLabel()->getString(), TestMingCard::kOffText);
}

TEST_F(Tools, AHandWindowShowsTheTypedHandAndMelds) {
  auto tool = open(TestHandCardsNode::create(kBottomIndex));
  const auto& hand = *tool->getHandView();
  EXPECT_EQ(hand.getDrawCardNode()->getCardData()->getId(), 5) << "five tiles: the fifth is the drawn one";
  testsupport::screenshot("tool_hand_bottom");
  const struct {
    const char* text;
    int drawn;  // 0: the drawn slot empty
    int shown;
  } hands[] = {{"1,2,3,4", 0, 4}, {"", 0, 0}, {"1,x,2,0,3,4,99,5", 5, 5}};
  // The last text drops x, 0 and 99, which are no tiles, and leaves 1, 2, 3, 4, 5. Five tiles make
  // the fifth the drawn one, while four leave the drawn slot empty.
  for (const auto& c : hands) {
    retype(*tool->getCardsRow().input, c.text);
    const std::vector<int> ids = slotIds(hand);
    EXPECT_EQ(ids.back(), c.drawn) << c.text;
    EXPECT_EQ(static_cast<int>(std::count_if(ids.begin(), ids.end(), [](int id) { return id != 0; })), c.shown) << c.text;
  }
  retype(*tool->getPairsRow().input, "6,1;7,2;8,3;9,4;10,5");
  int melds = 0;
  // A meld node without data is an empty place and adds nothing to the count.
  for (const auto& meld : tool->getPairView()->getPairNodeArr()) melds += meld->getPairData() != nullptr;
  EXPECT_EQ(melds, 4) << "five entries: the first four shown";

  // With touch on, a touched tile lifts as at the table; with it off the hand takes no touch.
  retype(*tool->getCardsRow().input, "1,2,3,4,5");
  const auto& tiles = hand.getCardNodeArr();
  // Slots can be empty when the hand is short, so the first one with a tile is searched for rather
  // than assumed.
  auto firstShown = std::find_if(tiles.begin(), tiles.end(), [](const CardNodePtr& v) { return v->getCardData() != nullptr; });
  ASSERT_NE(firstShown, tiles.end());
  testsupport::tap(**firstShown);
  EXPECT_TRUE((*firstShown)->isBounce());
  testsupport::tap(*tool->getTouchRow().switchButton);
  // Taps the neighbouring tile, because the first one is already raised and could not show whether
  // this touch was ignored.
  testsupport::tap(**(firstShown + 1));
  EXPECT_FALSE((*(firstShown + 1))->isBounce());

  // The switches reach the hand view.
  testsupport::tap(*tool->getShowRow().switchButton);
  // The switch starts on, so one tap turns it off. The reference taken at the start still serves,
  // since the check expects the change on that same view.
  EXPECT_FALSE(hand.isCardShowState());
  testsupport::tap(*tool->getStandRow().switchButton);
  EXPECT_FALSE(hand.isCardStandState());
}

// The meld hint is the lowest control; on the own side it must stay readable above the melds,
// whose concealed kong lays its fourth tile on top.
TEST_F(Tools, TheControlsOfTheOwnHandWindowStayClearOfItsMelds) {
  auto tool = open(TestHandCardsNode::create(kBottomIndex));
  ASSERT_NE(tool->getHintLabel(), nullptr);
  // Hint and melds have different parents, so their boxes are compared in screen coordinates,
  // where y grows upwards.
  const float hintBottom = testsupport::screenBox(*tool->getHintLabel()).getMinY();
  float meldTop = 0;
  // A std::function, because the visitor has to call itself by name.
  std::function<void(const pf::Node&)> visit = [&](const pf::Node& node) {
    for (const auto& child : node.getChildren()) {
      if (!child->isVisible()) continue;
      // Nodes without height are skipped as boxes but still searched, since they may hold drawn
      // children. A hidden node is left out together with everything below it.
      if (child->getContentSize().height > 0) meldTop = std::max(meldTop, testsupport::screenBox(*child).getMaxY());
      visit(*child);
    }
  };
  for (const auto& meld : tool->getPairView()->getPairNodeArr()) {
    if (meld->getPairData()) visit(*meld);
  }
  // The 0 it started with would mean that nothing was measured, and the comparison below would
  // then pass without proving anything.
  ASSERT_GT(meldTop, 0.f) << "the default melds are shown";
  EXPECT_GE(hintBottom, meldTop) << "the hint line is not covered by the melds";
}

TEST_F(Tools, TheWinTileAnimationShowsOnlyWhenTheDrawnSlotHeldATileAtOneSecond) {
  auto countAnims = [](const pf::Node& drawn) { return drawn.getChildrenCount(); };
  for (const char* text : {"1,2,3,4,5", "1,2,3,4"}) {
    auto tool = TestHandCardsNode::create(kBottomIndex);
    app_->getController()->getAlertRootLayer()->pushAlertLayer(tool);
    retype(*tool->getCardsRow().input, text);
    // Counted after the hand is typed, because the tile in the drawn slot may bring children of
    // its own. Only growth beyond this number counts as the effect.
    const std::size_t before = countAnims(*tool->getHandView()->getDrawCardNode());
    for (int i = 0; i < 100; ++i) step(0.02f);  // 2 s: the request at 1 s, the effect 0.5 s later
    // Compares two truths, so the five-tile hand must gain the effect and the four-tile hand must
    // not.
    EXPECT_EQ(countAnims(*tool->getHandView()->getDrawCardNode()) > before, std::string(text) == "1,2,3,4,5") << text;
    tool->removeFromParent();
  }
}

// The windows build the side views and the grids as the view factory makes them by name.
TEST_F(Tools, TheSideViewsAndGridsComeFromTheViewFactoryByName) {
  const struct {
    int side;
    const char* hand;
    const char* pairs;
    const char* outs;
  } sides[] = {
      {kBottomIndex, "game.seat.bottom.BottomHandCardsNode", "game.seat.bottom.BottomPairListNode",
       "game.seat.bottom.BottomOutCardsNode"},
      {kRightIndex, "game.seat.right.RightHandCardsNode", "game.seat.right.RightPairListNode",
       "game.seat.right.RightOutCardsNode"},
      {kTopIndex, "game.seat.top.TopHandCardsNode", "game.seat.top.TopPairListNode", "game.seat.top.TopOutCardsNode"},
      {kLeftIndex, "game.seat.left.LeftHandCardsNode", "game.seat.left.LeftPairListNode",
       "game.seat.left.LeftOutCardsNode"},
  };
  // The factory returns a general node, so the cast shows that the name leads to the right kind of
  // view. The direction then tells the sides apart, since they share one base class; the meld
  // lists are checked for their kind only.
  for (const auto& s : sides) {
    auto hand = std::dynamic_pointer_cast<HandCardsNodeBase>(ViewRegistry::createView(s.hand));
    ASSERT_NE(hand, nullptr) << s.hand;
    EXPECT_EQ(hand->getDirection(), s.side) << s.hand;
    EXPECT_NE(std::dynamic_pointer_cast<PairListNode>(ViewRegistry::createView(s.pairs)), nullptr) << s.pairs;
    auto outs = std::dynamic_pointer_cast<OutCardsNodeBase>(ViewRegistry::createView(s.outs));
    ASSERT_NE(outs, nullptr) << s.outs;
    EXPECT_EQ(outs->getDirection(), s.side) << s.outs;
  }
  EXPECT_NE(std::dynamic_pointer_cast<GridViewLayer>(ViewRegistry::createView("public.GridViewLayer")), nullptr);
}

TEST_F(Tools, EachSideHasItsHandWindowAndTheTopDiscardWindowShowsAllFour) {
  for (int side : {kLeftIndex, kRightIndex, kTopIndex}) {
    auto tool = open(TestHandCardsNode::create(side));
    EXPECT_FALSE(tool->getTouchRow().node) << "only the own side has the touch switch";
    EXPECT_EQ(tool->getHandView()->getDirection(), side);
    testsupport::screenshot("tool_hand_" + std::to_string(side));
    // Taken away before the next round so that the windows do not pile up on the screen and in the
    // pictures.
    tool->removeFromParent();
  }
  auto one = open(TestOutCardsNode::create(kLeftIndex));
  EXPECT_EQ(one->getAreas().size(), 1u);
  one->removeFromParent();
  auto all = open(TestOutCardsNode::create(kTopIndex));
  ASSERT_EQ(all->getAreas().size(), 4u);
  // The areas are listed in this order, which does not run round the table: left comes before
  // bottom.
  const int order[] = {kTopIndex, kRightIndex, kLeftIndex, kBottomIndex};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(all->getAreas()[i]->getDirection(), order[i]);
    int shown = 0;
    // A tile counts only if its slot holds data and is visible. The check below sets a lower
    // limit, so an area may show more than kDiscards.
    for (const auto& view : all->getAreas()[i]->getCardNodeArr()) shown += view->getCardData() && view->isVisible();
    EXPECT_GE(shown, TestOutCardsNode::kDiscards) << order[i];
  }
  testsupport::screenshot("tool_discards_all_four");
}

}  // namespace
}  // namespace mj
