#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Every group within 7-9.
class UpperCards : public GuoBiaoPointDataBase {
 public:
  UpperCards();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
