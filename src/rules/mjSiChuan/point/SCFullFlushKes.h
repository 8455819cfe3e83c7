#pragma once
#include "rules/mjSiChuan/SiChuanPointDataBase.h"

namespace mj {

// All pungs in one suit.
class SCFullFlushKes : public SiChuanPointDataBase {
 public:
  SCFullFlushKes();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
