#pragma once
#include "rules/mjSiChuan/SiChuanPointDataBase.h"

namespace mj {

// Self-drawn; added by the scorer, never matched.
class SCSelfDraw : public SiChuanPointDataBase {
 public:
  SCSelfDraw();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
