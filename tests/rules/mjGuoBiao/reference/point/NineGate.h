#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// 1112345678999 of one suit concealed, won with any tile of that suit.
class NineGate : public GuoBiaoPointDataBase {
 public:
  NineGate();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
