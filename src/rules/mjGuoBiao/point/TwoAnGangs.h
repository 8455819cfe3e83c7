#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Two concealed kongs.
class TwoAnGangs : public GuoBiaoPointDataBase {
 public:
  TwoAnGangs();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
