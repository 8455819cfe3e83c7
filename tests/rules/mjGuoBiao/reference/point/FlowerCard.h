#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// The national-standard tiles have no flowers.
class FlowerCard : public GuoBiaoPointDataBase {
 public:
  FlowerCard();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
