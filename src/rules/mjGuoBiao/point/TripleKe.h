#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Suited kes of one number in the three suits.
class TripleKe : public GuoBiaoPointDataBase {
 public:
  TripleKe();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
