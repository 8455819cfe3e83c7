#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Four kongs of any kinds.
class FourGangs : public GuoBiaoPointDataBase {
 public:
  FourGangs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
