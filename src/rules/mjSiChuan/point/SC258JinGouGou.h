#pragma once
#include "rules/mjSiChuan/SiChuanPointDataBase.h"

namespace mj {

// One concealed group left, all pungs, every group of 2, 5 or 8.
class SC258JinGouGou : public SiChuanPointDataBase {
 public:
  SC258JinGouGou();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
