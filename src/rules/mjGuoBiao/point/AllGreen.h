#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Five groups, every tile green (2, 3, 4, 6, 8 of bamboo and the green dragon). The hand is one of
// sets and a pair: seven pairs never hold it, as the strict published rules have it.
class AllGreen : public GuoBiaoPointDataBase {
 public:
  AllGreen();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
