#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Four kes of terminals and a terminal pair; seven pairs of terminals never hold it, as the strict
// published rules have it.
class AllTerminals : public GuoBiaoPointDataBase {
 public:
  AllTerminals();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
