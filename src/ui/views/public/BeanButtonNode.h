#pragma once
#include "services/configs/ImageResConfig.h"
#include "ui/views/public/GoldButtonNode.h"

namespace mj {

// The single-play bean balance; it keeps the gold sparkle, which the bars do not start.
class BeanButtonNode : public GoldButtonNode {
 public:
  BeanButtonNode() : GoldButtonNode(Look{ImageResConfig::ICON_MIDDLE_JINDOU_PNG, 1}) {}
};

}  // namespace mj
