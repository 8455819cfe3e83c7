#pragma once
#include "rules/mjSiChuan/SiChuanPointDataBase.h"

namespace mj {

// The heavenly win: the win came on the round's opening action.
class SCTianHu : public SiChuanPointDataBase {
 public:
  SCTianHu();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
