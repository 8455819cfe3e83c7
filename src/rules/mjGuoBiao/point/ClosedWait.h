#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Won on the middle tile of a concealed chow, with no chow holding it at an end.
class ClosedWait : public GuoBiaoPointDataBase {
 public:
  ClosedWait();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
