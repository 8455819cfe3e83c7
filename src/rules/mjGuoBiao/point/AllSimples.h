#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// No terminal and no honour in any group.
class AllSimples : public GuoBiaoPointDataBase {
 public:
  AllSimples();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
