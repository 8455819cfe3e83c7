#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Win on the replacement draw after the own kong.
class OutWithReplacementCard : public GuoBiaoPointDataBase {
 public:
  OutWithReplacementCard();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
