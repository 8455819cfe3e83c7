#pragma once
#include "app/views/game/settle/SeatEndAlertLayerBase.h"

namespace mj {

// The result banner when the own seat paid. Until its animation is drawn it shows its word and
// ends as soon as it is played.
class SeatEndLoseAlertLayer : public SeatEndAlertLayerBase {
 public:
  void initLayout() override {
    SeatEndAlertLayerBase::initLayout();
    addWord("失败");
  }
};

}  // namespace mj
