/*
 * Shows friends as scrolling rows over a screen-wide touch layer and passes what happens there to
 * its target. A row's button reports first through enterOnClicked or inviteOnClicked, which set
 * buttonPressed_; rowTouched then reads that flag to tell a button press from a touch that selects
 * the row. The arrow and the layer share one handler. hide tells the hidden listener first and
 * removes the view after a short delay.
 */
#include "ui/views/private/CardFriendOperationListView.h"

#include "services/utils/NodeHelpers.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/LayerBase.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/Sprite.h"

namespace mj {

namespace {
constexpr const char* kFrameImage = "#private_list_bg.png";
constexpr const char* kArrowImage = "#private_list_arrow.png";
}  // namespace

CardFriendOperationListViewPtr CardFriendOperationListView::create(std::optional<pf::Size> size) {
  auto view = NodeBase::create<CardFriendOperationListView>(size);
  view->initLayout();
  return view;
}

CardFriendOperationListView::CardFriendOperationListView(std::optional<pf::Size> size)
    : size_(size.value_or(kDefaultSize)) {
  KitAtlas::addPlist(PrivateCellButton::kAtlas);
  setContentSize(size_);
}

void CardFriendOperationListView::initLayout() {
  // shared_from_this needs an owning shared pointer, so this work is done here, after create has
  // one, and not in the constructor.
  auto self = std::static_pointer_cast<CardFriendOperationListView>(shared_from_this());
  blockLayer_ = LayerBase::create<BlockLayer>();
  blockLayer_->setTarget(self);
  addChild(blockLayer_, -1);

  frame_ = pf::Scale9Sprite::create(kFrameImage);
  frame_->setAnchorPoint(pf::Vec2(0, 0));
  frame_->setPreferredSize(size_);
  // Keeps a touch on the frame, such as one beside the rows, from reaching the layer behind, where
  // it would count as a press on the arrow.
  NodeHelpers::setBlock(*frame_, true);
  addChild(frame_, 0);

  const float rowWidth = CardFriendOperationCell::kSize.width;
  TableViewParams table;
  table.viewSize = pf::Size(rowWidth, size_.height - 2 * kPadding);
  // By default the rows are inset by (540 - 500) / 2 = 20 on each side, and the window is 548 - 28
  // = 520 high, five rows of 104.
  table.bottomLeftPos = pf::Vec2((size_.width - rowWidth) / 2, kPadding);
  table.cellSize = CardFriendOperationCell::kSize;
  table.numberOfCellsInTableView = [this](pf::TableView&) { return dataSource_ ? dataSource_->size() : 0; };
  table.tableCellAtIndex = [this](pf::TableView& view, std::size_t index) { return cellAtIndex(view, index); };
  table.tableCellTouched = [this](pf::TableView&, pf::TableViewCell& cell) { rowTouched(cell); };
  tableView_ = DisplayHelpers::newTableView(table);
  addChild(tableView_, 1);

  auto arrow = pf::Sprite::create(kArrowImage);
  arrow->setFlippedX(true);  // pointing back towards the strip
  listButton_ = ButtonHelper::createScaleButton(arrow, PrivateCellButton::kPressedScale);
  listButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  listButton_->setPosition(size_.width, size_.height / 2);
  listButton_->setClickedListener([this](VKButton&, bool) { listButtonOnClicked(); });
  addChild(listButton_, 2);
}

void CardFriendOperationListView::onEnter() {
  NodeBase::onEnter();
  // The touch sink covers the whole screen wherever the hall put the list.
  blockLayer_->setPosition(convertToNodeSpace(pf::Vec2(0, 0)));
}

pf::TableViewCellPtr CardFriendOperationListView::cellAtIndex(pf::TableView& table, std::size_t index) {
  auto cell = std::dynamic_pointer_cast<CardFriendOperationCell>(table.dequeueCell());
  if (!cell) {
    cell = std::make_shared<CardFriendOperationCell>();
    // The target is set once per row object and stays through reuse; only the friend's data
    // changes.
    cell->setTarget(std::static_pointer_cast<CardFriendOperationListView>(shared_from_this()));
    ++cellsMade_;
  }
  if (dataSource_ && index < dataSource_->size()) cell->resetData((*dataSource_)[index]);
  return cell;
}

void CardFriendOperationListView::reloadListView() {
  // Rows are reused on reload, so the remembered one may show another friend afterwards.
  selectedCell_.reset();
  tableView_->reloadData();
}

void CardFriendOperationListView::enterOnClicked(CardFriendOperationCell& cell) {
  // Set before the target is called, so that the row touch belonging to this press does not move
  // the selection.
  buttonPressed_ = true;
  auto keep = shared_from_this();
  if (auto target = target_.as<CardFriendOperationListTarget>()) target->listViewEnterOnClicked(*this, cell);
}

void CardFriendOperationListView::inviteOnClicked(CardFriendOperationCell& cell) {
  buttonPressed_ = true;
  auto keep = shared_from_this();
  if (auto target = target_.as<CardFriendOperationListTarget>()) target->listViewInviteOnClicked(*this, cell);
}

void CardFriendOperationListView::rowTouched(pf::TableViewCell& touched) {
  auto* cell = dynamic_cast<CardFriendOperationCell*>(&touched);
  if (!cell) return;
  auto keep = shared_from_this();
  const bool buttonPressed = buttonPressed_;
  if (!buttonPressed) {
    // The weak pointer is empty if the last selected row is gone; touching the selected row again
    // leaves its frame on.
    auto last = selectedCell_.lock();
    if (last && last.get() != cell) last->setSelectBgVisible(false);
    cell->setSelectBgVisible(true);
    selectedCell_ = std::static_pointer_cast<CardFriendOperationCell>(cell->shared_from_this());
  }
  // The target hears of every row touch, button presses included, and tells them apart by the
  // flag.
  if (auto target = target_.as<CardFriendOperationListTarget>()) target->listViewHeadOnClicked(*cell, buttonPressed);
  // Cleared for the next touch. This write follows the target's call, so it relies on keep if the
  // target let go of the list.
  buttonPressed_ = false;
}

void CardFriendOperationListView::listButtonOnClicked() {
  auto keep = shared_from_this();
  if (auto target = target_.as<CardFriendOperationListTarget>()) target->onOperationListButtonClicked(*this);
}

void CardFriendOperationListView::blockLayerDidClicked(BlockLayer&) { listButtonOnClicked(); }

void CardFriendOperationListView::hide(bool animated) {
  // hiding_ is not set back, so a second call neither tells the listener again nor schedules
  // another removal.
  if (hiding_) return;
  hiding_ = true;
  auto keep = shared_from_this();
  // The listener may release its owner's reference to the list; keep holds the list while the fade
  // and the removal are set up.
  if (hiddenListener_) hiddenListener_(*this);
  if (animated) runAction(pf::FadeOut::create(kHideTime));
  // Even without the fade the removal waits 0.01 s, so a handler of the list that calls hide
  // finishes before the list leaves its parent.
  NodeHelpers::performWithDelay(*this, [this] { removeFromParent(); }, animated ? kHideTime : kRemoveDelay);
}

}  // namespace mj
