#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Two concealed kongs.
class TwoAnGangs : public GuoBiaoPointDataBase {
 public:
  TwoAnGangs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
