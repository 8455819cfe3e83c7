#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Win on the replacement draw after the own kong.
class OutWithReplacementCard : public GuoBiaoPointDataBase {
 public:
  OutWithReplacementCard();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
