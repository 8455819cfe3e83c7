#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// One kong claimed or promoted.
class MingGang : public GuoBiaoPointDataBase {
 public:
  MingGang();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
