#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Self-drawn win on the last tile of the wall.
class SelfDrawLastCard : public GuoBiaoPointDataBase {
 public:
  SelfDrawLastCard();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
