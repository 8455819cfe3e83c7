#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Every group within 7-9.
class UpperCards : public GuoBiaoPointDataBase {
 public:
  UpperCards();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
