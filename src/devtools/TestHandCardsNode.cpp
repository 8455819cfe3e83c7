/*
 * Shows one side's hand and melds on a table background, with controls to change them live. The
 * direction picks both views by name from the registry; they share a holder that is placed and
 * scaled for that side. buildContent() makes the views first, since placement and controls both
 * use them. Typed text goes through updateCards() and updatePairs(), which parse it and hand the
 * tiles to the views, and the default texts take the same path.
 */
#include "devtools/TestHandCardsNode.h"


#include <algorithm>

#include "platform/engine/Director.h"
#include "platform/ui/Text.h"
#include "services/configs/DisplayConfig.h"
#include "services/configs/IdConfig.h"
#include "services/utils/NodeHelpers.h"
#include "ui/views/game/seat/bottom/BottomHandCardsNode.h"
#include "ui/views/game/seat/bottom/BottomPairListNode.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/game/seat/SeatSideViews.h"
#include "devtools/TestCardText.h"
#include "devtools/TestTableArt.h"

namespace mj {
namespace {

// At a display width of 1280 the own row is scaled by 1280 / 1136, about 1.13; at 1136 it keeps
// its size.
constexpr float kScaleBase = 1136;  // the own row's scale base, not the design width
constexpr float kSideInset = 50;
constexpr float kSideBottom = 165;
constexpr float kTopGap = 10;
constexpr float kRowGap = 10;
constexpr float kRowLeast = 38;
constexpr float kColumnLift = 16;

}  // namespace

std::shared_ptr<TestHandCardsNode> TestHandCardsNode::create(int direction) {
  return TestLayerBase::make<TestHandCardsNode>(direction);
}

TestHandCardsNode::TestHandCardsNode(int direction) : direction_(direction) {}

// The casts are unchecked, so the names for a direction must be registered with views of these two
// base types.
void TestHandCardsNode::makeViews() {
  hand_ = std::static_pointer_cast<HandCardsNodeBase>(ViewRegistry::createView(SeatSideViews::handViewName(direction_)));
  pairs_ = std::static_pointer_cast<PairListNode>(ViewRegistry::createView(SeatSideViews::pairViewName(direction_)));
}

void TestHandCardsNode::buildContent() {
  TestTableArt::addTableBackground(*this, 1);
  makeViews();
  holder_ = pf::Node::create();
  holder_->setContentSize(hand_->getContentSize());
  // The right and top sides draw their melds over the hand, the others the hand over the melds.
  const bool meldsOnTop = direction_ == kRightIndex || direction_ == kTopIndex;
  for (pf::Node* view : {static_cast<pf::Node*>(hand_.get()), static_cast<pf::Node*>(pairs_.get())}) {
    view->setAnchorPoint(pf::Vec2(0, 0));
    view->setPosition(0, 0);
  }
  holder_->addChild(hand_, meldsOnTop ? 1 : 2);
  holder_->addChild(pairs_, meldsOnTop ? 2 : 1);
  hand_->setIsCardShowState(true);
  hand_->setIsCardStandState(true);
  // Only the bottom side's hand view has this touch setting; for the other sides the cast gives
  // null and the step is skipped.
  if (auto own = std::dynamic_pointer_cast<BottomHandCardsNode>(hand_)) own->setEnableTouch(true);
  addChild(holder_, 2);
  // Delayed so that the request comes after buildControls() below has put the default tiles into
  // both views.
  NodeHelpers::performWithDelay(*this, [this] { askForAnimations(); }, kAnimDelay);
  placeHolder();
  buildControls();
}

void TestHandCardsNode::askForAnimations() {
  hand_->handleShowHuPaiAnim(BusPayload{pf::Table{{"isSiChuanGame", false}, {"targetDir", direction_}}, {}});
  pairs_->handleShowShangPaiAnim(BusPayload{pf::Table{{"targetDir", direction_}}, {}});
}

// Has to follow the loop in buildContent() that zeroes both views' anchors and positions, because
// the top side sets its own here.
void TestHandCardsNode::placeHolder() {
  const float w = static_cast<float>(displayTable.width), h = static_cast<float>(displayTable.height);
  const float cx = static_cast<float>(displayTable.cx);
  const pf::Size hand = hand_->getContentSize();
  switch (direction_) {
    case kLeftIndex:
      holder_->setPosition(kSideInset, kSideBottom);
      break;
    case kRightIndex:
      holder_->setAnchorPoint(pf::Vec2(1, 0));
      holder_->setPosition(w - kSideInset, kSideBottom);
      break;
    case kTopIndex:
      holder_->setScale(0.5f);
      holder_->setAnchorPoint(pf::Vec2(0.5f, 1));
      holder_->setPosition(cx, h - kTopGap);
      hand_->setAnchorPoint(pf::Vec2(0.5f, 0));
      hand_->setPosition(cx, 0);
      // Lines the melds' right edge up with the hand's: with cx = 568 and a hand 800 wide, the
      // hand covers 168 to 968 and the melds end at 968.
      pairs_->setAnchorPoint(pf::Vec2(1, 0));
      pairs_->setPosition(cx + hand.width / 2, 0);
      break;
    // Takes the bottom side, along with any direction not named above.
    default:
      holder_->setScale(w / kScaleBase);
      holder_->setAnchorPoint(pf::Vec2(0.5f, 0));
      holder_->setPosition(cx, 0);
      break;
  }
}

void TestHandCardsNode::buildControls() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  std::weak_ptr<TestHandCardsNode> weak = std::static_pointer_cast<TestHandCardsNode>(shared_from_this());
  std::vector<pf::NodePtr> column;
  auto place = [&](const pf::NodePtr& node) { column.push_back(node); };
  drawButton_ = getButton(kDrawTitle, 32, 200, 44);
  drawButton_->setClickedListener([weak](VKButton&, bool) {
    if (auto self = weak.lock()) self->hand_->runDrawAction();
  });
  place(drawButton_);
  // Builds a switch row whose changes go to the hand view. It sets only the switch's starting
  // position and doesn't call apply, so the starting value must agree with what buildContent() has
  // already set on the view.
  auto flip = [&](TestSwitchRow& row, const char* title, bool on, void (*apply)(HandCardsNodeBase&, bool)) {
    row = newSwitchButton(title, on);
    row.switchButton->setChangeValueListener([weak, apply](VKSwitchButton& b) {
      if (auto self = weak.lock()) apply(*self->hand_, b.getOn());
    });
    place(row.node);
  };
  flip(showRow_, kShowTitle, true, [](HandCardsNodeBase& v, bool on) { v.setIsCardShowState(on); });
  flip(standRow_, kStandTitle, true, [](HandCardsNodeBase& v, bool on) { v.setIsCardStandState(on); });
  if (direction_ == kBottomIndex)
    flip(touchRow_, kTouchTitle, true, [](HandCardsNodeBase& v, bool on) {
      // The unchecked cast depends on the direction test above: the bottom side's hand view must
      // be a BottomHandCardsNode.
      static_cast<BottomHandCardsNode&>(v).setEnableTouch(on);
    });
  cardsRow_ = newInput(kCardsTitle, kInputWidth, kDefaultCards, [weak](pf::EditBox&, const std::string& text) {
    if (auto self = weak.lock()) self->updateCards(text);
  });
  place(cardsRow_.node);
  pairsRow_ = newInput(kPairsTitle, kInputWidth, kDefaultPairs, [weak](pf::EditBox&, const std::string& text) {
    if (auto self = weak.lock()) self->updatePairs(text);
  });
  place(pairsRow_.node);
  hint_ = pf::Text::create(TestCardText::kPairHint, "", 26);
  place(hint_);
  layOutColumn(column, screen);
  // Fills the views with the same texts the input rows start with, so both agree before anything
  // is typed.
  updateCards(kDefaultCards);
  updatePairs(kDefaultPairs);
}

// The controls stand centred on the screen, raised a little so that the hint stays clear of the
// bottom side's melds, whose concealed kong lays a fourth tile on top.
void TestHandCardsNode::layOutColumn(const std::vector<pf::NodePtr>& column, const pf::Size& screen) {
  // Low controls count as 38 high, which keeps neighbouring rows from crowding.
  auto heightOf = [](const pf::NodePtr& node) { return std::max(node->getContentSize().height, kRowLeast); };
  float total = 0;
  for (const auto& node : column) total += heightOf(node) + kRowGap;
  // The last row's gap is taken off before halving. Heights of 44, 30 and 38 count as 44, 38 and
  // 38, so total is 150 and the column 140 high; on a screen 640 high its top is 320 + 16 + 70 =
  // 406 and the first control's centre 384.
  float y = screen.height / 2 + kColumnLift + (total - kRowGap) / 2;
  for (const auto& node : column) {
    const float h = heightOf(node);
    node->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    node->setPosition(screen.width / 2, y - h / 2);
    addChild(node, 3);
    y -= h + kRowGap;
  }
}

// Replaces the whole hand with the parsed tiles rather than adding to it.
void TestHandCardsNode::updateCards(const std::string& text) { hand_->setHandCardDataArr(TestCardText::parseCards(text)); }

void TestHandCardsNode::updatePairs(const std::string& text) {
  pairs_->setPairCardDataArr(TestCardText::parsePairs(text));
}

}  // namespace mj
