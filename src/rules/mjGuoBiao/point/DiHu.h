#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// A seat's self-drawn win before its first discard, no meld at the table.
class DiHu : public GuoBiaoPointDataBase {
 public:
  DiHu();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
