#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Suited kes of one number in the three suits.
class TripleKe : public GuoBiaoPointDataBase {
 public:
  TripleKe();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
