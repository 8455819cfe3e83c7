#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Not scored at these tables.
class PrevalentWind : public GuoBiaoPointDataBase {
 public:
  PrevalentWind();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
