// The hand inspector strip and the pattern examples window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Text.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjPointConfig.h"
#include "services/utils/GameState.h"
#include "support/Screenshot.h"
#include "support/ScreenFixture.h"
#include "support/Tap.h"
#include "table/seat/SeatHandFixture.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ViewRegistry.h"
#include "devtools/TestPlayerCardsNode.h"
#include "devtools/TestPlayerCardsNodeTargets.h"
#include "devtools/TestPointHelper.h"
#include "devtools/TestViews.h"

namespace mj {
namespace {

using pf::Table;
using Facts = TestPlayerCardsNode::Facts;

// Records every tap the strip reports.
struct RecordingTarget : TestPlayerCardsNodeCardTarget, TestPlayerCardsNodeChowTarget, TestPlayerCardsNodePengTarget,
                         TestPlayerCardsNodePassTarget {
  std::vector<std::string> taps;
  void testPlayerCardsNodeDidClickedCard(TestPlayerCardsNode&, const CardDataPtr& card) override {
    taps.push_back(card->getName());
  }
  void testPlayerCardsNodeDidClickedChow(TestPlayerCardsNode&) override { taps.push_back("chow"); }
  void testPlayerCardsNodeDidClickedPeng(TestPlayerCardsNode&) override { taps.push_back("peng"); }
  void testPlayerCardsNodeDidClickedPass(TestPlayerCardsNode&) override { taps.push_back("pass"); }
};

// Searches depth first and gives the first non-empty string below the node, so a branch without
// words is passed over and the next sibling is tried. A Text node answers with its own string and
// its children are not searched. The node must not be null; a tree without any text gives "".
std::string textOf(const pf::NodePtr& node) {
  if (auto text = std::dynamic_pointer_cast<pf::Text>(node)) return text->getString();
  for (const auto& child : node->getChildren())
    if (std::string found = textOf(child); !found.empty()) return found;
  return "";
}

// Unlike textOf this follows one path only: the first child that is a Text or has children of its
// own decides the result, and no later sibling is tried. If that path ends without a Text the
// default colour comes back, so it suits small items that hold a single label.
pf::Color4B colourOf(const pf::NodePtr& node) {
  if (auto text = std::dynamic_pointer_cast<pf::Text>(node)) return text->getTextColor();
  for (const auto& child : node->getChildren()) {
    if (std::dynamic_pointer_cast<pf::Text>(child) || !child->getChildren().empty()) return colourOf(child);
  }
  return pf::Color4B();
}

// The lists also fix the order of the titles: 吃, 碰, 杠, 听, 加倍, 胡 and last 弃. A plain discard is not
// a claim, so it gives no title and therefore no 弃 either; with discard, win and doubleOffer set
// the result is 加倍, 胡, 弃.
TEST(TestPlayerCardsNodeFacts, TheActionItemsEndWithPassWheneverAClaimIsOpen) {
  const struct {
    const char* what;
    Facts facts;
    std::vector<std::string> titles;
  } cases[] = {
      {"only a discard", [] { Facts f; f.discard = true; return f; }(), {}},
      {"a chow", [] { Facts f; f.chow = true; return f; }(), {"吃", "弃"}},
      {"a win after a draw", [] { Facts f; f.discard = true; f.win = true; f.doubleOffer = true; return f; }(),
       {"加倍", "胡", "弃"}},
      {"everything", [] { Facts f; f.chow = f.peng = f.gang = f.tingOffer = f.doubleOffer = f.win = true; return f; }(),
       {"吃", "碰", "杠", "听", "加倍", "胡", "弃"}},
      {"a ready declaration", [] { Facts f; f.discard = true; f.tingOffer = true; return f; }(), {"听", "弃"}},
  };
  for (const auto& c : cases) EXPECT_EQ(TestPlayerCardsNode::actionTitles(c.facts), c.titles) << c.what;
}

TEST(TestPlayerCardsNodeFacts, TheTextLinesShowFlagsMeldsAndDiscards) {
  Facts facts;
  facts.uid = 7;
  facts.ready = true;
  EXPECT_EQ(TestPlayerCardsNode::flagLine(facts), "标记 [UID:7][已准备][未听][未托管][已加倍0次]");
  // The same facts are changed step by step, so uid 7 carries over while each flag flips to its
  // other wording. The doubles count is printed as a number even when it is 0.
  facts.ting = facts.host = true;
  facts.ready = false;
  facts.doubles = 2;
  EXPECT_EQ(TestPlayerCardsNode::flagLine(facts), "标记 [UID:7][未准备][已听][已托管][已加倍2次]");
  EXPECT_EQ(TestPlayerCardsNode::meldLine(facts), "上牌 []");
  // Tile ids are shown by name: 28 reads 东, 1 reads 1万 and 32 reads 中. Each entry stands in
  // quotes, and the discards are joined by a bare comma.
  facts.melds = {PairData::createPeng(28)};
  facts.discards = CardData::createArr({1, 32});
  EXPECT_EQ(TestPlayerCardsNode::meldLine(facts), "上牌 [\"碰: 东\"]");
  EXPECT_EQ(TestPlayerCardsNode::discardLine(facts), "出牌 [\"1万\",\"中\"]");
}

class TestPlayerCardsNodeTest : public testsupport::ScreenFixture {
 protected:
  // GTEST_SKIP returns from SetUp, so in a release build neither the view registration nor
  // enterStore runs, and gtest leaves out the test body. The base SetUp has to come first because
  // enterStore works on the screen it prepares.
  void SetUp() override {
    ScreenFixture::SetUp();
    if constexpr (kIsRelease) GTEST_SKIP() << "release builds have no developer tools";
    TestViews::registerViews();
    enterStore();
  }
  // The strip is a plain node and not a dialog, so it is added to the alert root as a child at
  // order 50 instead of being pushed on the alert stack. The target is set before the strip is on
  // screen, and settle lets it finish building before a test reads its items.
  TestPlayerCardsNodePtr strip(const SeatPlayerCardsDataPtr& seat) {
    auto node = TestPlayerCardsNode::create(seat);
    node->setTarget(target_);
    app_->getController()->getAlertRootLayer()->addChild(node, 50);
    settle();
    return node;
  }
  // gtest makes a new fixture object for each test, so the recorded taps start empty every time.
  std::shared_ptr<RecordingTarget> target_ = std::make_shared<RecordingTarget>();
};

TEST_F(TestPlayerCardsNodeTest, ASeatThatMayNotDiscardShowsPlainTilesThatIgnoreTaps) {
  auto seat = seattest::seat(Table{{"uid", 2}, {"handList", seattest::ids("3w 4w 5w 5w W N F")}});
  // Uid 1 becomes the left neighbour because in mahjong a chow may only be claimed on the tile of
  // the player just before. The discarded tile 5 then fits 3w 4w as a chow and the pair 5w 5w as a
  // peng; with two such tiles in hand there is no 杠.
  seat->setLeftUid(1);
  auto discard = seattest::act(Table{{"uid", 1}, {"action", MjAction::kDiscard}, {"cards", {5}}, {"nextUids", {2}}});
  seat->didAction(discard.get(), false);
  auto node = strip(seat);
  ASSERT_EQ(node->getCardItems().size(), 7u);
  EXPECT_EQ(textOf(node->getCardItems()[0]), "3万");
  const pf::Color4B plain = colourOf(node->getCardItems()[0]);
  EXPECT_EQ(colourOf(node->getCardItems()[6]), plain) << "honours keep the default colour too";
  testsupport::tap(*node->getCardItems()[0]);
  settle();
  EXPECT_TRUE(target_->taps.empty());
  // The items are read back as titles to prove their order, which the taps below rely on: index 1
  // is 碰 and index 2 is 弃.
  std::vector<std::string> titles;
  for (const auto& item : node->getActionItems()) titles.push_back(textOf(item));
  EXPECT_EQ(titles, (std::vector<std::string>{"吃", "碰", "弃"}));
  testsupport::tap(*node->getActionItems()[1]);
  testsupport::tap(*node->getActionItems()[2]);
  settle();
  // Both taps are reported, so a tap on one claim does not by itself shut out the next. Taking the
  // menu away is the separate step hideAction.
  EXPECT_EQ(target_->taps, (std::vector<std::string>{"peng", "pass"}));
  node->hideAction();
  EXPECT_FALSE(node->getActionMenu()->isVisible());
}

TEST_F(TestPlayerCardsNodeTest, ASeatOnItsTurnColoursItsTilesBySuitAndReportsTaps) {
  auto seat = seattest::seat(Table{{"uid", 2}, {"handList", seattest::ids("3w 4w 5w 2s 3s 4s 1t 1t 5t 6t 9t E E")}});
  seat->setLeftUid(1);
  // The hand list holds 13 tiles, and this draw of tile 28, an east, makes the 14 expected below.
  auto draw = seattest::act(Table{{"uid", 2}, {"action", MjAction::kDraw}, {"cards", {28}}, {"nextUids", {2}}});
  // This seat is the one acting, so the draw passes through action and then didAction. In the test
  // above another player acts, and the seat is only told of it through didAction.
  ASSERT_TRUE(seat->action(draw.get(), nullptr));
  seat->didAction(draw.get(), false);
  ASSERT_TRUE(seat->getEnableDiscard());
  auto node = strip(seat);
  ASSERT_EQ(node->getCardItems().size(), 14u);
  // One sample for each group, by position in the hand: 0 is 3w, 3 is 2s, 6 is 1t and 13 is the
  // drawn east.
  const struct {
    int index;
    pf::Color4B colour;
  } colours[] = {{0, {255, 0, 0, 255}}, {3, {0, 160, 0, 255}}, {6, {0, 0, 255, 255}}, {13, {0, 0, 0, 255}}};
  for (const auto& c : colours) EXPECT_EQ(colourOf(node->getCardItems()[c.index]), c.colour) << c.index;
  testsupport::tap(*node->getCardItems()[13]);
  settle();
  EXPECT_EQ(target_->taps, (std::vector<std::string>{"东"}));
  // textOf on the whole strip stops at the first text it meets, so this also requires the flag
  // line to come before the tiles in the tree.
  EXPECT_EQ(textOf(node), "标记 [UID:2][未准备][未听][未托管][已加倍0次]");
  node->setData(nullptr);
  EXPECT_EQ(node->getData(), seat) << "no hand state keeps the old one";
}

class TestPointHelperTest : public TestPlayerCardsNodeTest {
 protected:
  // Goes through the view factory by name, so the registration is tested along with the window. A
  // missing view or one of another type gives nullptr, which the tests assert on before using it.
  std::shared_ptr<TestPointHelper> open() {
    auto layer = std::dynamic_pointer_cast<TestPointHelper>(ViewRegistry::createView("test.TestPointHelper"));
    if (!layer) return nullptr;
    app_->getController()->getAlertRootLayer()->pushAlertLayer(layer);
    settle();
    return layer;
  }
};

TEST_F(TestPointHelperTest, TheRowsGoOnAcrossOpeningsAndWrapToTheFirst) {
  const std::vector<PointRow>& rows = MjPointConfig::getRows();
  // More than six rows are needed so that rows[5], read after the second opening, exists and is
  // not the last row; otherwise carrying on and wrapping could not be told apart.
  ASSERT_GT(rows.size(), 6u);
  // The index belongs to the class and outlives a window, so it must be reset here or the first
  // row shown would depend on what ran earlier.
  TestPointHelper::rowIndex() = 0;  // a fresh process
  auto helper = open();
  ASSERT_NE(helper, nullptr);
  EXPECT_EQ(textOf(helper->getShowButton()), "点击查看例子");
  testsupport::tap(*helper->getShowButton());
  settle();
  EXPECT_EQ(helper->getTitleLabel()->getString(), "胡\n" + rows[0].name);
  // The help text is optional; a row without it must leave the description empty.
  EXPECT_EQ(helper->getDescLabel()->getString(), rows[0].help.value_or(""));
  // The tap above showed rows[0], so these four calls show rows[1] to rows[4]. The next window
  // therefore has to start at rows[5].
  for (int i = 2; i <= 5; ++i) helper->showNext();
  testsupport::screenshot("pattern_example");
  helper->close();
  settle();
  auto again = open();
  ASSERT_NE(again, nullptr);
  again->showNext();
  EXPECT_EQ(again->getTitleLabel()->getString(), "胡\n" + rows[5].name);
  // An index equal to the number of rows means that all have been shown, and the next call must
  // start again at 0 instead of reading past the end.
  TestPointHelper::rowIndex() = static_cast<int>(rows.size());
  again->showNext();
  EXPECT_EQ(again->getTitleLabel()->getString(), "胡\n" + rows[0].name) << "after the last row comes the first";
  ASSERT_NE(again->getHandNode(), nullptr) << "the demo hand is the view the factory makes by name";
  EXPECT_EQ(again->getHandNode()->getName(), "HandAndPairNode");
  EXPECT_NE(std::dynamic_pointer_cast<HandAndPairNode>(ViewRegistry::createView(HandAndPairNode::kViewName)), nullptr);
}

}  // namespace
}  // namespace mj
