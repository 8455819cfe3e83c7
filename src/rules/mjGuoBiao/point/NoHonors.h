#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// No honour group.
class NoHonors : public GuoBiaoPointDataBase {
 public:
  NoHonors();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
