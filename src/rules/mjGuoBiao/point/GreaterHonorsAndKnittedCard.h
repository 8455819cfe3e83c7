#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Greater honours and knitted tiles.
class GreaterHonorsAndKnittedCard : public GuoBiaoPointDataBase {
 public:
  GreaterHonorsAndKnittedCard();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
