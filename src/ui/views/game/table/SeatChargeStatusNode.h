#pragma once
#include <memory>

#include "ui/views/game/table/SeatLackingNode.h"

namespace mj {

// "充值中" with three running dots, shown at a seat that must top up before the round goes on.
// It shows and hides exactly as the void-suit choosing mark.
class SeatChargeStatusNode : public SeatLackingNode {
 public:
  static constexpr const char* kWordFrame = "#table_word_czz.png";

  static std::shared_ptr<SeatChargeStatusNode> create();
  SeatChargeStatusNode();
};

}  // namespace mj
