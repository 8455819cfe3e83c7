#pragma once
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointDataBase.h"

namespace mj {

// One kong claimed or promoted.
class MingGang : public GuoBiaoPointDataBase {
 public:
  MingGang();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
