#pragma once
#include "app/models/seat/mjSiChuan/logic/SiChuanPointDataBase.h"

namespace mj {

// Robbed an added kong; added by the scorer, never matched.
class SCQiangGangWin : public SiChuanPointDataBase {
 public:
  SCQiangGangWin();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
