#pragma once
#include "rules/mjSiChuan/SiChuanPointDataBase.h"

namespace mj {

// Seven pairs holding a quad.
class SCDragonSevenPairs : public SiChuanPointDataBase {
 public:
  SCDragonSevenPairs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
