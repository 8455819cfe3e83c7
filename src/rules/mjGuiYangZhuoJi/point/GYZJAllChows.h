#pragma once
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiPointDataBase.h"

namespace mj {

// The plain win: every winning hand has it.
class GYZJAllChows : public GuiYangZhuoJiPointDataBase {
 public:
  GYZJAllChows();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
