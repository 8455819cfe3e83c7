#pragma once
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiPointDataBase.h"

namespace mj {

// Seven pairs with a tile held four times.
class GYZJDragonSevenPairs : public GuiYangZhuoJiPointDataBase {
 public:
  GYZJDragonSevenPairs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
