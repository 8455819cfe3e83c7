#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// The banker's win on the dealt hand.
class TianHu : public GuoBiaoPointDataBase {
 public:
  TianHu();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
