/*
 * Shows one conversation as a table of reused cells and tracks whether its new message has been
 * read. A reload takes the caller's record array, has the table view ask back for count, sizes and
 * cells, then either holds the reading position or jumps to the newest message. The pending flag
 * set there is cleared by the reload itself or by later scrolling near the bottom. Clicks in cells
 * go on to the owner.
 */
#include "ui/views/friend/chat/ChatMessageListView.h"

namespace mj {

ChatMessageListView::ChatMessageListView(const pf::Size& size) {
  setContentSize(size);
  tableView_ = pf::TableView::create(this, size);
  tableView_->setDirection(pf::ScrollDirection::Vertical);
  tableView_->setVerticalFillOrder(pf::VerticalFillOrder::TopDown);
  tableView_->setBounceEnabled(false);
  tableView_->setDelegate(this);
  addChild(tableView_);
}

std::shared_ptr<ChatMessageListView> ChatMessageListView::create(const pf::Size& size) {
  return std::make_shared<ChatMessageListView>(size);
}

ChatMessageListViewTarget* ChatMessageListView::owner() const {
  auto target = target_.as<ChatMessageListViewTarget>();
  return target.get();
}

const pf::Table& ChatMessageListView::sizeInfoOf(pf::Table& record) const {
  pf::Table& info = record["sizeInfo"];
  // Only the two heights decide whether to measure again. A content height of 40 is stored with a
  // cell height of 40 + 60 = 100, and later calls return that stored entry.
  const bool measured = info.is_object() && info.contains("contentHeight") && info["contentHeight"].is_number() &&
                        info.contains("cellHeight") && info["cellHeight"].is_number();
  if (!measured) {
    const pf::Size content = ChatMessageCell::contentSizeOf(record);
    info = {{"contentWidth", content.width}, {"contentHeight", content.height},
            {"cellWidth", getContentSize().width}, {"cellHeight", content.height + kCellExtraHeight}};
  }
  return info;
}

std::size_t ChatMessageListView::numberOfCellsInTableView(pf::TableView&) {
  // With no array the count is 0, which is why the size and cell callbacks can use records_
  // unchecked.
  return records_ && records_->is_array() ? records_->size() : 0;
}

pf::Size ChatMessageListView::tableCellSizeForIndex(pf::TableView&, std::size_t idx) {
  const pf::Table& info = sizeInfoOf((*records_)[idx]);
  return pf::Size(info.value("cellWidth", getContentSize().width), info.value("cellHeight", kCellExtraHeight));
}

pf::TableViewCellPtr ChatMessageListView::tableCellAtIndex(pf::TableView& table, std::size_t idx) {
  const pf::Size size(getContentSize().width, tableCellSizeForIndex(table, idx).height);
  auto cell = std::dynamic_pointer_cast<ChatMessageCell>(table.dequeueCell());
  if (cell) {
    cell->setContentSize(size);
  } else {
    cell = ChatMessageCell::create(size);
    // Set only on new cells, since a reused one was given this target when it was made.
    cell->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  }
  cell->reloadView((*records_)[idx]);
  return cell;
}

float ChatMessageListView::newestBelowView() const { return -tableView_->getInnerContainerPosition().y; }

void ChatMessageListView::scrollToNewest() { tableView_->jumpToBottom(); }

void ChatMessageListView::readNewMessage() {
  // Cleared before the owner is told, so a scroll event raised by its handlers cannot report the
  // same message twice.
  pendingNewMessage_ = false;
  if (auto* target = owner()) {
    target->chatMessageListViewHideNewMessageTip(*this);
    target->chatMessageListViewDidReadNewMessage(*this);
  }
}

void ChatMessageListView::reloadView(pf::Table* records, bool keepReadingPosition, bool hasNewMessage) {
  records_ = records;
  pendingNewMessage_ = hasNewMessage;
  const float oldHeight = tableView_->getInnerContainerSize().height;
  const float oldY = tableView_->getInnerContainerPosition().y;
  const bool wasAtNewest = -oldY <= 0;
  // Scroll events raised by the reload or the jump must not mark the message as read, so they are
  // ignored until the position is final.
  reloading_ = true;
  tableView_->reloadData();
  const float newHeight = tableView_->getInnerContainerSize().height;
  const float growth = newHeight - oldHeight;
  if (keepReadingPosition && growth > 0) {
    // The container's y is minus the content hidden below the view. At y -300, growth from 1000 to
    // 1100 gives -400, so 400 is now hidden below.
    if (!wasAtNewest) {
      // The messages in view stay where they were: the content grew below them.
      tableView_->setInnerContainerPosition(pf::Vec2(0, oldY - growth));
      reloading_ = false;
      if (!hasNewMessage) readNewMessage();
      else if (auto* target = owner()) target->chatMessageListViewShowNewMessageTip(*this);
      return;
    }
    scrollToNewest();
    reloading_ = false;
    // A conversation still shorter than the view shows the newest message anyway: it is read.
    readNewMessage();
    return;
  }
  scrollToNewest();
  reloading_ = false;
  if (hasNewMessage) readNewMessage();
}

void ChatMessageListView::scrollViewDidScroll(pf::TableView&) {
  if (reloading_ || !pendingNewMessage_) return;
  // At y -8 the message counts as read, at -11 it does not yet.
  if (newestBelowView() <= kReadDistance) readNewMessage();
}

void ChatMessageListView::chatMessageCellPlayVoiceOnClicked(ChatMessageCell& cell, VKButton&) {
  if (auto* target = owner()) target->chatMessageListViewCellPlayVoiceOnClicked(*this, cell);
}

void ChatMessageListView::chatMessageCellResendOnClicked(ChatMessageCell& cell, VKButton&) {
  if (auto* target = owner()) target->chatMessageListViewCellResendOnClicked(*this, cell);
}

}  // namespace mj
