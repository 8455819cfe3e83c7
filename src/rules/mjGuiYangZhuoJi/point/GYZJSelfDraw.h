#pragma once
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiPointDataBase.h"

namespace mj {

// The winner drew the winning tile himself.
class GYZJSelfDraw : public GuiYangZhuoJiPointDataBase {
 public:
  GYZJSelfDraw();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
