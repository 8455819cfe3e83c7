#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Seven pairs of the seven honours, east to white.
class SpecialSevenPairs : public GuoBiaoPointDataBase {
 public:
  SpecialSevenPairs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
