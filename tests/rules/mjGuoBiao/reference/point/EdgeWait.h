#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Won on the 3 of a 1-2-3 or the 7 of a 7-8-9, with no rival chow.
class EdgeWait : public GuoBiaoPointDataBase {
 public:
  EdgeWait();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
