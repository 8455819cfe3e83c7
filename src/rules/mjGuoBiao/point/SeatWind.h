#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Not scored at these tables.
class SeatWind : public GuoBiaoPointDataBase {
 public:
  SeatWind();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
