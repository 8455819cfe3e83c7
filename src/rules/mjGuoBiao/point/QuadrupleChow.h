#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Four equal chows of one suit.
class QuadrupleChow : public GuoBiaoPointDataBase {
 public:
  QuadrupleChow();
  bool matches(const GuoBiaoHandFacts& facts) const override;
  int getMatchCount(const GuoBiaoHandFacts& facts, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj
