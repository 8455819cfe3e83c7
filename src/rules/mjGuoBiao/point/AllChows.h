#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Four chows and a suited pair; a knitted straight stands for three chows, as the published rules
// let it.
class AllChows : public GuoBiaoPointDataBase {
 public:
  AllChows();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
