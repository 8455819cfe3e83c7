#pragma once
#include <memory>
#include <optional>

#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "services/models/rankarena/RankarenaSeasonData.h"
#include "ui/uikit/GridButtonCell.h"

namespace mj {

class RankarenaSeasonCell;
using RankarenaSeasonCellPtr = std::shared_ptr<RankarenaSeasonCell>;

// One season tab of the arena page's strip: its name, the arrow to the season before, the prize mark,
// and the colours of its state (later red, running green, ended blue). Touches reach the strip too.
class RankarenaSeasonCell : public GridButtonCell {
 public:
  static constexpr float kWidth = 198;
  static constexpr float kHeight = 80;

  static RankarenaSeasonCellPtr create();
  RankarenaSeasonCell();

  void resetData(const RankarenaSeasonDataPtr& season, int position);
  const RankarenaSeasonDataPtr& getData() const { return data_; }
  const pf::SpritePtr& getNormalFace() const { return normal_; }
  const pf::SpritePtr& getArrow() const { return arrow_; }
  const pf::NodePtr& getAwardMark() const { return awardMark_; }

 private:
  void initLayout();
  void applyStatus(int status);

  RankarenaSeasonDataPtr data_;
  pf::LabelPtr title_;
  pf::SpritePtr normal_, on_, selected_, arrow_;
  pf::NodePtr awardMark_;
  std::optional<int> status_;
};

}  // namespace mj
