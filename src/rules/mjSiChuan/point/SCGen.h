#pragma once
#include "rules/mjSiChuan/SiChuanPointDataBase.h"

namespace mj {

// One quad not counted by the main pattern; added by the scorer, never matched.
class SCGen : public SiChuanPointDataBase {
 public:
  SCGen();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
