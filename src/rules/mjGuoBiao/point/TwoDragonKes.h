#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Exactly two dragon kes.
class TwoDragonKes : public GuoBiaoPointDataBase {
 public:
  TwoDragonKes();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
