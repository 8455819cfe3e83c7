#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Every group within 1-4.
class LowerFour : public GuoBiaoPointDataBase {
 public:
  LowerFour();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
