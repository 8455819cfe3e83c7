#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Every group of one suit; seven pairs count.
class FullFlush : public GuoBiaoPointDataBase {
 public:
  FullFlush();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
