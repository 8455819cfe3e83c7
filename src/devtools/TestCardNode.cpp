/*
 * Draws a static board of 40 tiles: two horizontal rows and two side groups, each with three hand
 * tiles and seven discards. buildContent puts down the backing first, then builds the top row, the
 * bottom row, the left group and the right group. Every tile goes through addCard, so cards_ holds
 * them in exactly that order.
 */
#include "devtools/TestCardNode.h"

#include "platform/base/Random.h"
#include "platform/engine/Director.h"
#include "devtools/TestTableArt.h"
#include "services/configs/MjConfig.h"

namespace mj {
namespace {

constexpr int kColumns = 7;
constexpr int kHandStates = 3;
// The stacking rises to the middle column and falls again, so both halves of a row tuck under the
// tile at index 3.
constexpr int kColumnZ[kColumns] = {1, 2, 3, 4, 3, 2, 1};

}  // namespace

std::shared_ptr<TestCardNode> TestCardNode::create() { return TestLayerBase::make<TestCardNode>(); }

TestCardNode::TestCardNode() = default;

CardNodePtr TestCardNode::addCard(int state, const pf::Vec2& at, int z) {
  auto card = CardNode::create(CardData::create(pf::random().next(1, 34)), pf::Table{{"state", state}});
  card->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  card->setPosition(at);
  addChild(card, z);
  cards_.push_back(card);
  return card;
}

void TestCardNode::buildRow(int firstHandState, int firstColumnState, float y, bool topSide) {
  const float centreX = pf::Director::getInstance().getWinSize().width / 2;
  // Centres the seven columns: with a step of 50 they run from centreX - 150 to centreX + 150.
  const float firstColumnX = centreX - kColumnStep * (kColumns - 1) / 2;
  for (int i = 0; i < kHandStates; ++i) {
    // The hand tiles stand 250, 170 and 90 to the left of the first column.
    auto card = addCard(firstHandState + i, pf::Vec2(firstColumnX - 10 - 80 * (kHandStates - i), y));
    if (topSide) card->setNumGray(true);
    if (!topSide && i == 0) card->setShowTingMark(true);  // the standing own tile
  }
  for (int c = 0; c < kColumns; ++c) {
    // One state per column, so the seven column states must be consecutive numbers from
    // firstColumnState on.
    auto card = addCard(firstColumnState + c, pf::Vec2(firstColumnX + kColumnStep * c, y), kColumnZ[c]);
    if (topSide) card->setNumGray(true);
    if (c == kColumns - 1) card->setShowHuMark(true);
  }
}

void TestCardNode::buildSide(int firstHandState, int discardState, bool leftSide) {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  // x measured from the side's own edge; the right group mirrors the left one.
  auto x = [&](float fromEdge) { return leftSide ? fromEdge : screen.width - fromEdge; };
  for (int i = 0; i < kHandStates; ++i) addCard(firstHandState + i, pf::Vec2(x(40), screen.height / 2 - 80 - 90 * i));
  for (int i = 0; i < kColumns; ++i) {
    // All seven discards share one state. On the left, x goes from 105 in to 75 while y drops from
    // 110 to 320 below the top, and z = i lays each tile over the one before it.
    auto card = addCard(discardState, pf::Vec2(x(105 - kSideStepAside * i), screen.height - 110 - kSideStepDown * i), i);
    if (i == 0) card->setShowHuMark(true);
  }
}

void TestCardNode::buildContent() {
  TestTableArt::addBacking(*this);
  using namespace MjConfig;
  const float h = pf::Director::getInstance().getWinSize().height;
  buildRow(kTopHandStandHideState, kTopOutFallShowC1State, h / 2 - 160, true);
  buildRow(kBottomHandStandShowState, kBottomOutFallShowC1State, h / 2, false);
  buildSide(kLeftHandStandHideState, kLeftOutFallShowState, true);
  buildSide(kRightHandStandHideState, kRightOutFallShowState, false);
}

}  // namespace mj
