#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Equal chows in the three suits.
class MixedTripleChow : public GuoBiaoPointDataBase {
 public:
  MixedTripleChow();
  bool isMatch(const MjData& data) const override;
  int getMatchCount(const MjData& data, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj
