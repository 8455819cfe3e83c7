#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Won on the tile of the concealed pair where no edge or closed wait takes the tile. It counts only
// when the hand waited on that one tile, as the published rules have it; then the wait decides, and
// the tile may sit in a meld or at the end of a run besides.
class SingleWait : public GuoBiaoPointDataBase {
 public:
  SingleWait();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
