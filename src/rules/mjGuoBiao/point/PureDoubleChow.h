#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Two equal chows of one suit.
class PureDoubleChow : public GuoBiaoPointDataBase {
 public:
  PureDoubleChow();
  bool matches(const GuoBiaoHandFacts& facts) const override;
  int getMatchCount(const GuoBiaoHandFacts& facts, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj
