#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Three dragon kes.
class BigThreeDragons : public GuoBiaoPointDataBase {
 public:
  BigThreeDragons();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
