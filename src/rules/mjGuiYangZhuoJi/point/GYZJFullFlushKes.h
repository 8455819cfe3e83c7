#pragma once
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiPointDataBase.h"

namespace mj {

// Four pungs or kongs and a pair, all of one suit.
class GYZJFullFlushKes : public GuiYangZhuoJiPointDataBase {
 public:
  GYZJFullFlushKes();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
