#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Lesser honours and knitted tiles.
class LesserHonorsAndKnittedCard : public GuoBiaoPointDataBase {
 public:
  LesserHonorsAndKnittedCard();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
