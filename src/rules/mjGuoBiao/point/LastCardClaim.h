#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Win on another seat's tile with the wall empty.
class LastCardClaim : public GuoBiaoPointDataBase {
 public:
  LastCardClaim();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
