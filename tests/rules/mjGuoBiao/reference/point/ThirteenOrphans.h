/*
 * Declares the pattern whose match rests on the hand data's own flag.
 */
#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Thirteen orphans.
class ThirteenOrphans : public GuoBiaoPointDataBase {
 public:
  ThirteenOrphans();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
