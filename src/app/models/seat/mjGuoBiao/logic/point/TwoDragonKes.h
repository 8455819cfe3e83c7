#pragma once
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointDataBase.h"

namespace mj {

// Exactly two dragon kes.
class TwoDragonKes : public GuoBiaoPointDataBase {
 public:
  TwoDragonKes();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
