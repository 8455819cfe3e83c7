#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Five groups, each holding a suited 5.
class AllFives : public GuoBiaoPointDataBase {
 public:
  AllFives();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
