#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Two dragon kes and a dragon pair.
class LittleThreeDragons : public GuoBiaoPointDataBase {
 public:
  LittleThreeDragons();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
