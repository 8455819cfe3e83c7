#pragma once
#include <memory>

#include "table/seat/SeatLocalSettlePlayerData.h"
#include "ui/uikit/NodeBase.h"

namespace mj {

// The rule variant's part of a settlement card, placed over the card's variant panel. The base
// shows nothing; each variant's subclass fills the two sub-panels in `initLayout`.
class SettleCellGameUINode : public NodeBase {
 public:
  struct Params {
    SeatLocalSettlePlayerDataPtr data;
    pf::NodePtr specialPanel;
    pf::NodePtr winActionPanel;
  };

  template <class Self = SettleCellGameUINode>
  static std::shared_ptr<Self> create(const Params& params) {
    auto node = std::make_shared<Self>();
    node->initLayout(params);
    return node;
  }
  virtual void initLayout(const Params& params) { (void)params; }
};

}  // namespace mj
