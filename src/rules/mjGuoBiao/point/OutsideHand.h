#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Every group holds a terminal or an honour.
class OutsideHand : public GuoBiaoPointDataBase {
 public:
  OutsideHand();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
