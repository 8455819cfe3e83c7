#pragma once
#include "app/views/game/settle/SeatEndAlertLayerBase.h"

namespace mj {

// The result banner when nobody won, or the own seat neither won nor paid. Until its animation is drawn it shows its word and
// ends as soon as it is played.
class SeatEndTieAlertLayer : public SeatEndAlertLayerBase {
 public:
  void initLayout() override {
    SeatEndAlertLayerBase::initLayout();
    addWord("平局");
  }
};

}  // namespace mj
