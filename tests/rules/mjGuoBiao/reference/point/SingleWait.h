#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Won on the pair's tile, held in no other group.
class SingleWait : public GuoBiaoPointDataBase {
 public:
  SingleWait();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
