#pragma once
#include "rules/mjSiChuan/SiChuanPointDataBase.h"

namespace mj {

// Every group holds a terminal.
class SCOutsideHand : public SiChuanPointDataBase {
 public:
  SCOutsideHand();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
