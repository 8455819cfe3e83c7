#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Exactly three concealed kes.
class ThreeAnKes : public GuoBiaoPointDataBase {
 public:
  ThreeAnKes();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
