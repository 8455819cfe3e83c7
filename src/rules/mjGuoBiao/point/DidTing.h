#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// The winner had declared ready.
class DidTing : public GuoBiaoPointDataBase {
 public:
  DidTing();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
