#pragma once
#include <memory>
#include <string>

#include "ui/uikit/TableViewCellBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/rank/RankRowParts.h"

namespace mj {

class RankTableCell;

// What a row tells its list.
struct RankTableCellTarget : public virtual ViewTarget {
  virtual void rankTableCellClickedCell(RankTableCell& cell, VKButton& button) = 0;
  virtual void rankTableCellClickedAward(RankTableCell& cell, VKButton& button) = 0;
};

// One row of a leaderboard list: the pieces of a row on the row frame, a see-through button over the
// whole row (a drag on it scrolls the list) and, outside the row's root, the tip line that the extra
// rows show. Each derived row fills it in its own resetData.
class RankTableCell : public TableViewCellBase {
 public:
  static constexpr float kHeight = 88;
  static constexpr float kUpperY = 60;
  static constexpr float kLowerY = 30;

  // {size}.
  explicit RankTableCell(const pf::Table& params = pf::Table::object());
  virtual void initLayout();

  void cellOnClicked(VKButton& button);
  void awardOnClicked(VKButton& button);

  const pf::NodePtr& getRootNode() const { return root_; }
  const RankRowParts& getParts() const { return parts_; }
  const pf::LabelPtr& getTipsLabel() const { return tips_; }
  const VKButtonPtr& getPressButton() const { return press_; }
  const pf::Size& getCellSize() const { return size_; }
  const std::string& getValueFormat() const { return valueFormat_; }
  void setValueFormat(std::string format) { valueFormat_ = std::move(format); }

 protected:
  virtual RichLabelPtr newRankLabel();
  virtual RankHeadNodePtr newHeadNode();
  virtual pf::LabelPtr newNicknameLabel();
  virtual pf::SpritePtr newSexIcon();
  virtual pf::LabelPtr newLevelPreLabel();
  virtual pf::LabelPtr newLevelLabel();
  virtual pf::LabelPtr newLocalLabel();
  virtual pf::NodePtr newValueNode();
  virtual RankAwardNodePtr newAwardNode();
  virtual pf::LabelPtr newTipsLabel();
  // The extra rows: only the tip, in the middle (loading) or a third of a row under the bottom (end).
  void showTips(const std::string& text, bool underTheRow);
  void showContent();

  RankRowParts parts_;

 private:
  pf::Size size_;
  pf::NodePtr root_;
  VKButtonPtr press_;
  pf::LabelPtr tips_;
  std::string valueFormat_;
};

}  // namespace mj
