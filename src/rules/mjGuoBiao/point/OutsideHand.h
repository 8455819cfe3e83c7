#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Every group holds a terminal or an honour.
class OutsideHand : public GuoBiaoPointDataBase {
 public:
  OutsideHand();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
