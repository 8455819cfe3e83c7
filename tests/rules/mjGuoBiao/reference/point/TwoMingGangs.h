#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Two kongs claimed or promoted.
class TwoMingGangs : public GuoBiaoPointDataBase {
 public:
  TwoMingGangs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
