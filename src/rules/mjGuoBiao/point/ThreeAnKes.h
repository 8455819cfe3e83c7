#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Exactly three concealed kes.
class ThreeAnKes : public GuoBiaoPointDataBase {
 public:
  ThreeAnKes();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
