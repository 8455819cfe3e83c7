#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// A win on the banker's tile before the own first discard, no meld at the table.
class RenHu : public GuoBiaoPointDataBase {
 public:
  RenHu();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
