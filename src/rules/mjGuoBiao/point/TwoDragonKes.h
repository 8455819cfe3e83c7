#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Exactly two dragon kes.
class TwoDragonKes : public GuoBiaoPointDataBase {
 public:
  TwoDragonKes();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
