#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// No claimed meld and a self-drawn win.
class FullyConcealed : public GuoBiaoPointDataBase {
 public:
  FullyConcealed();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
