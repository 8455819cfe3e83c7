#pragma once
#include <memory>
#include <optional>

#include "services/models/rankmatch/RankmatchRoundData.h"
#include "ui/views/rank/RankStripCell.h"

namespace mj {

class RankmatchRoundCell;
using RankmatchRoundCellPtr = std::shared_ptr<RankmatchRoundCell>;

// One round tab of the strip: its title, the join arrow to the round before, the prize mark, and the
// colours of its state (later red, the next or running one green, ended orange). Touches also reach
// the strip, so a drag that starts on a tab scrolls it.
class RankmatchRoundCell : public RankStripCell {
 public:
  static RankmatchRoundCellPtr create();
  using RankStripCell::RankStripCell;

  virtual void initLayout();
  void resetData(const RankmatchRoundDataPtr& round, int index, bool isNext);
  virtual void setStatus(int status, bool isNext);

  const RankmatchRoundDataPtr& getData() const { return data_; }

 private:
  RankmatchRoundDataPtr data_;
  std::optional<int> status_;
  std::optional<bool> isNext_;
};

}  // namespace mj
