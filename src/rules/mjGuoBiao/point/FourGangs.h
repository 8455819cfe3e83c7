#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Four kongs of any kinds.
class FourGangs : public GuoBiaoPointDataBase {
 public:
  FourGangs();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
