#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Win on another seat's tile with the wall empty.
class LastCardClaim : public GuoBiaoPointDataBase {
 public:
  LastCardClaim();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
