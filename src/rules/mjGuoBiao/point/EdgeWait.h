#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Won on the 3 of a 1-2-3 or the 7 of a 7-8-9, with no rival chow.
class EdgeWait : public GuoBiaoPointDataBase {
 public:
  EdgeWait();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
