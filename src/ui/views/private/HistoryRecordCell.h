#pragma once
#include <array>
#include <memory>
#include <optional>

#include "ui/uikit/TableViewCellBase.h"
#include "ui/views/private/CardFriendHeadNode.h"
#include "ui/views/private/PrivateCellButton.h"
#include "ui/views/private/RecordAmountNode.h"
#include "platform/base/Table.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace mj {

class HistoryRecordCell;
using HistoryRecordCellPtr = std::shared_ptr<HistoryRecordCell>;

// What a record row's buttons tell its target (the record list).
class HistoryRecordCellTarget : public virtual ViewTarget {
 public:
  virtual void recordCellDidViewClicked(HistoryRecordCell& cell) = 0;
  virtual void recordCellDidShareClicked(HistoryRecordCell& cell) = 0;
};

// One past private game: the result image (a win when the player's own total is above 0) over
// the room, round count and date; the four places with head, name, won rounds and total; the view
// button and, with sharing on, the share button under it.
class HistoryRecordCell : public TableViewCellBase {
 public:
  static constexpr float kWidth = 960;
  static constexpr float kHeight = 140;
  static constexpr float kFirstColumn = 170;
  static constexpr float kPlaceColumn = 150;
  static constexpr const char* kWinImage = "#private_record_win.png";
  static constexpr const char* kLoseImage = "#private_record_lose.png";

  explicit HistoryRecordCell(bool hasShare);

  void resetData(const pf::Table& game);
  const pf::Table& getDataSource() const { return game_; }
  bool getIsWin() const { return isWin_; }

  const pf::SpritePtr& getResultImage() const { return resultImage_; }
  const pf::LabelPtr& getRoomLabel() const { return roomLabel_; }
  const pf::LabelPtr& getRoundNumLabel() const { return roundNumLabel_; }
  const pf::LabelPtr& getDateLabel() const { return dateLabel_; }
  const CardFriendHeadNodePtr& getHead(std::size_t place) const { return places_.at(place).head; }
  const pf::LabelPtr& getNameLabel(std::size_t place) const { return places_.at(place).name; }
  const pf::LabelPtr& getWinLabel(std::size_t place) const { return places_.at(place).wins; }
  const pf::NodePtr& getTotalNode(std::size_t place) const { return places_.at(place).totalRow; }
  const pf::LabelPtr& getTotalTitle(std::size_t place) const { return places_.at(place).totalTitle; }
  const RecordAmountNodePtr& getTotal(std::size_t place) const { return places_.at(place).total; }
  const PrivateCellButtonPtr& getViewButton() const { return viewButton_; }
  const PrivateCellButtonPtr& getShareButton() const { return shareButton_; }

 private:
  struct PlaceViews {
    CardFriendHeadNodePtr head;
    pf::LabelPtr name, wins, totalTitle;
    pf::NodePtr totalRow;  // "统计: " and the amount
    RecordAmountNodePtr total;
  };
  void buildSummary();
  void buildPlace(std::size_t place);
  void buildButtons(bool hasShare);
  void resetPlace(std::size_t place, const pf::Table& player, std::optional<long long> total, int wonRounds);

  pf::Table game_;
  bool isWin_ = false;
  pf::SpritePtr resultImage_;
  pf::LabelPtr roomLabel_, roundNumLabel_, roundNumValue_, dateLabel_;
  std::array<PlaceViews, 4> places_;
  PrivateCellButtonPtr viewButton_;
  PrivateCellButtonPtr shareButton_;
};

}  // namespace mj
