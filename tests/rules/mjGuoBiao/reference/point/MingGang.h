#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// One kong claimed or promoted.
class MingGang : public GuoBiaoPointDataBase {
 public:
  MingGang();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
