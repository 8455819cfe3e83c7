#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Four melds claimed from discards and a win on a discard.
class MeldedHand : public GuoBiaoPointDataBase {
 public:
  MeldedHand();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
