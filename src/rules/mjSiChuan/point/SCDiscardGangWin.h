#pragma once
#include "rules/mjSiChuan/SiChuanPointDataBase.h"

namespace mj {

// Won on the discard made right after a kong; added by the scorer, never matched.
class SCDiscardGangWin : public SiChuanPointDataBase {
 public:
  SCDiscardGangWin();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
