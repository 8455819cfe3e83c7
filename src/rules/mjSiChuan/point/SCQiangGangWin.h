#pragma once
#include "rules/mjSiChuan/SiChuanPointDataBase.h"

namespace mj {

// Robbed an added kong; added by the scorer, never matched.
class SCQiangGangWin : public SiChuanPointDataBase {
 public:
  SCQiangGangWin();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
