#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Won on the middle tile of a concealed chow, with no chow holding it at an end.
class ClosedWait : public GuoBiaoPointDataBase {
 public:
  ClosedWait();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
