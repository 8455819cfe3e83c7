#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Four chows and a suited pair.
class AllChows : public GuoBiaoPointDataBase {
 public:
  AllChows();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
