#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// A dragon ke.
class DragonKe : public GuoBiaoPointDataBase {
 public:
  DragonKe();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
