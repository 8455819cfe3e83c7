/*
 * Declares the seven-pairs hand pattern, tested against one decomposition at a time.
 */
#pragma once
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiPointDataBase.h"

namespace mj {

// Seven pairs.
class GYZJSevenPairs : public GuiYangZhuoJiPointDataBase {
 public:
  GYZJSevenPairs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
