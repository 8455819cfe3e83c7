#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Five groups, each holding a suited 5.
class AllFives : public GuoBiaoPointDataBase {
 public:
  AllFives();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
