#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Every group holds a terminal or an honour.
class OutsideHand : public GuoBiaoPointDataBase {
 public:
  OutsideHand();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
