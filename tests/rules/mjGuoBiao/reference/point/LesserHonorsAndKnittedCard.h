#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Lesser honours and knitted tiles.
class LesserHonorsAndKnittedCard : public GuoBiaoPointDataBase {
 public:
  LesserHonorsAndKnittedCard();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
