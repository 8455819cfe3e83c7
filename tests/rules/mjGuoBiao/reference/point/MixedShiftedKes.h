#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Kes in the three suits rising by one.
class MixedShiftedKes : public GuoBiaoPointDataBase {
 public:
  MixedShiftedKes();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
