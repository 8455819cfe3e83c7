#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// A seat's self-drawn win before its first discard, no meld at the table.
class DiHu : public GuoBiaoPointDataBase {
 public:
  DiHu();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
