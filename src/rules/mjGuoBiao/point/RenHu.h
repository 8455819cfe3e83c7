#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// A win on the banker's tile before the own first discard, no meld at the table.
class RenHu : public GuoBiaoPointDataBase {
 public:
  RenHu();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
