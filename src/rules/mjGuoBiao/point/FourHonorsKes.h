#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Four kes of honours, winds and dragons in any mix.
class FourHonorsKes : public GuoBiaoPointDataBase {
 public:
  FourHonorsKes();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
