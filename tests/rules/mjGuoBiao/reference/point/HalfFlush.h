#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// One suit and honours, both present.
class HalfFlush : public GuoBiaoPointDataBase {
 public:
  HalfFlush();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
