#pragma once
#include "rules/mjSiChuan/SiChuanPointDataBase.h"

namespace mj {

// Won on the replacement draw after a kong; added by the scorer, never matched.
class SCGangWin : public SiChuanPointDataBase {
 public:
  SCGangWin();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
