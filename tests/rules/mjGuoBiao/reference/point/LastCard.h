#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Win on the last copy of a tile; the national-standard record never sets it.
class LastCard : public GuoBiaoPointDataBase {
 public:
  LastCard();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
