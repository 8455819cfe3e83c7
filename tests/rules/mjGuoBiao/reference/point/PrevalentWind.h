#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Not scored at these tables.
class PrevalentWind : public GuoBiaoPointDataBase {
 public:
  PrevalentWind();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
