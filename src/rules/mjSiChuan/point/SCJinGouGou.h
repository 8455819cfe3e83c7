#pragma once
#include "rules/mjSiChuan/SiChuanPointDataBase.h"

namespace mj {

// One concealed group left.
class SCJinGouGou : public SiChuanPointDataBase {
 public:
  SCJinGouGou();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
