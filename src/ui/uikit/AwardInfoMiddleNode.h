#pragma once
#include "ui/uikit/AwardListBase.h"

namespace mj {

// An award as a row of the larger lines; a short line still takes a 94-point slot.
class AwardInfoMiddleNode : public AwardListBase {
 public:
  static constexpr float kSlotWidth = 94;

  void reloadListView() override;
};

}  // namespace mj
