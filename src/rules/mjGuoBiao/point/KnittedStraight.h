#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// A knitted straight: a group of that kind, or lesser honours and knitted tiles holding all nine
// knitted tiles. The published rules let a knitted straight stand for three chows beside a set and a
// pair, and count it within lesser honours and knitted tiles too.
class KnittedStraight : public GuoBiaoPointDataBase {
 public:
  KnittedStraight();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
