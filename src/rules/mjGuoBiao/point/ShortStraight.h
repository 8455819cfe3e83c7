#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Two chows of one suit, six numbers in a row.
class ShortStraight : public GuoBiaoPointDataBase {
 public:
  ShortStraight();
  bool matches(const GuoBiaoHandFacts& facts) const override;
  int getMatchCount(const GuoBiaoHandFacts& facts, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj
