#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Exactly two concealed kes.
class TwoAnKes : public GuoBiaoPointDataBase {
 public:
  TwoAnKes();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
