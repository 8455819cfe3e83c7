/*
 * Passes its own measures to AwardLineBase, which does all the building and layout.
 */
#include "ui/uikit/AwardInfoItemCell.h"

namespace mj {

const AwardLineBase::Measures AwardInfoItemCell::kMeasures = {112, {18, 13}, 24, {36, 13}, 8};

AwardInfoItemCell::AwardInfoItemCell(const std::optional<pf::Color3B>& countColor) : AwardLineBase(kMeasures, countColor) {}

}  // namespace mj
