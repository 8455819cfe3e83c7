#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Four kongs of any kinds.
class FourGangs : public GuoBiaoPointDataBase {
 public:
  FourGangs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
