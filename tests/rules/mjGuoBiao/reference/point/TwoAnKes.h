#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Exactly two concealed kes.
class TwoAnKes : public GuoBiaoPointDataBase {
 public:
  TwoAnKes();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
