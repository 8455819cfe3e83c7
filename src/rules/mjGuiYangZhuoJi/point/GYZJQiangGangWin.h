#pragma once
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiPointDataBase.h"

namespace mj {

// The winner robbed another seat's added kong.
class GYZJQiangGangWin : public GuiYangZhuoJiPointDataBase {
 public:
  GYZJQiangGangWin();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
