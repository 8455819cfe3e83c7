#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// A pair of a suited 2, 5 or 8.
class Jiang258 : public GuoBiaoPointDataBase {
 public:
  Jiang258();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
