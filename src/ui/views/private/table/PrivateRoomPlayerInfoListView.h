#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/models/private/PrivatePlayerData.h"
#include "ui/uikit/BlockLayer.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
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
class PrivateRoomPlayerInfoListView : public NodeBase,
                                      public pf::TableViewDataSource,
                                      public pf::TableViewDelegate,
                                      public BlockLayerClickTarget {
 public:
  using Players = std::vector<PrivatePlayerDataPtr>;
  static constexpr const char* kTitle = "房间信息";
  static constexpr float kCloseTime = 0.1f;

  // {roomId, roundStr, playerCount}, optional size.
  static PrivateRoomPlayerInfoListViewPtr create(const pf::Table& params);
  explicit PrivateRoomPlayerInfoListView(const pf::Table& params = {});

  const Players& getDataSource() const { return dataSource_; }
  void setDataSource(Players players) { dataSource_ = std::move(players); }
  void reloadListView();
  const pf::TableViewPtr& getTableView() const { return tableView_; }
  const PrivateCardFriendCellPtr& getSelectedCell() const { return selectedCell_; }
  // The close: tells the target, then fades out and goes.
  void close();
  void closeOnClicked();
  const VKButtonPtr& getCloseButton() const { return closeButton_; }
  const BlockLayerPtr& getCatcher() const { return catcher_; }

  std::size_t numberOfCellsInTableView(pf::TableView& table) override;
  pf::TableViewCellPtr tableCellAtIndex(pf::TableView& table, std::size_t idx) override;
  pf::Size cellSizeForTable(pf::TableView& table) override;
  void tableCellTouched(pf::TableView& table, pf::TableViewCell& cell) override;
  void blockLayerDidClicked(BlockLayer& layer) override;

 private:
  void initLayout(const pf::Table& params);

  Players dataSource_;
  pf::TableViewPtr tableView_;
  PrivateCardFriendCellPtr selectedCell_;
  BlockLayerPtr catcher_;
  VKButtonPtr closeButton_;
  bool closing_ = false;
};

}  // namespace mj
