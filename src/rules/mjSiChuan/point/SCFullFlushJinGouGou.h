#pragma once
#include "rules/mjSiChuan/SiChuanPointDataBase.h"

namespace mj {

// One concealed group left, all in one suit.
class SCFullFlushJinGouGou : public SiChuanPointDataBase {
 public:
  SCFullFlushJinGouGou();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
