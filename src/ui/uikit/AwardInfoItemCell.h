#pragma once
#include <optional>

#include "ui/uikit/AwardLineBase.h"

namespace mj {

// The line of AwardInfoNode and NewAwardInfoNode: 24-point digits; 112 points wide until data is set.
class AwardInfoItemCell : public AwardLineBase {
 public:
  static const Measures kMeasures;

  // The amount's colour is white when absent.
  explicit AwardInfoItemCell(const std::optional<pf::Color3B>& countColor = std::nullopt);
};

}  // namespace mj
