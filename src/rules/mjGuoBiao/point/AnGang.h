#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// One concealed kong.
class AnGang : public GuoBiaoPointDataBase {
 public:
  AnGang();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
