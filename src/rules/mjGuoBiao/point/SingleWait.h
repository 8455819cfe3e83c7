#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Won on the pair's tile, held in no other group.
class SingleWait : public GuoBiaoPointDataBase {
 public:
  SingleWait();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
