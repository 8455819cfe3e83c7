#pragma once
#include "app/views/game/settle/SeatEndAlertLayerBase.h"

namespace mj {

// The result banner when the own seat won. Until its animation is drawn it shows its word and
// ends as soon as it is played.
class SeatEndWinAlertLayer : public SeatEndAlertLayerBase {
 public:
  void initLayout() override {
    SeatEndAlertLayerBase::initLayout();
    addWord("胜利");
  }
};

}  // namespace mj
