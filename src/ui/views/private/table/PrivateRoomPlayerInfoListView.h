#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/models/private/PrivatePlayerData.h"
#include "ui/uikit/BlockLayer.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"
#include "platform/ui/TableView.h"
#include "ui/views/private/table/PrivateCardFriendCell.h"

namespace mj {

class PrivateRoomPlayerInfoListView;
using PrivateRoomPlayerInfoListViewPtr = std::shared_ptr<PrivateRoomPlayerInfoListView>;

// What the room player list tells its target (the private overlay).
struct PrivateRoomPlayerInfoListViewTarget : public virtual ViewTarget {
  virtual void headNodeOnClicked(PrivateCardFriendCell& cell) { (void)cell; }
  virtual void roomPlayerInfoOnClickedClose(PrivateRoomPlayerInfoListView& list) { (void)list; }
};

// The side panel of everybody in the room: "房间信息", the room number, the game line, the head
// count and one row per player. Its arrow tab, or a tap anywhere outside it (an invisible catcher
// under it), reports the close; it then fades its catcher out and removes itself. It is no
// dialog: the back key does not reach it.
class PrivateRoomPlayerInfoListView : public NodeBase, public BlockLayerClickTarget {
 public:
  using Players = std::vector<PrivatePlayerDataPtr>;
  static constexpr const char* kTitle = "房间信息";
  static constexpr float kCloseTime = 0.1f;
  static constexpr pf::Size kDefaultSize{360, 640};
  static constexpr float kPadding = 12;
  static constexpr float kLineFontSize = 22;

  // {roomId, roundStr, playerCount}, optional size.
  static PrivateRoomPlayerInfoListViewPtr create(const pf::Table& params);
  explicit PrivateRoomPlayerInfoListView(const pf::Table& params = {});
  void onEnter() override;

  const Players& getDataSource() const { return dataSource_; }
  void setDataSource(Players players) { dataSource_ = std::move(players); }
  void reloadListView();
  const pf::TableViewPtr& getTableView() const { return tableView_; }
  const PrivateCardFriendCellPtr& getSelectedCell() const { return selectedCell_; }
  // The arrow tab or a tap outside: tells the target.
  void closeOnClicked();
  // Fades the catcher out and removes the list; nothing while it goes already.
  void hide();
  bool getIsHiding() const { return hiding_; }
  const VKButtonPtr& getCloseButton() const { return closeButton_; }
  const BlockLayerPtr& getCatcher() const { return catcher_; }

  const pf::LabelPtr& getRoomLabel() const { return roomLabel_; }
  const pf::LabelPtr& getRoundLabel() const { return roundLabel_; }
  const pf::LabelPtr& getCountLabel() const { return countLabel_; }
  // A row was touched: the highlight moves to it and the target hears of it.
  void rowTouched(pf::TableViewCell& touched);
  void blockLayerDidClicked(BlockLayer& layer) override;

 private:
  void initLayout(const pf::Table& params);
  void addHeader(const pf::Table& params);
  pf::TableViewCellPtr cellAtIndex(pf::TableView& table, std::size_t index);

  Players dataSource_;
  pf::Size size_;
  pf::TableViewPtr tableView_;
  pf::LabelPtr roomLabel_, roundLabel_, countLabel_;
  PrivateCardFriendCellPtr selectedCell_;
  BlockLayerPtr catcher_;
  VKButtonPtr closeButton_;
  bool hiding_ = false;
};

}  // namespace mj
