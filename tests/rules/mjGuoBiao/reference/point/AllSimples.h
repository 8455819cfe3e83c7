#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// No terminal and no honour in any group.
class AllSimples : public GuoBiaoPointDataBase {
 public:
  AllSimples();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
