#pragma once
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiPointDataBase.h"

namespace mj {

// The plain win: every winning hand has it.
class GYZJAllChows : public GuiYangZhuoJiPointDataBase {
 public:
  GYZJAllChows();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
