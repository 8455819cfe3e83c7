#pragma once
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiPointDataBase.h"

namespace mj {

// Seven pairs with a tile held four times.
class GYZJDragonSevenPairs : public GuiYangZhuoJiPointDataBase {
 public:
  GYZJDragonSevenPairs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
