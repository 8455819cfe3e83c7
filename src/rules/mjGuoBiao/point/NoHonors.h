#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// No honour group.
class NoHonors : public GuoBiaoPointDataBase {
 public:
  NoHonors();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
