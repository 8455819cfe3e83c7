#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Two dragon kes and a dragon pair.
class LittleThreeDragons : public GuoBiaoPointDataBase {
 public:
  LittleThreeDragons();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
