#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Five groups, each holding a suited 5.
class AllFives : public GuoBiaoPointDataBase {
 public:
  AllFives();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
