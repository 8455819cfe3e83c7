#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Four kes of honours, winds and dragons in any mix.
class FourHonorsKes : public GuoBiaoPointDataBase {
 public:
  FourHonorsKes();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
