#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Exactly three concealed kes, a concealed kong among them. A triplet that another seat's discard
// completed is exposed, as the published rules count it, though the decomposition reads it as
// concealed.
class ThreeAnKes : public GuoBiaoPointDataBase {
 public:
  ThreeAnKes();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
