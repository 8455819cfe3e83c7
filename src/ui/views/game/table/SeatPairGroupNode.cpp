/*
 * Builds and runs a panel of meld cells that stands at the right edge of the table, a little below
 * the middle. The constructor lays out the fixed parts once and leaves the panel hidden; showGroup
 * then stores the callbacks and schedules setGroup, which builds the cells and resizes the
 * blocking root around them. A tap on a cell or on the back button closes the panel through
 * hideGroup before the stored callback runs. The shown_ flag follows the request and not the
 * visibility, so it is already true while the opening delay is running.
 */
#include "ui/views/game/table/SeatPairGroupNode.h"

#include "services/configs/DisplayConfig.h"
#include "services/utils/NodeHelpers.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/game/seat/bottom/BottomPairNode.h"
#include "ui/views/game/table/SeatActionMenuNode.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"

namespace mj {
namespace {

constexpr float kPressedScale = 1.06f;
constexpr float kMeldPressedScale = 1.01f;
constexpr float kMeldScale = 0.5f;
// Added before the meld is scaled, so at kMeldScale it enlarges the touch area by 100 * 0.5 = 50
// in the cell's units.
constexpr float kMeldTouchExtraHeight = 100;
constexpr const char* kBackBackground = "#table_action_btn_gray.png";
constexpr const char* kBackIcon = "#table_action_btn_fanhui.png";
constexpr const char* kCellBackground = "image/table/table_action_mjbg.png";
const pf::Size kCellBackgroundSize(185, 100);
// The slices meet under the frame's border, where a seam of a scaled panel cannot show.
const pf::Rect kCellBackgroundCentre(2, 2, 181, 96);
const pf::Vec2 kCellTopRight(0, -2.5f);
// Cell parts are placed leftwards and down from the cell's origin, hence the negative values. The
// button covers x from -240 to -130 and the background x from -185 to 0, so they overlap by 55.
const pf::Vec2 kCellButtonLeftMiddle(-240, -55);
const pf::Vec2 kCellMeldTopRight(-10.5f, -8.5f);
const pf::Vec2 kCellFlagTopRight(0, 40.5f);
const pf::Vec2 kTopRight(1, 1);

// A round button of a background and an icon centred on it.
VKButtonPtr roundButton(const std::string& background, const std::string& icon, float side) {
  // Positions inside the button count from its lower left corner, so half the side centres the
  // icon.
  auto button = ButtonHelper::createScaleButton(pf::Sprite::create(background), kPressedScale, pf::Size(side, side));
  auto picture = pf::Sprite::create(icon);
  picture->setPosition(side / 2, side / 2);
  button->addChild(picture, 1);
  return button;
}

void place(const pf::NodePtr& node, const char* name, const pf::Vec2& anchor, const pf::Vec2& position, pf::Node& parent,
           int z) {
  node->setName(name);
  node->setAnchorPoint(anchor);
  node->setPosition(position);
  parent.addChild(node, z);
}

}  // namespace

std::shared_ptr<SeatPairGroupNode> SeatPairGroupNode::create() { return NodeBase::create<SeatPairGroupNode>(); }

void SeatPairGroupNode::registerView() {
  ViewRegistry::registerView(kViewName, [](const ViewRegistry::Args&) -> pf::NodePtr { return create(); });
}

SeatPairGroupNode::SeatPairGroupNode() { initLayout(); }

void SeatPairGroupNode::initLayout() {
  KitAtlas::addPlist(kAtlas);
  const float width = static_cast<float>(displayTable.width);
  // Scales by width against the base: a table 1280 wide gives 1280 / 1136, about 1.13, and the
  // drop below the centre becomes 130 * 1136 / 1280, about 115.
  setScale(width / kScaleBase);
  setPosition(static_cast<float>(displayTable.right), static_cast<float>(displayTable.cy) - kBelowCentre * kScaleBase / width);
  // The root node is as large as what it shows, so that its block covers the panel; its children
  // stand on an inner anchor at its right middle, the panel's anchor.
  rootNode_ = pf::Node::create();
  addChild(rootNode_);
  anchorNode_ = pf::Node::create();
  rootNode_->addChild(anchorNode_);
  backButton_ = roundButton(kBackBackground, kBackIcon, kButtonSide);
  backButton_->onButtonClicked([this](VKButton&, bool) { onBackClicked(); });
  // Anchored at its left middle, the button fills the square from (-110, -110) to the anchor's
  // origin; the list starts at its left edge.
  place(backButton_, "back", pf::Vec2(0, 0.5f), pf::Vec2(-kButtonSide, -kButtonSide / 2), *anchorNode_, 0);
  listNode_ = pf::Node::create();
  listNode_->setPosition(-kButtonSide, 0);
  anchorNode_->addChild(listNode_);
  // A node of its own for the delay, so that stopping all its actions cancels a pending fill and
  // touches no other animation.
  openTimer_ = pf::Node::create();
  addChild(openTimer_);
  // Gives the root the size of the back button alone, so the block covers something before any
  // melds arrive.
  fitRootToCells(0);
  NodeHelpers::setBlock(*rootNode_, true);
  setVisible(false);
}

void SeatPairGroupNode::fitRootToCells(std::size_t count) {
  // Neighbouring cells overlap by 15, so three cells take 255 + 2 * 240 = 735 and the root becomes
  // 845 wide. Zero is handled apart because count is unsigned and count - 1 would wrap around.
  const float cells = count ? kCellWidth + (count - 1) * (kCellWidth - kCellOverlap) : 0;
  const float width = kButtonSide + cells, height = kButtonSide;
  rootNode_->setContentSize(pf::Size(width, height));
  // The two positions cancel out: the root grows left and down while the anchor node stays on the
  // panel's origin, so the back button and the cells do not move when the size changes.
  rootNode_->setPosition(-width, -height);
  anchorNode_->setPosition(width, height);
}

void SeatPairGroupNode::showGroup(const PairDataArr& pairs, PickCallback pick, BackCallback back) {
  pick_ = std::move(pick);
  back_ = std::move(back);
  const bool opening = !shown_;
  shown_ = true;
  // The old cells go at once, so that none can be tapped during the delay and report an old meld
  // to the new callback.
  listNode_->removeAllChildren();
  // Drops a fill still waiting from an earlier request, whose melds would otherwise be built as
  // well.
  openTimer_->stopAllActions();
  NodeHelpers::performWithDelay(
      *openTimer_,
      [this, pairs, opening] {
        setGroup(pairs);
        if (opening) setVisible(true);
      },
      kOpenDelay);
}

void SeatPairGroupNode::hideGroup() {
  // The cells and callbacks are left in place; the click handlers depend on that, as they read
  // their callback after closing.
  if (!shown_) return;
  shown_ = false;
  openTimer_->stopAllActions();  // an open still pending must not show a closed panel
  setVisible(false);
}

void SeatPairGroupNode::setGroup(const PairDataArr& pairs) {
  listNode_->removeAllChildren();
  std::size_t count = 0;
  for (const auto& pair : pairs) {
    auto cell = newPairNode(pair);
    // Null melds are skipped without being counted, so they leave no gap in the row.
    if (!cell) continue;
    // Cells step leftwards by 240: the first stands at 0, the second at -240, the third at -480.
    cell->setPosition(-static_cast<float>(count) * (kCellWidth - kCellOverlap), 0);
    listNode_->addChild(cell);
    ++count;
  }
  fitRootToCells(count);
}

pf::NodePtr SeatPairGroupNode::newPairNode(const PairDataPtr& pair) {
  if (!pair) return nullptr;
  auto cell = pf::Node::create();
  cell->setContentSize(pf::Size(kCellWidth, kCellHeight));
  auto background = pf::Scale9Sprite::create(kCellBackground, kCellBackgroundCentre);
  background->setPreferredSize(kCellBackgroundSize);
  place(background, "background", kTopRight, kCellTopRight, *cell, 0);

  // An action with no pictures gets no button, but the meld itself can still be tapped to choose
  // it.
  if (auto pictures = SeatActionMenuNode::getActionPictures(pair->getAction())) {
    auto action = roundButton(pictures->background, pictures->icon, kButtonSide);
    action->onButtonClicked([this, pair](VKButton&, bool) { onActionClicked(pair); });
    place(action, "action", pf::Vec2(0, 0.5f), kCellButtonLeftMiddle, *cell, 1);
  }

  auto meld = PairNode::create<BottomPairNode>();
  meld->setPairData(pair);
  // Read after setPairData, so that the touch area is measured on the filled meld.
  const pf::Size meldSize = meld->getContentSize();
  auto meldButton = ButtonHelper::createScaleButton(meld, kMeldPressedScale,
                                                    pf::Size(meldSize.width, meldSize.height + kMeldTouchExtraHeight));
  meldButton->setScale(kMeldScale);
  // The handler holds the meld's data by shared pointer and does the same as the action button.
  meldButton->onButtonClicked([this, pair](VKButton&, bool) { onActionClicked(pair); });
  place(meldButton, "meld", kTopRight, kCellMeldTopRight, *cell, 2);

  // Four tiles or more take the kong frame; a group of three takes the other frame, whatever its
  // kind.
  const bool kong = pair->getAllCardData().size() > 3;
  place(pf::Sprite::create(kong ? kKongFrame : kChowFrame), "frame", kTopRight, kCellTopRight, *cell, 3);
  if (!pair->getGyzjFlag().empty()) place(pf::Sprite::create(pair->getGyzjFlag()), "flag", kTopRight, kCellFlagTopRight, *cell, 4);
  return cell;
}

// The callbacks run from copies: a callback may open the panel again, which replaces the stored ones.
void SeatPairGroupNode::onActionClicked(const PairDataPtr& pair) {
  // Closing comes first, because a callback that opens the panel again would otherwise have it
  // closed straight after. An empty callback just closes the panel.
  hideGroup();
  if (const PickCallback pick = pick_) pick(pair);
}

void SeatPairGroupNode::onBackClicked() {
  hideGroup();
  if (const BackCallback back = back_) back();
}

}  // namespace mj
