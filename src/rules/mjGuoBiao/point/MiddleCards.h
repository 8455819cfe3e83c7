#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Every group within 4-6.
class MiddleCards : public GuoBiaoPointDataBase {
 public:
  MiddleCards();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
