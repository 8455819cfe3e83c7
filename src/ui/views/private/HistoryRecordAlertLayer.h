#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/views/private/HistoryRecordCell.h"
#include "ui/views/private/PrivateFrameNode.h"
#include "platform/ui/TableView.h"

namespace mj {

class HistoryRecordAlertLayer;
using HistoryRecordAlertLayerPtr = std::shared_ptr<HistoryRecordAlertLayer>;

// What the record list tells its target (the hall controller).
class HistoryRecordAlertTarget : public virtual ViewTarget {
 public:
  virtual void recordCellDidViewClicked(HistoryRecordAlertLayer& alert, HistoryRecordCell& cell) = 0;
  virtual void recordCellDidShareClicked(HistoryRecordAlertLayer& alert, HistoryRecordCell& cell) = 0;
};

// The player's past private games, one row per game in the order given. The hall adds it above
// its own content (it is not on the dialog stack); it closes on its close button only. Rows have
// a share button when sharing to WeChat is on; the switch is read the first time a list is made
// in a run and kept.
class HistoryRecordAlertLayer : public AlertLayerBase, public FrameCloseTarget, public HistoryRecordCellTarget {
 public:
  static constexpr const char* kTitle = "我的战绩";
  static constexpr float kVisibleHeight = 430;

  static HistoryRecordAlertLayerPtr create();
  HistoryRecordAlertLayer();

  const std::vector<pf::Table>& getDataSource() const { return dataSource_; }
  void setDataSource(std::vector<pf::Table> records) { dataSource_ = std::move(records); }
  // Reloads the rows; keeps the scroll position when the content height stayed the same.
  void reloadListView();
  bool getHasShare() const { return hasShare_; }
  // The switch as read for this run.
  static bool isShareOpen();
  // Forgets the switch read, so the next list reads it again (a new run).
  static void resetShareSwitch();

  void recordCellDidViewClicked(HistoryRecordCell& cell) override;
  void recordCellDidShareClicked(HistoryRecordCell& cell) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;

  const pf::TableViewPtr& getTableView() const { return tableView_; }
  const PrivateFrameNodePtr& getFrameNode() const { return frame_; }

 private:
  void initLayout();
  pf::TableViewCellPtr cellAtIndex(pf::TableView& table, std::size_t index);

  std::vector<pf::Table> dataSource_;
  bool hasShare_ = false;
  PrivateFrameNodePtr frame_;
  pf::TableViewPtr tableView_;
};

}  // namespace mj
