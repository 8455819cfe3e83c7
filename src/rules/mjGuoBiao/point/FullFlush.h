#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Every group of one suit; seven pairs count.
class FullFlush : public GuoBiaoPointDataBase {
 public:
  FullFlush();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
