/*
 * Declares a check that depends on the hand's division into pairs.
 */
#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Seven pairs.
class SevenPairs : public GuoBiaoPointDataBase {
 public:
  SevenPairs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
