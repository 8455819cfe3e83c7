#pragma once
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "services/models/private/PrivatePlayerData.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/FrameNode.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/private/table/InviteListViewCell.h"
#include "platform/render/Label.h"
#include "platform/ui/TableView.h"

namespace mj {

class InviteListViewAlertLayer;
using InviteListViewAlertLayerPtr = std::shared_ptr<InviteListViewAlertLayer>;

// What the invite list reports to the private table's controller, each only when it has the handler.
struct InviteListViewTarget : public virtual ViewTarget {
  // A row's button: invite the friend to the dialog's seat, or seat him when he watches here. The
  // row is still unlocked while this runs when the tap is allowed.
  virtual void inviteListViewInvitedOnClicked(InviteListViewAlertLayer& dialog, InviteListViewCell& row) {
    (void)dialog;
    (void)row;
  }
  // The share buttons of the empty list.
  virtual void privateTableQQShareClicked(InviteListViewAlertLayer& dialog) { (void)dialog; }
  virtual void privateTableWXShareClicked(InviteListViewAlertLayer& dialog) { (void)dialog; }
};

// The host's list of card friends he may bring to his table, titled "可邀请列表": one row per
// friend, filled from the top. With nobody to invite it shows a two-line tip and the share
// buttons the QQ and WeChat switches allow (side by side, or one alone in the middle; none when
// both are off). The list exists from the start, so friends who become invitable later appear at
// the next refill. The frame's close button closes it at once; the back key and a tap outside close
// it as dialogs do.
class InviteListViewAlertLayer : public AlertLayerBase,
                                 public FrameCloseTarget,
                                 public InviteListViewCellTarget,
                                 private pf::TableViewDataSource {
 public:
  using Players = std::vector<PrivatePlayerDataPtr>;

  static constexpr float kListWidth = InviteListViewCell::kWidth;
  static constexpr float kListHeight = 420;
  static constexpr float kRowGap = 8;
  static constexpr const char* kTitle = "可邀请列表";
  static constexpr const char* kTipFirstLine = "没有可邀请的牌友喔，";
  static constexpr const char* kTipSecondLine = "快邀请更多好友一起搓麻将吧！";
  static constexpr const char* kQQText = "QQ邀请";
  static constexpr const char* kWXText = "微信邀请";

  // The invitable friends (none counts as empty) and the table side of the seat to fill (0, the
  // bottom, is the host's own side). Shown at once.
  static InviteListViewAlertLayerPtr create(const std::optional<Players>& cardFriendList, int direction);
  // Opened by view name with {cardFriendList (records as tables, or null), direction}.
  static void registerView();
  // The QQ and WeChat share switches, read at the first opening of the run and kept.
  static std::pair<bool, bool> shareSwitches();
  static void resetShareSwitches();

  InviteListViewAlertLayer();

  int getDirection() const { return direction_; }
  void setDirection(int direction) { direction_ = direction; }
  const Players& getDataSource() const { return dataSource_; }
  void setDataSource(Players players) { dataSource_ = std::move(players); }
  const pf::TableViewPtr& getTableView() const { return tableView_; }
  void setTableView(const pf::TableViewPtr& table) { tableView_ = table; }
  const std::shared_ptr<FrameNode>& getFrameNode() const { return frameNode_; }
  // The empty state's parts: none until the list is first empty.
  const pf::NodePtr& getTipNode() const { return tipNode_; }
  const VKButtonPtr& getQQButton() const { return qqButton_; }
  const VKButtonPtr& getWXButton() const { return wxButton_; }

  // Refills the dialog with a new invitable list (none counts as empty); every row is unlocked.
  void reloadListView(const std::optional<Players>& cardFriendList);

  // A row's way up: tells the target.
  void invitedOnClicked(InviteListViewCell& row) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;

 private:
  void initLayout();
  void showEmptyState(bool empty);
  void makeEmptyState();
  VKButtonPtr addShareButton(const char* text, float x, bool qq);
  std::shared_ptr<InviteListViewTarget> listTarget() const;

  std::size_t numberOfCellsInTableView(pf::TableView& table) override;
  pf::TableViewCellPtr tableCellAtIndex(pf::TableView& table, std::size_t idx) override;
  pf::Size cellSizeForTable(pf::TableView& table) override;

  int direction_ = 0;
  Players dataSource_;
  pf::TableViewPtr tableView_;
  std::shared_ptr<FrameNode> frameNode_;
  pf::NodePtr listRoot_;
  pf::NodePtr tipNode_;
  VKButtonPtr qqButton_, wxButton_;
};

}  // namespace mj
