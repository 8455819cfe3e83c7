#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Three wind kes and a wind pair.
class LittleFourWinds : public GuoBiaoPointDataBase {
 public:
  LittleFourWinds();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
