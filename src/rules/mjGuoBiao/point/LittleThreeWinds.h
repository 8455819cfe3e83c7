#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Two wind kes and a wind pair.
class LittleThreeWinds : public GuoBiaoPointDataBase {
 public:
  LittleThreeWinds();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
