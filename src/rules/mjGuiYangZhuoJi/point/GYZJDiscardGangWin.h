#pragma once
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiPointDataBase.h"

namespace mj {

// The winner won on a discard made right after a kong.
class GYZJDiscardGangWin : public GuiYangZhuoJiPointDataBase {
 public:
  GYZJDiscardGangWin();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
