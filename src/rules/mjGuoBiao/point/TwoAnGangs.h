#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Two concealed kongs.
class TwoAnGangs : public GuoBiaoPointDataBase {
 public:
  TwoAnGangs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
