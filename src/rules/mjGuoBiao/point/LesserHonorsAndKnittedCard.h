#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Lesser honours and knitted tiles.
class LesserHonorsAndKnittedCard : public GuoBiaoPointDataBase {
 public:
  LesserHonorsAndKnittedCard();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
