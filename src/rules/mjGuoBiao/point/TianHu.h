#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// The banker's win on the dealt hand.
class TianHu : public GuoBiaoPointDataBase {
 public:
  TianHu();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
