#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Four kes of terminals and a terminal pair.
class AllTerminals : public GuoBiaoPointDataBase {
 public:
  AllTerminals();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
