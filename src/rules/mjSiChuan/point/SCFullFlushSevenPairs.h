#pragma once
#include "rules/mjSiChuan/SiChuanPointDataBase.h"

namespace mj {

// Seven pairs of one suit.
class SCFullFlushSevenPairs : public SiChuanPointDataBase {
 public:
  SCFullFlushSevenPairs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
