#pragma once
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiPointDataBase.h"

namespace mj {

// A hand of one suit.
class GYZJFullFlush : public GuiYangZhuoJiPointDataBase {
 public:
  GYZJFullFlush();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
