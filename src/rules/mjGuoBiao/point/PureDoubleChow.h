#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Two equal chows of one suit.
class PureDoubleChow : public GuoBiaoPointDataBase {
 public:
  PureDoubleChow();
  bool isMatch(const MjData& data) const override;
  int getMatchCount(const MjData& data, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj
