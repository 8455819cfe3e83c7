#pragma once
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiPointDataBase.h"

namespace mj {

// One-suit seven pairs with a tile held four times.
class GYZJFullFlushDragonSevenPairs : public GuiYangZhuoJiPointDataBase {
 public:
  GYZJFullFlushDragonSevenPairs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
