#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Four kes of terminals and a terminal pair.
class AllTerminals : public GuoBiaoPointDataBase {
 public:
  AllTerminals();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
