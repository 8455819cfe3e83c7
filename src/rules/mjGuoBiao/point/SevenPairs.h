#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Seven pairs.
class SevenPairs : public GuoBiaoPointDataBase {
 public:
  SevenPairs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
