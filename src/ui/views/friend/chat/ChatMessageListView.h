#pragma once
#include <memory>

#include "platform/base/Table.h"
#include "platform/ui/TableView.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/friend/chat/ChatMessageCell.h"

namespace mj {

class ChatMessageListView;

// What the list tells its owner (the friend chat panel); each call is made only when the owner has it.
class ChatMessageListViewTarget : public virtual ViewTarget {
 public:
  virtual void chatMessageListViewCellPlayVoiceOnClicked(ChatMessageListView& list, ChatMessageCell& cell) = 0;
  virtual void chatMessageListViewCellResendOnClicked(ChatMessageListView& list, ChatMessageCell& cell) = 0;
  virtual void chatMessageListViewDidReadNewMessage(ChatMessageListView& list) = 0;
  virtual void chatMessageListViewShowNewMessageTip(ChatMessageListView& list) = 0;
  virtual void chatMessageListViewHideNewMessageTip(ChatMessageListView& list) = 0;
};

// One conversation, oldest at the top and newest at the bottom, without bounce. The data source is
// the store's own record list: each record's measured size is written into it once, and saved with it.
class ChatMessageListView : public NodeBase, public ChatMessageCellTarget, private pf::TableViewDataSource, private pf::TableViewDelegate {
 public:
  static constexpr float kCellExtraHeight = 60;
  static constexpr float kReadDistance = 10;  // the newest bottom this close below the view counts as seen

  explicit ChatMessageListView(const pf::Size& size);
  static std::shared_ptr<ChatMessageListView> create(const pf::Size& size);

  void reloadView(pf::Table* records, bool keepReadingPosition = false, bool hasNewMessage = false);
  pf::Table* getDataSource() const { return records_; }
  const pf::TableViewPtr& getTableView() const { return tableView_; }
  bool hasPendingNewMessage() const { return pendingNewMessage_; }
  // The record's size record, measured and stored in it on first need.
  const pf::Table& sizeInfoOf(pf::Table& record) const;

  void chatMessageCellPlayVoiceOnClicked(ChatMessageCell& cell, VKButton& button) override;
  void chatMessageCellResendOnClicked(ChatMessageCell& cell, VKButton& mark) override;

 private:
  std::size_t numberOfCellsInTableView(pf::TableView& table) override;
  pf::TableViewCellPtr tableCellAtIndex(pf::TableView& table, std::size_t idx) override;
  pf::Size tableCellSizeForIndex(pf::TableView& table, std::size_t idx) override;
  void scrollViewDidScroll(pf::TableView& table) override;

  // How far the newest message's bottom lies below the visible area (0 or less: in view).
  float newestBelowView() const;
  void scrollToNewest();
  void readNewMessage();
  ChatMessageListViewTarget* owner() const;

  pf::Table* records_ = nullptr;
  pf::TableViewPtr tableView_;
  bool pendingNewMessage_ = false;
  bool reloading_ = false;
};

using ChatMessageListViewPtr = std::shared_ptr<ChatMessageListView>;

}  // namespace mj
