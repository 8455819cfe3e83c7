/*
 * Builds a row of lines where widths 60 and 50 start at x 0 and 61.
 */
#include "ui/uikit/AwardInfoNode.h"

#include "ui/uikit/AwardInfoItemCell.h"

namespace mj {

void AwardInfoNode::reloadListView() {
  layoutRow([](const pf::Color3B& colour) { return std::make_shared<AwardInfoItemCell>(colour); },
            [](float width) { return width + 1; });
}

}  // namespace mj
