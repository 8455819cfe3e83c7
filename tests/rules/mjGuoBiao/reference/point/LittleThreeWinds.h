#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Two wind kes and a wind pair.
class LittleThreeWinds : public GuoBiaoPointDataBase {
 public:
  LittleThreeWinds();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
