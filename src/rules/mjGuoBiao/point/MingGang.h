#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// One kong claimed or promoted.
class MingGang : public GuoBiaoPointDataBase {
 public:
  MingGang();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
