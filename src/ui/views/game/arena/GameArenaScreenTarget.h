#pragma once
#include "ui/uikit/ViewTarget.h"

namespace mj {

// What the arena table's controller offers its root layer: the battlefield banners one after another
// and the arena level change after a team result. The root layer does neither under another screen.
class GameArenaScreenTarget : public virtual ViewTarget {
 public:
  // The oldest battlefield report waiting, unless a banner plays.
  virtual void checkBattlefieldReport() = 0;
  // The arena level-change dialog after the team result, when the level changed; true when it opened.
  virtual bool showArenaLevelChange() = 0;
};

}  // namespace mj
