#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// No claimed meld and a self-drawn win.
class FullyConcealed : public GuoBiaoPointDataBase {
 public:
  FullyConcealed();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
