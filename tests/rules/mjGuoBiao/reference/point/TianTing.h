#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Ready declared with the first discard of the first go-around.
class TianTing : public GuoBiaoPointDataBase {
 public:
  TianTing();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
