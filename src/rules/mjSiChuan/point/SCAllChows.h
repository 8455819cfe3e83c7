#pragma once
#include "rules/mjSiChuan/SiChuanPointDataBase.h"

namespace mj {

// The plain win: every hand has it.
class SCAllChows : public SiChuanPointDataBase {
 public:
  SCAllChows();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
