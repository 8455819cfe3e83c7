#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// A pair of a suited 2, 5 or 8.
class Jiang258 : public GuoBiaoPointDataBase {
 public:
  Jiang258();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
