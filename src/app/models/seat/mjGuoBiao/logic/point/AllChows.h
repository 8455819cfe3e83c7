#pragma once
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointDataBase.h"

namespace mj {

// Four chows and a suited pair.
class AllChows : public GuoBiaoPointDataBase {
 public:
  AllChows();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
