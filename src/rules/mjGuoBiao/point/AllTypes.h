#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Characters, bamboo, dots, winds and dragons all among the groups' tiles, a knitted straight
// holding the three suits. The published rules ask for the five kinds of tile held, so seven pairs
// and a knitted straight beside a set and a pair hold it too.
class AllTypes : public GuoBiaoPointDataBase {
 public:
  AllTypes();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
