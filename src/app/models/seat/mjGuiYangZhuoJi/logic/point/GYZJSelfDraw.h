#pragma once
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiPointDataBase.h"

namespace mj {

// The winner drew the winning tile himself.
class GYZJSelfDraw : public GuiYangZhuoJiPointDataBase {
 public:
  GYZJSelfDraw();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
