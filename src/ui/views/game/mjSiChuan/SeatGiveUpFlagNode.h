#pragma once
#include <memory>

#include "ui/uikit/NodeBase.h"

namespace mj {

// "认输" at a seat that confirmed its loss; shown and hidden as a whole.
class SeatGiveUpFlagNode : public NodeBase {
 public:
  static constexpr const char* kWordFrame = "#table_word_renshu.png";

  static std::shared_ptr<SeatGiveUpFlagNode> create();
  SeatGiveUpFlagNode();
  void clear() { setVisible(false); }
};

}  // namespace mj
