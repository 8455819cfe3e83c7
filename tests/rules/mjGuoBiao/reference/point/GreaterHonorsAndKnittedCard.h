#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Greater honours and knitted tiles.
class GreaterHonorsAndKnittedCard : public GuoBiaoPointDataBase {
 public:
  GreaterHonorsAndKnittedCard();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
