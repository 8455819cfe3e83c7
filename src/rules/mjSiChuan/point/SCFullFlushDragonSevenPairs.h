#pragma once
#include "rules/mjSiChuan/SiChuanPointDataBase.h"

namespace mj {

// Seven pairs of one suit holding a quad.
class SCFullFlushDragonSevenPairs : public SiChuanPointDataBase {
 public:
  SCFullFlushDragonSevenPairs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
