#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Four copies of a tile outside kongs; the scoring counts these itself, once per tile, after the
// other patterns, unless one of them excludes it as the published rules exclude it from four equal
// chows.
class CardHog : public GuoBiaoPointDataBase {
 public:
  CardHog();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
