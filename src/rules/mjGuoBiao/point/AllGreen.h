#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Five groups, every tile green (2, 3, 4, 6, 8 of bamboo and the green dragon).
class AllGreen : public GuoBiaoPointDataBase {
 public:
  AllGreen();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
