#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Four kes and a pair of even suited tiles.
class AllEvenKes : public GuoBiaoPointDataBase {
 public:
  AllEvenKes();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
