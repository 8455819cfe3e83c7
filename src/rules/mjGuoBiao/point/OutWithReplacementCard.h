#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Win on the replacement draw after the own kong.
class OutWithReplacementCard : public GuoBiaoPointDataBase {
 public:
  OutWithReplacementCard();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
