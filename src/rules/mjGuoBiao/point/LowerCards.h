#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Every group within 1-3.
class LowerCards : public GuoBiaoPointDataBase {
 public:
  LowerCards();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
