#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// One concealed kong.
class AnGang : public GuoBiaoPointDataBase {
 public:
  AnGang();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
