#pragma once
#include <set>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/SubAlertFrameNode.h"
#include "services/utils/BusPayload.h"
#include "ui/views/message/MessageCell.h"
#include "platform/ui/TableView.h"

namespace mj {

class MessageAlertLayer;

// What the inbox tells its target (the home controller's inbox component); each is called only
// when the target has it.
class MessageAlertTarget : public virtual ViewTarget {
 public:
  virtual void messageAlertDidClickedAward(MessageAlertLayer& alert, MessageCell& cell) = 0;
  virtual void messageAlertDidClickedDelete(MessageAlertLayer& alert, MessageCell& cell) = 0;
};
class MessageAlertCloseTarget : public virtual ViewTarget {
 public:
  virtual void messageAlertDidClickedClose(MessageAlertLayer& alert) = 0;
};

// The inbox: the mail manager's system messages, newest first, in a table of rows that open to
// full length on a tap when they have a short form, with the claim and delete buttons passed on
// to the target. It asks for new messages once it has entered, and reloads on the manager's
// answers; a reload after a claim or a deletion keeps the scroll position. Message texts are data:
// they are shown in labels only.
class MessageAlertLayer : public AlertLayerBase, public FrameCloseTarget, public MessageCellTarget {
 public:
  static constexpr float kWidth = 958;
  static constexpr float kHeight = 567;
  static constexpr const char* kEmptyTip = "暂时还没有任何信息哦~";

  // The inbox laid out and filled from the manager's list.
  static std::shared_ptr<MessageAlertLayer> create();
  explicit MessageAlertLayer(const pf::Table& params = {});

  void reloadListView(bool keepOffset);
  void tableCellTouched(pf::TableView& table, pf::TableViewCell& cell);
  pf::Size cellSizeForTable(pf::TableView& table, std::size_t index) const;
  void messageCellDidClickedAward(MessageCell& cell) override;
  void messageCellDidClickedDelete(MessageCell& cell) override;
  void close(pf::Node* sender = nullptr) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;

  const pf::TableViewPtr& getTableView() const { return tableView_; }
  const pf::NodePtr& getEmptyTip() const { return emptyTip_; }
  const std::vector<MessageDataPtr>& getDataSource() const { return dataSource_; }
  bool isExpanded(int id) const { return expanded_.count(id) > 0; }
  // How far the view is scrolled down from the list's top.
  float getScrolled() const;

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  void initLayout();
  pf::TableViewCellPtr cellAtIndex(pf::TableView& table, std::size_t index);
  // Reloads the table and scrolls it `scrolled` down from the top, clamped to the list.
  void reloadScrolledTo(float scrolled);
  void handleAwardAnswer(const BusPayload& msg);

  std::vector<MessageDataPtr> dataSource_;
  std::set<int> expanded_;
  SubAlertFrameNodePtr frame_;
  pf::TableViewPtr tableView_;
  pf::NodePtr emptyTip_;
};

}  // namespace mj
