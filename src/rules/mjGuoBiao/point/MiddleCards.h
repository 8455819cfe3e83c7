#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Every group within 4-6.
class MiddleCards : public GuoBiaoPointDataBase {
 public:
  MiddleCards();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
