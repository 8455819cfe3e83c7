#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Every tile looks the same upside down.
class ReversibleCards : public GuoBiaoPointDataBase {
 public:
  ReversibleCards();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
