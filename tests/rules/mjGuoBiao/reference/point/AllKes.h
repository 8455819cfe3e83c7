#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Four kes; the pair is free.
class AllKes : public GuoBiaoPointDataBase {
 public:
  AllKes();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
