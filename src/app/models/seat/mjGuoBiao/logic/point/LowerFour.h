#pragma once
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointDataBase.h"

namespace mj {

// Every group within 1-4.
class LowerFour : public GuoBiaoPointDataBase {
 public:
  LowerFour();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
