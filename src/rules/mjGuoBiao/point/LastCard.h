#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Win on the last copy of a tile; the national-standard record never sets it.
class LastCard : public GuoBiaoPointDataBase {
 public:
  LastCard();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
