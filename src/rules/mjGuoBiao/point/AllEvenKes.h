#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Four kes and a pair of even suited tiles.
class AllEvenKes : public GuoBiaoPointDataBase {
 public:
  AllEvenKes();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
