#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Won on the middle tile of a concealed chow, with no concealed chow holding it at an end. It counts
// only when the hand waited on that one tile, as the published rules have it.
class ClosedWait : public GuoBiaoPointDataBase {
 public:
  ClosedWait();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
