#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Won on the 3 of a concealed 1-2-3 or the 7 of a 7-8-9, with no rival chow (3-4-5, 5-6-7). It
// counts only when the hand waited on that one tile, as the published rules have it: a second wait
// makes the tile no edge.
class EdgeWait : public GuoBiaoPointDataBase {
 public:
  EdgeWait();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
