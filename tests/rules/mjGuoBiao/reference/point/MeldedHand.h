#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Four melds claimed from discards and a win on a discard.
class MeldedHand : public GuoBiaoPointDataBase {
 public:
  MeldedHand();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
