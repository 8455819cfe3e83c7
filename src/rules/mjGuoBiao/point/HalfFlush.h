#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// One suit and honours, both present.
class HalfFlush : public GuoBiaoPointDataBase {
 public:
  HalfFlush();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
