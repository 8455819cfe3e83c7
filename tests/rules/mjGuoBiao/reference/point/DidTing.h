#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// The winner had declared ready.
class DidTing : public GuoBiaoPointDataBase {
 public:
  DidTing();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
