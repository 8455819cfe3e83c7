#pragma once
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointDataBase.h"

namespace mj {

// Two concealed kongs.
class TwoAnGangs : public GuoBiaoPointDataBase {
 public:
  TwoAnGangs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
