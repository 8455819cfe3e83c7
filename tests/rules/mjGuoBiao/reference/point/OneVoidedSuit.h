#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Exactly two of the three suits; honours are ignored.
class OneVoidedSuit : public GuoBiaoPointDataBase {
 public:
  OneVoidedSuit();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
