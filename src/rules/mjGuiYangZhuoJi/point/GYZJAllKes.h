#pragma once
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiPointDataBase.h"

namespace mj {

// Four pungs or kongs and a pair.
class GYZJAllKes : public GuiYangZhuoJiPointDataBase {
 public:
  GYZJAllKes();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
