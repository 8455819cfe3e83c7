#pragma once
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiPointDataBase.h"

namespace mj {

// A hand of one suit.
class GYZJFullFlush : public GuiYangZhuoJiPointDataBase {
 public:
  GYZJFullFlush();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
