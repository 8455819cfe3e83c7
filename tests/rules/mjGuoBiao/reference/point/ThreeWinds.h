#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Exactly three wind kes.
class ThreeWinds : public GuoBiaoPointDataBase {
 public:
  ThreeWinds();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
