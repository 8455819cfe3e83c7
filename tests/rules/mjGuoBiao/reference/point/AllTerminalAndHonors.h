#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Four kes and a pair of terminals and honours, both present.
class AllTerminalAndHonors : public GuoBiaoPointDataBase {
 public:
  AllTerminalAndHonors();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
