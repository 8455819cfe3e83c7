#pragma once
#include "app/models/seat/mjSiChuan/logic/SiChuanPointDataBase.h"

namespace mj {

// Self-drawn; added by the scorer, never matched.
class SCSelfDraw : public SiChuanPointDataBase {
 public:
  SCSelfDraw();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
