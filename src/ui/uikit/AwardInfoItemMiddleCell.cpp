/*
 * Differs from AwardLineBase only by the measures it hands over; the base builds the line.
 */
#include "ui/uikit/AwardInfoItemMiddleCell.h"

namespace mj {

const AwardLineBase::Measures AwardInfoItemMiddleCell::kMeasures = {94, {15, 15}, 26, {32, 15}, 4};

AwardInfoItemMiddleCell::AwardInfoItemMiddleCell(const std::optional<pf::Color3B>& countColor) : AwardLineBase(kMeasures, countColor) {}

}  // namespace mj
