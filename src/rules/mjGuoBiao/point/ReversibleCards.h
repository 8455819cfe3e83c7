#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Every tile looks the same upside down.
class ReversibleCards : public GuoBiaoPointDataBase {
 public:
  ReversibleCards();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
