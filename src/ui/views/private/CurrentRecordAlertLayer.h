#pragma once
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/views/private/CardFriendHeadNode.h"
#include "ui/views/private/PrivateFrameNode.h"
#include "ui/views/private/RecordAmountNode.h"
#include "platform/render/Label.h"
#include "platform/ui/TableView.h"

namespace mj {

class CurrentRecordAlertLayer;
using CurrentRecordAlertLayerPtr = std::shared_ptr<CurrentRecordAlertLayer>;

// The standings of one private game: the room, the round count and the dates over the four
// places' heads and names, a scrolling row per round with each place's gold, and the totals.
// Made with {rid, game}; closes on its close button, the back key and a tap outside.
class CurrentRecordAlertLayer : public AlertLayerBase, public FrameCloseTarget {
 public:
  static constexpr const char* kTitle = "实时战况";
  static constexpr const char* kViewName = "CurrentRecordAlertLayer";
  static constexpr float kHeaderHeight = 150;
  static constexpr float kTotalHeight = 50;
  static constexpr int kVisibleRows = 5;

  static CurrentRecordAlertLayerPtr create(const pf::Table& values);
  // Makes the dialog openable by name from the dialog root.
  static void registerView();
  explicit CurrentRecordAlertLayer(const pf::Table& values);

  void frameNodeDidClickedClose(NodeBase& frame) override;

  const std::string& getRid() const { return rid_; }
  const std::vector<pf::Table>& getRounds() const { return rounds_; }
  const pf::LabelPtr& getRoomLabel() const { return roomLabel_; }
  const pf::LabelPtr& getRoundNumLabel() const { return roundNumLabel_; }
  const pf::LabelPtr& getStartLabel() const { return startLabel_; }
  const pf::LabelPtr& getEndLabel() const { return endLabel_; }
  const CardFriendHeadNodePtr& getHead(std::size_t place) const { return heads_.at(place); }
  const pf::LabelPtr& getNameLabel(std::size_t place) const { return names_.at(place); }
  const RecordAmountNodePtr& getTotal(std::size_t place) const { return totals_.at(place); }
  const pf::TableViewPtr& getTableView() const { return tableView_; }
  const PrivateFrameNodePtr& getFrameNode() const { return frame_; }

 private:
  void readGame(const pf::Table& game);
  void initLayout();
  void buildHeader(pf::Node& container, float top);
  void buildTotals(pf::Node& container);
  pf::TableViewCellPtr cellAtIndex(pf::TableView& table, std::size_t index);

  std::string rid_;
  std::optional<std::string> roundNum_;
  std::int64_t startTime_ = 0;
  std::int64_t endTime_ = 0;
  std::vector<pf::Table> rounds_;
  std::array<pf::Table, 4> players_;
  std::array<std::optional<long long>, 4> totalGold_;

  PrivateFrameNodePtr frame_;
  pf::LabelPtr roomLabel_, roundNumLabel_, startLabel_, endLabel_;
  std::array<CardFriendHeadNodePtr, 4> heads_;
  std::array<pf::LabelPtr, 4> names_;
  std::array<RecordAmountNodePtr, 4> totals_;
  pf::TableViewPtr tableView_;
};

}  // namespace mj
