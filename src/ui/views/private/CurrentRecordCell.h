#pragma once
#include <array>
#include <memory>

#include "ui/uikit/TableViewCellBase.h"
#include "ui/views/private/RecordAmountNode.h"
#include "platform/base/Table.h"
#include "platform/render/Label.h"

namespace mj {

class CurrentRecordCell;
using CurrentRecordCellPtr = std::shared_ptr<CurrentRecordCell>;

// One round of the standings: "第<n>局  <hh:mm>" in the first column, then the gold each place
// won in its column. The columns are the standings dialog's: a first column and four equal ones.
class CurrentRecordCell : public TableViewCellBase {
 public:
  static constexpr float kFirstColumn = 200;
  static constexpr float kPlaceColumn = 165;
  static constexpr float kWidth = kFirstColumn + 4 * kPlaceColumn;
  static constexpr float kHeight = 48;

  CurrentRecordCell();

  // The round's number (1 when absent), its clock time and the gold of each place it has.
  void resetData(const pf::Table& round);
  // The centre x of a place's column.
  static float placeCentre(std::size_t place) { return kFirstColumn + kPlaceColumn * (place + 0.5f); }
  // "第%s局 %s": the round number and, from its blank on, the date text of the round's time.
  static std::string roundText(const pf::Table& round);

  const pf::LabelPtr& getRoundLabel() const { return roundLabel_; }
  const RecordAmountNodePtr& getAmount(std::size_t place) const { return amounts_.at(place); }

 private:
  pf::LabelPtr roundLabel_;
  std::array<RecordAmountNodePtr, 4> amounts_;
};

}  // namespace mj
