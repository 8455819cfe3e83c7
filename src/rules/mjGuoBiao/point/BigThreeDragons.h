#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Three dragon kes.
class BigThreeDragons : public GuoBiaoPointDataBase {
 public:
  BigThreeDragons();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
