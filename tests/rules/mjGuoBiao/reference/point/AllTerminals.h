#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Four kes of terminals and a terminal pair.
class AllTerminals : public GuoBiaoPointDataBase {
 public:
  AllTerminals();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
