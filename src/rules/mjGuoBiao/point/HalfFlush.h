#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// One suit and honours, both present.
class HalfFlush : public GuoBiaoPointDataBase {
 public:
  HalfFlush();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
