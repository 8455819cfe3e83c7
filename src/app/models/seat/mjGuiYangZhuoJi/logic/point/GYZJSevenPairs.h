/*
 * Declares the seven pairs pattern, which adds its own match test to GuiYangZhuoJiPointDataBase.
 */
#pragma once
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiPointDataBase.h"

namespace mj {

// Seven pairs.
class GYZJSevenPairs : public GuiYangZhuoJiPointDataBase {
 public:
  GYZJSevenPairs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
