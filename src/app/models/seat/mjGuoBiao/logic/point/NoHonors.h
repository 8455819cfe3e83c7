#pragma once
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointDataBase.h"

namespace mj {

// No honour group.
class NoHonors : public GuoBiaoPointDataBase {
 public:
  NoHonors();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
