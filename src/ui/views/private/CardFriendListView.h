#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "table/games/gamePrivate/CardFriendManager.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/engine/EventListener.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/ui/TableView.h"

namespace mj {

class CardFriendListView;
using CardFriendListViewPtr = std::shared_ptr<CardFriendListView>;

// What the strip's arrow tells its target (the hall controller).
class CardFriendListTarget : public virtual ViewTarget {
 public:
  virtual void onCardFriendListButtonClicked(CardFriendListView& list) = 0;
};

// The card-friend strip of the hall: a column of the first friends' heads that does not scroll,
// with an arrow at the middle of its right edge; without friends a tip in their place and the
// arrow off. After addTouchListener a tap anywhere on the strip does what the arrow does, while
// the strip shows friends.
class CardFriendListView : public NodeBase {
 public:
  using CardFriendList = CardFriendManager::CardFriendList;
  using ClickedListener = std::function<void(CardFriendListView& list)>;

  static constexpr pf::Size kDefaultSize{140, 520};
  static constexpr float kCellHeight = 96;
  static constexpr float kPadding = 20;  // between the frame's top and bottom and the heads
  static constexpr float kCancelDistance = 22;
  static constexpr const char* kTitleText = "邀请牌友";
  static constexpr const char* kEmptyText = "你还没有\n牌友哦!";
  static constexpr const char* kHintTitle = "提示:";
  static constexpr const char* kHintLine = "可通过右侧";
  static constexpr const char* kHintWays = "%d种方式";
  static constexpr const char* kHintAdd = "添加";

  static CardFriendListViewPtr create(std::optional<pf::Size> size = std::nullopt, int totalWay = 0);
  CardFriendListView(std::optional<pf::Size> size, int totalWay);

  const std::optional<CardFriendList>& getDataSource() const { return dataSource_; }
  void setDataSource(std::optional<CardFriendList> list) { dataSource_ = std::move(list); }
  // Without a list: the tip, the arrow off; with one: the heads, the arrow on.
  void reloadListView();

  void addTouchListener();
  void setClickedListener(ClickedListener listener) { clickedListener_ = std::move(listener); }
  int getTotalWay() const { return totalWay_; }

  const pf::TableViewPtr& getTableView() const { return tableView_; }
  void setTableView(const pf::TableViewPtr& table) { tableView_ = table; }
  const pf::NodePtr& getTipNode() const { return tipNode_; }
  void setTipNode(const pf::NodePtr& tip) { tipNode_ = tip; }
  const VKButtonPtr& getListButton() const { return listButton_; }
  void setListButton(const VKButtonPtr& button) { listButton_ = button; }
  const pf::Scale9SpritePtr& getFrame() const { return frame_; }

 private:
  void initLayout();
  void buildTipNode();
  pf::TableViewCellPtr cellAtIndex(pf::TableView& table, std::size_t index);
  void listButtonOnClicked();
  bool touchBegan(const pf::Touch& touch);
  void touchMoved(const pf::Touch& touch);
  void touchEnded(const pf::Touch& touch);

  pf::Size size_;
  int totalWay_ = 0;
  std::optional<CardFriendList> dataSource_;
  pf::Scale9SpritePtr frame_;
  pf::TableViewPtr tableView_;
  pf::NodePtr tipNode_;
  VKButtonPtr listButton_;
  ClickedListener clickedListener_;
  pf::TouchListenerPtr touchListener_;
  pf::Vec2 pressAt_;
  bool tapCancelled_ = false;
};

}  // namespace mj
