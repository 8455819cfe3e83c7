#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Exactly three concealed kes.
class ThreeAnKes : public GuoBiaoPointDataBase {
 public:
  ThreeAnKes();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
