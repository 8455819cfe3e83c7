#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Four copies of a tile outside kongs; the scoring counts these itself.
class CardHog : public GuoBiaoPointDataBase {
 public:
  CardHog();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
