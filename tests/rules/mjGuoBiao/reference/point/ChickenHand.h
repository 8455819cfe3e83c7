#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Always; the scoring adds it alone when nothing else matched.
class ChickenHand : public GuoBiaoPointDataBase {
 public:
  ChickenHand();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
