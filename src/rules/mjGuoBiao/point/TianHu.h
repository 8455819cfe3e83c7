#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// The banker's win on the dealt hand.
class TianHu : public GuoBiaoPointDataBase {
 public:
  TianHu();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
