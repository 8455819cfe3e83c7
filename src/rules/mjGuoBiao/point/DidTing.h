#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// The winner had declared ready.
class DidTing : public GuoBiaoPointDataBase {
 public:
  DidTing();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
