#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Not scored at these tables.
class SeatWind : public GuoBiaoPointDataBase {
 public:
  SeatWind();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
