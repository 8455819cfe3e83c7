#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Equal chows in two suits.
class MixedDoubleChow : public GuoBiaoPointDataBase {
 public:
  MixedDoubleChow();
  bool matches(const GuoBiaoHandFacts& facts) const override;
  int getMatchCount(const GuoBiaoHandFacts& facts, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj
