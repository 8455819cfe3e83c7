#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// One group each of characters, bamboo, dots, winds and dragons.
class AllTypes : public GuoBiaoPointDataBase {
 public:
  AllTypes();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
