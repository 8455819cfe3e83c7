#pragma once
#include "ui/uikit/ViewTarget.h"

namespace mj {

// What the settlement screen asks of its screen's controller once the cards have flown in: the
// check for a level gained in the round, which opens the level-up dialog when one is due.
class SettleLevelUpTarget : public virtual ViewTarget {
 public:
  virtual void checkLevelUp() = 0;
};

}  // namespace mj
