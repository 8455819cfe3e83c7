#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Greater honours and knitted tiles.
class GreaterHonorsAndKnittedCard : public GuoBiaoPointDataBase {
 public:
  GreaterHonorsAndKnittedCard();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
