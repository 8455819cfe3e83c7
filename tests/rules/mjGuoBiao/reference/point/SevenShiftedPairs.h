#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Seven pairs of seven consecutive numbers of one suit.
class SevenShiftedPairs : public GuoBiaoPointDataBase {
 public:
  SevenShiftedPairs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
