#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// One group each of characters, bamboo, dots, winds and dragons.
class AllTypes : public GuoBiaoPointDataBase {
 public:
  AllTypes();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
