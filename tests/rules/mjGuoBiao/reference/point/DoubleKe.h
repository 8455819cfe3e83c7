#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Two suited kes of one number; honour kes are ignored.
class DoubleKe : public GuoBiaoPointDataBase {
 public:
  DoubleKe();
  bool isMatch(const MjData& data) const override;
  int getMatchCount(const MjData& data, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj::reference
