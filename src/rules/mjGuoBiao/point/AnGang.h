#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// One concealed kong.
class AnGang : public GuoBiaoPointDataBase {
 public:
  AnGang();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
