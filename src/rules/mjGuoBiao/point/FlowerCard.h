#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// The national-standard tiles have no flowers.
class FlowerCard : public GuoBiaoPointDataBase {
 public:
  FlowerCard();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
