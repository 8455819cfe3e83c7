/*
 * Builds a row of lines where widths 80, 120 and 60 start at x 0, 94 and 214.
 */
#include "ui/uikit/AwardInfoMiddleNode.h"

#include <algorithm>

#include "ui/uikit/AwardInfoItemMiddleCell.h"

namespace mj {

void AwardInfoMiddleNode::reloadListView() {
  layoutRow([](const pf::Color3B& colour) { return std::make_shared<AwardInfoItemMiddleCell>(colour); },
            [](float width) { return std::max(kSlotWidth, width); });
}

}  // namespace mj
