#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Exactly two concealed kes, concealed kongs among them. A triplet that another seat's discard
// completed is exposed, as the published rules count it, though the decomposition reads it as
// concealed.
class TwoAnKes : public GuoBiaoPointDataBase {
 public:
  TwoAnKes();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
