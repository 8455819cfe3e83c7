#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Exactly two concealed kes.
class TwoAnKes : public GuoBiaoPointDataBase {
 public:
  TwoAnKes();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
