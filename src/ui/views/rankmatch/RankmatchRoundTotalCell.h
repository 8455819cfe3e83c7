#pragma once
#include <memory>

#include "ui/views/rankmatch/RankmatchRoundCell.h"

namespace mj {

// The total board's tab, fixed at the strip's right end: its own faces and title picture, the prize
// mark, no arrow; its look does not follow the state. It keeps its touches.
class RankmatchRoundTotalCell : public RankmatchRoundCell {
 public:
  static constexpr float kWidth = 166;
  static constexpr float kHeight = 68;

  static std::shared_ptr<RankmatchRoundTotalCell> create();
  RankmatchRoundTotalCell();

  void initLayout() override;
  void setStatus(int status, bool isNext) override { (void)status, (void)isNext; }
};

}  // namespace mj
