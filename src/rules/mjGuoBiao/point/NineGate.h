#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// 1112345678999 of one suit concealed, won with any tile of that suit.
class NineGate : public GuoBiaoPointDataBase {
 public:
  NineGate();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
