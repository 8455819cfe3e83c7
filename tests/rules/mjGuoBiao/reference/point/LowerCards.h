/*
 * Declares a whole-hand range check that adds no data members to its base.
 */
#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Every group within 1-3.
class LowerCards : public GuoBiaoPointDataBase {
 public:
  LowerCards();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
