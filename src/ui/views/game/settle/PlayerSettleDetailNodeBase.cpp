/*
 * Builds a player's settlement detail and slides it in and out of a clipping rectangle. initLayout
 * nests a holder, the clip node and the moving content node, then adds the background, close
 * button, hand, pattern grid and totals to the content node through virtual hooks. The grid asks
 * back through gridCellAtIndex for its cells, which are made from the stored pattern array. show
 * and hide move only the content node, so the detail itself stays in place. Button presses go to
 * the target, which decides what happens next.
 */
#include "ui/views/game/settle/PlayerSettleDetailNodeBase.h"

#include <algorithm>
#include <cmath>

#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/game/seat/HandAndPairNode.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"

namespace mj {
namespace {

constexpr int kPlaceholderTiles = 17;
constexpr float kButtonInset = 25, kButtonTouchSide = 62, kButtonPressedScale = 1.06f;
constexpr float kHandTopGap = 94, kHandNoGridLift = 45, kWithoutWinningTileShift = 30;
constexpr float kGridBottom = 172, kGridSideMargin = 60, kGridShownRows = 3.8f;
constexpr float kCellWidth = 250;
// kTotalY is shared by the two plates in newBackground and the total node in initLayout, which
// keeps the totals on their plates when it changes.
constexpr float kTotalY = 88, kTotalSideMargin = 120, kTotalHeight = 140;
constexpr int kLayerAbove = 2, kTotalZ = 10;

// Centres a node in a parent of the given size; the position is in the parent's own coordinates.
void centreIn(pf::Node& node, float width, float height) {
  node.setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  node.setPosition(width / 2, height / 2);
}

}  // namespace

PlayerSettleDetailNodeBase::PlayerSettleDetailNodeBase() = default;

int PlayerSettleDetailNodeBase::gridCellCount(float height, float cellHeight, int columns, int patterns) {
  // With the default cells, a height of 155.8 over 41 gives 3 full rows, plus one is 4, times 2
  // columns is 8 cells. Five patterns therefore still get 8 cells, while 11 patterns get 11.
  // cellHeight must not be zero.
  const int shown = (static_cast<int>(std::floor(height / cellHeight)) + 1) * columns;
  return std::max(shown, patterns);
}

// The order matters: the content size and the pattern array are set first because the steps below
// read them through getContentSize and getPointLineCount, and the content node must exist before
// anything is added to it.
void PlayerSettleDetailNodeBase::initLayout(const Params& params) {
  const float w = params.size.width, h = params.size.height;
  // The arena's player dialog shows a detail without the settlement screen, so it loads its own art.
  KitAtlas::addPlist("texture/table_settle.plist");
  KitAtlas::addPlist("texture/table_settle_detail.plist");
  setContentSize(params.size);
  goldFontName_ = params.goldFontName;
  const SeatLocalSettlePlayerDataPtr& row = params.playerSettleData;
  if (row && row->getPointDataArr()) pointDataArr_ = *row->getPointDataArr();

  auto holder = pf::Node::create();
  holder->setContentSize(params.size);
  centreIn(*holder, w, h);
  addChild(holder);
  clipNode_ = pf::ClippingRectangleNode::create(pf::Rect(0, 0, w, h));
  clipNode_->setContentSize(params.size);
  holder->addChild(clipNode_);
  actionNode_ = pf::Node::create();
  actionNode_->setContentSize(params.size);
  actionNode_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // At −w / 2 the centred content covers −w to 0, just left of the clipping rectangle; for a width
  // of 750 its centre is at −375. This is also where hide leaves it.
  actionNode_->setPosition(params.isDontNeedShowAmin ? w / 2 : -w / 2, h / 2);
  clipNode_->addChild(actionNode_);

  auto background = newBackground();
  centreIn(*background, w, h);
  actionNode_->addChild(background);
  addCloseButton();
  addCardList(row);

  // The test uses the virtual line count and not the array, so a variant that lists other lines
  // still gets a grid.
  if (getPointLineCount() > 0) {
    // Widths come from the background the hook returned, so a variant with a narrower background
    // gets a narrower grid and total area.
    const float gridWidth = background->getContentSize().width - kGridSideMargin;
    auto grid = newPointView(pointDataArr_, gridWidth, getCellHeight() * kGridShownRows);
    grid->setAnchorPoint(pf::Vec2(0.5f, 0));
    grid->setPosition(w / 2, kGridBottom);
    actionNode_->addChild(grid, kLayerAbove);
    // A variant may return a view that is not a GridViewLayer; it is still shown, but pointGrid_
    // then stays null.
    pointGrid_ = std::dynamic_pointer_cast<GridViewLayer>(grid);
  }

  const float totalWidth = background->getContentSize().width - kTotalSideMargin;
  totalNode_ = newSettleTotalNode(row, pf::Size(totalWidth, kTotalHeight));
  totalNode_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  totalNode_->setPosition(w / 2, kTotalY);
  actionNode_->addChild(totalNode_, kTotalZ);
}

void PlayerSettleDetailNodeBase::addCloseButton() {
  const pf::Size size = getContentSize();
  auto button = ButtonHelper::createScaleButton(pf::Sprite::create("#btn_close.png"), kButtonPressedScale,
                                                pf::Size(kButtonTouchSide, kButtonTouchSide));
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button->setPosition(size.width - kButtonInset, size.height - kButtonInset);
  // The press is reported as cellOnClicked, not closeOnClicked, and does not hide the detail by
  // itself. The handler holds a plain this, so the button must not outlive the detail.
  button->onButtonClicked([this](VKButton& sender, bool) { cellOnClicked(&sender); });
  actionNode_->addChild(button, kLayerAbove);
  closeButton_ = button;
}

// Adds the hand and melds to the content node. A row that lacks either array leaves that part
// empty; the placeholder hand is used only when there is no row at all.
void PlayerSettleDetailNodeBase::addCardList(const SeatLocalSettlePlayerDataPtr& row) {
  CardDataArr tiles;
  PairDataArr melds;
  if (!row) {
    tiles = CardData::createArr(std::vector<int>(kPlaceholderTiles, 1));
  } else {
    if (row->getHandCardDataArr()) tiles = *row->getHandCardDataArr();
    if (row->getPairDataArr()) melds = *row->getPairDataArr();
  }
  const float w = getContentSize().width, h = getContentSize().height;
  cardListNode_ = newCardListNode(tiles, melds);
  cardListNode_->setScale(kCardListScale);
  cardListNode_->setAnchorPoint(pf::Vec2(0.5f, 0));
  // A hand without its winning tile is one tile short; shifting it keeps it centred.
  const float shift = tiles.size() % 3 == 1 ? kWithoutWinningTileShift : 0;
  // With no grid below it the hand moves towards the middle: in a panel 410 high its bottom is at
  // 250 instead of 316.
  const float y = getPointLineCount() == 0 ? h / 2 + kHandNoGridLift : h - kHandTopGap;
  cardListNode_->setPosition(w / 2 + shift, y);
  actionNode_->addChild(cardListNode_, kLayerAbove);
}

// Stacks the frame and the two total plates in one node. Their z values order them only within
// that node; initLayout adds the node at the default z, below the hand, grid and totals.
pf::NodePtr PlayerSettleDetailNodeBase::newBackground() {
  const float w = getContentSize().width, h = getContentSize().height;
  auto node = pf::Node::create();
  node->setContentSize(getContentSize());
  auto frame = pf::Scale9Sprite::create("#table_settle_frame_02.png", pf::Rect(15, 30, w, h));
  frame->setContentSize(getContentSize());
  centreIn(*frame, w, h);
  node->addChild(frame);
  auto alertFrame = pf::Scale9Sprite::create("image/alert/alert_frame_03.png", pf::Rect(0, 43, 722, 163));
  alertFrame->setContentSize(pf::Size(722, 163));
  alertFrame->setPosition(w / 2, kTotalY);
  node->addChild(alertFrame, 2);
  auto plate = pf::Scale9Sprite::create("#table_settle_04.png", pf::Rect(7, 7, 656, 140));
  plate->setContentSize(pf::Size(656, 140));
  plate->setPosition(w / 2, kTotalY);
  node->addChild(plate, 3);
  return node;
}

pf::NodePtr PlayerSettleDetailNodeBase::newCardListNode(const CardDataArr& tiles, const PairDataArr& melds) {
  auto node = NodeBase::create<HandAndPairNode>();
  node->resetData(tiles, melds);
  return node;
}

// The default view is a grid padded with empty cells; an override may return any node, as
// initLayout only positions it.
pf::NodePtr PlayerSettleDetailNodeBase::newPointView(const PointDataArr& points, float width, float height) {
  return newGrid(gridCellCount(height, getCellHeight(), getCellColumn(), static_cast<int>(points.size())), width,
                 height);
}

GridViewLayerPtr PlayerSettleDetailNodeBase::newGrid(int cells, float width, float height) {
  const int columns = getCellColumn();
  // Stored before the grid is loaded, because gridCellAtIndex sizes its cells from cellSize_. A
  // single column takes the full width.
  cellSize_ = pf::Size(columns == 1 ? width : kCellWidth, getCellHeight());
  auto grid = std::make_shared<GridViewLayer>();
  // shared_from_this needs the detail to be owned by a shared_ptr already, which holds because
  // create runs initLayout after make_shared.
  grid->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  grid->setColumn(columns);
  grid->setCellNumber(cells);
  grid->setCellSize(cellSize_);
  // Splits the width left over by the columns between both sides: 690 wide with two columns of 250
  // gives 95 on each side, and a single column gives 0.
  grid->setCellPaddingSize(pf::Size((width - cellSize_.width * columns) / 2, 0));
  grid->setIsFillTopDown(true);
  grid->setOnceUpdateCellCount(-1);
  grid->setAutoEnableScroll(true);
  grid->setSize(pf::Size(width, height));
  grid->reloadView(std::nullopt, false);
  return grid;
}

// Grid indexes start at 1, so cell 1 shows pointDataArr_[0]. An index past the patterns gets a
// null point, which every newPointCell override must accept.
pf::NodePtr PlayerSettleDetailNodeBase::gridCellAtIndex(GridViewLayer& /*grid*/, int index) {
  std::shared_ptr<PointDataBase> point;
  if (index >= 1 && index <= static_cast<int>(pointDataArr_.size())) point = pointDataArr_[index - 1];
  auto cell = newPointCell(point, cellSize_.width, cellSize_.height);
  cell->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  return cell;
}

pf::NodePtr PlayerSettleDetailNodeBase::newPointCell(const std::shared_ptr<PointDataBase>& /*point*/, float width,
                                                     float height) {
  auto cell = pf::Node::create();
  cell->setContentSize(pf::Size(width, height));
  return cell;
}

// The default is an empty node of the requested size, which holds the place until a variant
// overrides it.
pf::NodePtr PlayerSettleDetailNodeBase::newSettleTotalNode(const SeatLocalSettlePlayerDataPtr& /*row*/,
                                                           const pf::Size& size) {
  auto node = pf::Node::create();
  node->setContentSize(size);
  return node;
}

void PlayerSettleDetailNodeBase::closeOnClicked(pf::Node* sender) {
  // A target that does not implement the callback, or no target, makes the press do nothing.
  if (auto target = target_.as<PlayerSettleDetailNodeCallback>()) target->settleDetailOnClosed(sender);
}

void PlayerSettleDetailNodeBase::cellOnClicked(pf::Node* sender) {
  if (auto target = target_.as<PlayerSettleDetailNodeCallback>()) target->cellOnClicked(*this, sender);
}

void PlayerSettleDetailNodeBase::show(std::function<void()> done) {
  const pf::Size size = getContentSize();
  // Stopping a running slide also drops its final callback, so when show interrupts hide, the done
  // passed to hide is not called.
  actionNode_->stopAllActions();
  // Undoes the zero scale and invisibility that a finished hide leaves behind; without this the
  // content would slide in unseen.
  actionNode_->setVisible(true);
  actionNode_->setScale(1);
  actionNode_->runAction(pf::Sequence::create(
      {pf::MoveTo::create(kSlideTime, pf::Vec2(size.width / 2, size.height / 2)), pf::CallFunc::create([done] {
         if (done) done();
       })}));
}

void PlayerSettleDetailNodeBase::hide(std::function<void()> done) {
  const pf::Size size = getContentSize();
  actionNode_->stopAllActions();
  // The end step holds the content node itself and not this, so it works on the node that was
  // moved even if setActionNode replaces it meanwhile.
  auto node = actionNode_;
  actionNode_->runAction(pf::Sequence::create(
      {pf::MoveTo::create(kSlideTime, pf::Vec2(-size.width / 2, size.height / 2)), pf::CallFunc::create([node, done] {
         node->setScale(0);
         node->setVisible(false);
         if (done) done();
       })}));
}

}  // namespace mj
