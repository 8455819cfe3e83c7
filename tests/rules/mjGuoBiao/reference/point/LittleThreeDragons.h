#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Two dragon kes and a dragon pair.
class LittleThreeDragons : public GuoBiaoPointDataBase {
 public:
  LittleThreeDragons();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
