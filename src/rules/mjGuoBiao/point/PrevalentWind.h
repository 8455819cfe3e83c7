#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Not scored at these tables.
class PrevalentWind : public GuoBiaoPointDataBase {
 public:
  PrevalentWind();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
