#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/friend/FriendAddCell.h"
#include "platform/render/Label.h"
#include "platform/ui/EditBox.h"

namespace mj {

// What the add panel's buttons tell its target (the friends window).
class FriendAddPanelTarget : public virtual ViewTarget {
 public:
  virtual void friendSearchOnClicked() = 0;
  virtual void friendAddOnClicked() = 0;
  virtual void friendAddCellOnClicked() = 0;
};

// The add-by-id tab, 406 wide: the id input and "查找好友", a separator, and below them the result
// label, the result card with its highlight, the waiting ring, the message line, and at one place
// either "加为好友" or the tip ("已添加", "等待通过"). The window decides what to show; the panel
// only knows its parts.
class FriendAddPanel : public NodeBase {
 public:
  static constexpr float kWidth = 406;
  static constexpr float kSearchTimeOut = 30;
  static constexpr const char* kSearching = "正在查找...";
  static constexpr const char* kResultTitle = "查找结果";
  static constexpr const char* kNetworkError = "网络不给力喔，请稍后重试";
  static constexpr const char* kBadId = "输入的ID有误，请重新输入";
  static constexpr const char* kOwnId = "您搜索的可是自己！";
  static constexpr const char* kAdded = "已添加";
  static constexpr const char* kWaiting = "等待通过";

  explicit FriendAddPanel(float height);

  // The typed id; none when the text is no number (an empty one included).
  std::optional<std::int64_t> typedUid() const;
  void showTitle(const char* text);
  void showMessage(const std::string& text);
  // Hides the card, its highlight, the add button, the tip and the message.
  void clearResult();
  // Turns the ring; after 30 s without a result it stops and shows the network message.
  void startLoading();
  void stopLoading();
  void showResult(const FriendDataPtr& record, bool applying, bool isFriend);
  void showTip(const char* text);
  void showAddButton();
  // The uid the visible card shows; none when no card is shown.
  std::optional<std::int64_t> shownUid() const;

  const pf::EditBoxPtr& getSearchEditBox() const { return searchEditBox_; }
  const VKButtonPtr& getSearchButton() const { return searchButton_; }
  const pf::LabelPtr& getResultLabel() const { return resultLabel_; }
  const std::shared_ptr<FriendAddCell>& getFriendAddCell() const { return friendAddCell_; }
  const VKButtonPtr& getFriendAddCellBtn() const { return friendAddCellBtn_; }
  const pf::NodePtr& getFriendAddCellBg() const { return friendAddCellBg_; }
  const pf::NodePtr& getLoadingImg() const { return loadingImg_; }
  const pf::LabelPtr& getErrorLabel() const { return errorLabel_; }
  const VKButtonPtr& getFriendAddBtn() const { return friendAddBtn_; }
  const pf::NodePtr& getTipBg() const { return tipBg_; }
  const pf::LabelPtr& getTipLabel() const { return tipLabel_; }

 private:
  void build(float height);

  pf::EditBoxPtr searchEditBox_;
  VKButtonPtr searchButton_;
  pf::LabelPtr resultLabel_;
  std::shared_ptr<FriendAddCell> friendAddCell_;
  VKButtonPtr friendAddCellBtn_;
  pf::NodePtr friendAddCellBg_;
  pf::NodePtr loadingImg_;
  pf::LabelPtr errorLabel_;
  VKButtonPtr friendAddBtn_;
  pf::NodePtr tipBg_;
  pf::LabelPtr tipLabel_;
};

}  // namespace mj
