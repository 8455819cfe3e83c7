#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Ready declared with the first discard of the first go-around.
class TianTing : public GuoBiaoPointDataBase {
 public:
  TianTing();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
