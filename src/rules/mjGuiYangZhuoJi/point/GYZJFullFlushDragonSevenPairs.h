#pragma once
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiPointDataBase.h"

namespace mj {

// One-suit seven pairs with a tile held four times.
class GYZJFullFlushDragonSevenPairs : public GuiYangZhuoJiPointDataBase {
 public:
  GYZJFullFlushDragonSevenPairs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
