#pragma once
#include <memory>
#include <optional>

#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "services/models/rankmatch/RankmatchRoundData.h"
#include "ui/uikit/GridButtonCell.h"

namespace mj {

class RankmatchRoundCell;
using RankmatchRoundCellPtr = std::shared_ptr<RankmatchRoundCell>;

// One round tab of the strip: its title, the join arrow to the round before, the prize mark, and the
// colours of its state (later red, the next or running one green, ended orange). Touches also reach
// the strip, so a drag that starts on a tab scrolls it.
class RankmatchRoundCell : public GridButtonCell {
 public:
  static constexpr float kWidth = 198;
  static constexpr float kHeight = 80;

  static RankmatchRoundCellPtr create();
  explicit RankmatchRoundCell(const pf::Table& params = pf::Table{{"isSwallowTouches", false}});

  virtual void initLayout();
  void resetData(const RankmatchRoundDataPtr& round, int index, bool isNext);
  virtual void setStatus(int status, bool isNext);

  const RankmatchRoundDataPtr& getData() const { return data_; }
  const pf::LabelPtr& getTitleLabel() const { return title_; }
  const pf::SpritePtr& getArrow() const { return arrow_; }
  const pf::NodePtr& getAwardMark() const { return awardMark_; }
  const pf::SpritePtr& getNormalFace() const { return normal_; }
  const pf::SpritePtr& getSelectedFace() const { return selected_; }

 protected:
  void addAwardMark();

  RankmatchRoundDataPtr data_;
  pf::LabelPtr title_;
  pf::SpritePtr arrow_;
  pf::NodePtr awardMark_;
  pf::SpritePtr normal_;
  pf::SpritePtr on_;
  pf::SpritePtr selected_;
  std::optional<int> status_;
  std::optional<bool> isNext_;
};

}  // namespace mj
