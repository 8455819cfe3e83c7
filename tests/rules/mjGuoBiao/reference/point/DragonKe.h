#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// A dragon ke.
class DragonKe : public GuoBiaoPointDataBase {
 public:
  DragonKe();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
