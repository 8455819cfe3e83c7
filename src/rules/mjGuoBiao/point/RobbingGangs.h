#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Win on the tile another seat adds to its pung.
class RobbingGangs : public GuoBiaoPointDataBase {
 public:
  RobbingGangs();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
