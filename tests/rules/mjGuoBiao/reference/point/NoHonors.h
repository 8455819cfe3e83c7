#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// No honour group.
class NoHonors : public GuoBiaoPointDataBase {
 public:
  NoHonors();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
