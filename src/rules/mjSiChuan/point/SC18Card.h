#pragma once
#include "rules/mjSiChuan/SiChuanPointDataBase.h"

namespace mj {

// Four kong melds.
class SC18Card : public SiChuanPointDataBase {
 public:
  SC18Card();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
