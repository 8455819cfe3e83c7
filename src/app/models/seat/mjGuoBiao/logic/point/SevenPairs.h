/*
 * Declares a stateless rule: its constructor takes no arguments and isMatch only reads the hand.
 */
#pragma once
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointDataBase.h"

namespace mj {

// Seven pairs.
class SevenPairs : public GuoBiaoPointDataBase {
 public:
  SevenPairs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
