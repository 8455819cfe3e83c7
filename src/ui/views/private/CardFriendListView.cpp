/*
 * Shows a fixed column of friends' heads, or a tip while no list is set. A list handed to
 * setDataSource is shown by reloadListView, which switches tip and arrow and makes the table ask
 * for its heads again. Presses leave by two ways: the arrow calls the target, while the touch
 * listener follows a press from began to ended and calls the clicked listener. Both ways are open
 * only while the arrow is enabled.
 */
#include "ui/views/private/CardFriendListView.h"

#include <cstdio>

#include "services/utils/NodeHelpers.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/private/CardFriendHeadCell.h"
#include "ui/views/private/PrivateCellButton.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/render/Sprite.h"

namespace mj {

namespace {

constexpr const char* kFrameImage = "#private_list_bg.png";
constexpr const char* kArrowImage = "#private_list_arrow.png";
const pf::Color4B kTipColor{255, 236, 200, 255};
const pf::Color4B kHintColor{255, 214, 96, 255};

pf::LabelPtr tipLabel(const std::string& text, float size, const pf::Color4B& colour) {
  LabelParams params;
  params.text = text;
  params.size = size;
  params.align = pf::TextHAlignment::Center;
  auto label = CompatDisplay::newTTFLabel(params);
  label->setTextColor(colour);
  return label;
}

}  // namespace

CardFriendListViewPtr CardFriendListView::create(std::optional<pf::Size> size, int totalWay) {
  auto view = NodeBase::create<CardFriendListView>(size, totalWay);
  view->initLayout();
  return view;
}

CardFriendListView::CardFriendListView(std::optional<pf::Size> size, int totalWay)
    : size_(size.value_or(kDefaultSize)), totalWay_(totalWay) {
  KitAtlas::addPlist(PrivateCellButton::kAtlas);
  setContentSize(size_);
}

void CardFriendListView::initLayout() {
  frame_ = pf::Scale9Sprite::create(kFrameImage);
  frame_->setAnchorPoint(pf::Vec2(0, 0));
  frame_->setPreferredSize(size_);
  addChild(frame_, 0);

  TableViewParams table;
  // At the default size the window is 520 - 2 * 20 = 480 high, which is exactly five heads of 96.
  table.viewSize = pf::Size(size_.width, size_.height - 2 * kPadding);
  table.bottomLeftPos = pf::Vec2(0, kPadding);
  table.cellSize = pf::Size(size_.width, kCellHeight);
  // The callbacks read dataSource_ when the table asks, so a new list needs no new table; no list
  // counts as zero rows.
  table.numberOfCellsInTableView = [this](pf::TableView&) { return dataSource_ ? dataSource_->size() : 0; };
  table.tableCellAtIndex = [this](pf::TableView& view, std::size_t index) { return cellAtIndex(view, index); };
  tableView_ = DisplayHelpers::newTableView(table);
  // The strip never scrolls: it shows the friends that fit from the top.
  tableView_->setTouchEnabled(false);
  addChild(tableView_, 1);

  buildTipNode();

  auto arrow = pf::Sprite::create(kArrowImage);
  listButton_ = ButtonHelper::createScaleButton(arrow, PrivateCellButton::kPressedScale);
  listButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // The arrow is centred on the frame's right edge, at (140, 260) by default, so half of it stands
  // outside the frame.
  listButton_->setPosition(size_.width, size_.height / 2);
  listButton_->setClickedListener([this](VKButton&, bool) { listButtonOnClicked(); });
  // Off until reloadListView finds a list; touchBegan reads this same state to decide whether the
  // strip takes taps.
  listButton_->setEnabled(false);
  addChild(listButton_, 3);
}

void CardFriendListView::buildTipNode() {
  tipNode_ = pf::Node::create();
  tipNode_->setVisible(false);
  addChild(tipNode_, 2);
  const float middle = size_.width / 2;
  auto title = tipLabel(kTitleText, 24, kTipColor);
  title->setPosition(middle, size_.height - 50);
  tipNode_->addChild(title);
  auto empty = tipLabel(kEmptyText, 22, kTipColor);
  empty->setPosition(middle, size_.height - 130);
  tipNode_->addChild(empty);
  // Without other ways to add friends the tip ends after the title and the empty text.
  if (totalWay_ <= 0) return;
  auto hint = tipLabel(kHintTitle, 20, kHintColor);
  hint->setPosition(middle, 190);
  tipNode_->addChild(hint);
  auto line = tipLabel(kHintLine, 20, kTipColor);
  line->setPosition(middle, 158);
  tipNode_->addChild(line);
  char ways[32];
  // The count is positive here, so ten digits, nine bytes of UTF-8 text and the terminator need 20
  // of the 32 bytes.
  std::snprintf(ways, sizeof ways, kHintWays, totalWay_);
  auto count = tipLabel(ways, 20, kHintColor);
  auto add = tipLabel(kHintAdd, 20, kTipColor);
  // Two labels in different colours are centred as one line. With widths 80 and 40 around a middle
  // of 70, the first starts at 10 and the second at 90.
  const float width = count->getContentSize().width + add->getContentSize().width;
  count->setAnchorPoint(pf::Vec2(0, 0.5f));
  count->setPosition(middle - width / 2, 126);
  add->setAnchorPoint(pf::Vec2(0, 0.5f));
  add->setPosition(middle - width / 2 + count->getContentSize().width, 126);
  tipNode_->addChild(count);
  tipNode_->addChild(add);
}

pf::TableViewCellPtr CardFriendListView::cellAtIndex(pf::TableView& table, std::size_t index) {
  // The cast gives null both when the table has no spare cell and when the spare is of another
  // type; either way a new one is made.
  auto cell = std::dynamic_pointer_cast<CardFriendHeadCell>(table.dequeueCell());
  if (!cell) cell = std::make_shared<CardFriendHeadCell>(pf::Size(size_.width, kCellHeight));
  // The index is checked against the current list, which may have been replaced since the table
  // last counted its rows.
  if (dataSource_ && index < dataSource_->size()) cell->resetData((*dataSource_)[index]);
  return cell;
}

void CardFriendListView::reloadListView() {
  // What counts is whether a list is set, not how long it is: a set list with no friends in it
  // also hides the tip and turns the arrow on.
  tipNode_->setVisible(!dataSource_);
  listButton_->setEnabled(dataSource_.has_value());
  NodeHelpers::setGray(*listButton_, !dataSource_);  // an arrow that leads nowhere looks off
  tableView_->reloadData();
}

void CardFriendListView::listButtonOnClicked() {
  // The target may drop the last outside reference to this view during the call; this one keeps it
  // alive until the call returns.
  auto keep = shared_from_this();
  if (auto target = target_.as<CardFriendListTarget>()) target->onCardFriendListButtonClicked(*this);
}

void CardFriendListView::addTouchListener() {
  // A second call keeps the first listener, so one tap is not reported twice.
  if (touchListener_) return;
  touchListener_ = pf::EventListenerTouchOneByOne::create();
  touchListener_->setSwallowTouches(true);
  touchListener_->onTouchBegan = [this](const pf::Touch& touch) { return touchBegan(touch); };
  touchListener_->onTouchMoved = [this](const pf::Touch& touch) { touchMoved(touch); };
  touchListener_->onTouchEnded = [this](const pf::Touch& touch) { touchEnded(touch); };
  touchListener_->onTouchCancelled = [](const pf::Touch&) {};  // a cancelled touch is no tap
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_, this);
}

bool CardFriendListView::touchBegan(const pf::Touch& touch) {
  if (!NodeHelpers::isRealVisible(*this) || !listButton_->getEnabled()) return false;
  if (!NodeHelpers::containsWorldPoint(*frame_, touch.getLocation())) return false;
  pressAt_ = touch.getLocation();
  // Each press starts afresh, otherwise a drag would also cancel the taps after it.
  tapCancelled_ = false;
  return true;
}

void CardFriendListView::touchMoved(const pf::Touch& touch) {
  // Once set, this holds for the rest of the press: moving 30 away and back is no tap, while a
  // drift of exactly 22 still is.
  if (touch.getLocation().distance(pressAt_) > kCancelDistance) tapCancelled_ = true;
}

void CardFriendListView::touchEnded(const pf::Touch& touch) {
  // The release is tested against the frame again, because a press near the edge can leave it
  // without moving far enough to cancel.
  if (tapCancelled_ || !NodeHelpers::containsWorldPoint(*frame_, touch.getLocation())) return;
  auto keep = shared_from_this();
  if (clickedListener_) clickedListener_(*this);
}

}  // namespace mj
