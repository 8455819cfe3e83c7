#pragma once
#include <memory>
#include <optional>

#include "services/models/rankarena/RankarenaSeasonData.h"
#include "ui/views/rank/RankStripCell.h"

namespace mj {

class RankarenaSeasonCell;
using RankarenaSeasonCellPtr = std::shared_ptr<RankarenaSeasonCell>;

// One season tab of the arena page's strip: its name, the arrow to the season before, the prize mark,
// and the colours of its state (later red, running green, ended blue). Touches reach the strip too.
class RankarenaSeasonCell : public RankStripCell {
 public:
  static RankarenaSeasonCellPtr create();

  void resetData(const RankarenaSeasonDataPtr& season, int position);
  const RankarenaSeasonDataPtr& getData() const { return data_; }

 private:
  void initLayout();
  void applyStatus(int status);

  RankarenaSeasonDataPtr data_;
  std::optional<int> status_;
};

}  // namespace mj
