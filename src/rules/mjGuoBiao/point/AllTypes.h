#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// One group each of characters, bamboo, dots, winds and dragons.
class AllTypes : public GuoBiaoPointDataBase {
 public:
  AllTypes();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
