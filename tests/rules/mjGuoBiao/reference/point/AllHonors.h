#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Five groups of honours only; seven pairs do not count.
class AllHonors : public GuoBiaoPointDataBase {
 public:
  AllHonors();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
