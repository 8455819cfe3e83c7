#pragma once
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiPointDataBase.h"

namespace mj {

// Heavenly ready: a win of a seat that declared ready or won at its opening.
class GYZJTianTingHuPai : public GuiYangZhuoJiPointDataBase {
 public:
  GYZJTianTingHuPai();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
