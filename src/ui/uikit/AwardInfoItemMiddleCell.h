#pragma once
#include <optional>

#include "ui/uikit/AwardLineBase.h"

namespace mj {

// The larger line of AwardInfoMiddleNode: 26-point digits; 94 points wide until data is set.
class AwardInfoItemMiddleCell : public AwardLineBase {
 public:
  static const Measures kMeasures;

  // The amount's colour is white when absent.
  explicit AwardInfoItemMiddleCell(const std::optional<pf::Color3B>& countColor = std::nullopt);
};

}  // namespace mj
