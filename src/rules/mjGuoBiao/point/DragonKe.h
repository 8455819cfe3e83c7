#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// A dragon ke.
class DragonKe : public GuoBiaoPointDataBase {
 public:
  DragonKe();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
