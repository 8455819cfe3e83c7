#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Five groups, every tile green (2, 3, 4, 6, 8 of bamboo and the green dragon).
class AllGreen : public GuoBiaoPointDataBase {
 public:
  AllGreen();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
