#pragma once
#include "rules/mjSiChuan/SiChuanPointDataBase.h"

namespace mj {

// The earthly win: a non-banker's self-draw on its first turn, before any meld.
class SCDiHu : public SiChuanPointDataBase {
 public:
  SCDiHu();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
