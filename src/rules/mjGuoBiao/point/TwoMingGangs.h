#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Two kongs claimed or promoted.
class TwoMingGangs : public GuoBiaoPointDataBase {
 public:
  TwoMingGangs();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
