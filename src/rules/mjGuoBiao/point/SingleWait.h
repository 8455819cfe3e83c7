#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Won on the pair's tile, held in no other group.
class SingleWait : public GuoBiaoPointDataBase {
 public:
  SingleWait();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
