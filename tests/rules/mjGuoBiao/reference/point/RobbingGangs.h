#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Win on the tile another seat adds to its pung.
class RobbingGangs : public GuoBiaoPointDataBase {
 public:
  RobbingGangs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
