#pragma once
#include "rules/mjSiChuan/SiChuanPointDataBase.h"

namespace mj {

// All pungs, every group of 2, 5 or 8.
class SC258Kes : public SiChuanPointDataBase {
 public:
  SC258Kes();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
