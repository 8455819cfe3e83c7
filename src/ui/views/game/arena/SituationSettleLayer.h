#pragma once
#include <memory>

#include "platform/base/Table.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/views/game/arena/SituationSettleTarget.h"

namespace mj {

// Interim: the standings panel's interface until its view lands.
class SituationSettleLayer : public AlertLayerBase {
 public:
  static std::shared_ptr<SituationSettleLayer> create() { return LayerBase::create<SituationSettleLayer>(); }
  void reloadView(const pf::Table& standings) {
    if (!standings.is_object() || standings.empty()) return;
    standings_ = standings;
    allDone_ = standings.value("isAllDone", false);
  }
  bool getIsAllDone() const { return allDone_; }
  pf::Table standings_;
  bool allDone_ = false;
};

}  // namespace mj
