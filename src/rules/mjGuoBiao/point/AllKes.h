#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Four kes; the pair is free.
class AllKes : public GuoBiaoPointDataBase {
 public:
  AllKes();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
