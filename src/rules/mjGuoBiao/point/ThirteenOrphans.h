#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Thirteen orphans.
class ThirteenOrphans : public GuoBiaoPointDataBase {
 public:
  ThirteenOrphans();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
