#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// No claimed meld and a self-drawn win.
class FullyConcealed : public GuoBiaoPointDataBase {
 public:
  FullyConcealed();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
