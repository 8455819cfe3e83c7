#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Exactly two dragon kes.
class TwoDragonKes : public GuoBiaoPointDataBase {
 public:
  TwoDragonKes();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
