#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Suited kes of one number in the three suits.
class TripleKe : public GuoBiaoPointDataBase {
 public:
  TripleKe();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
