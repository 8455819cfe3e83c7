#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Four kes and a pair of terminals and honours, both present; seven pairs never hold it, as the
// strict published rules have it.
class AllTerminalAndHonors : public GuoBiaoPointDataBase {
 public:
  AllTerminalAndHonors();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
