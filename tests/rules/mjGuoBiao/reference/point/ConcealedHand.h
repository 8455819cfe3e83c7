#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// No claimed meld and a win on another seat's tile.
class ConcealedHand : public GuoBiaoPointDataBase {
 public:
  ConcealedHand();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
