#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Two kongs claimed or promoted.
class TwoMingGangs : public GuoBiaoPointDataBase {
 public:
  TwoMingGangs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
