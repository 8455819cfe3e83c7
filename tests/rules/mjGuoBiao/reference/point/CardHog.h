#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Four copies of a tile outside kongs; the scoring counts these itself.
class CardHog : public GuoBiaoPointDataBase {
 public:
  CardHog();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
