#pragma once
#include <string>

#include "ui/uikit/LayoutAnimNode.h"

namespace mj {

// The full-screen level animations of the level-change dialog: the layout centred on the screen,
// played once from frame 0 to its end. Build with LayoutAnimNode::create<ArenaLevelUpAnim>().
class ArenaLevelAnim : public LayoutAnimNode {
 protected:
  explicit ArenaLevelAnim(const std::string& layoutFile) : LayoutAnimNode(layoutFile) {}
};

// Frames 0 to 57.
class ArenaLevelUpAnim : public ArenaLevelAnim {
 public:
  static constexpr const char* kLayoutFile = "res/ccs/app/anims/arena_level_up.csb";
  ArenaLevelUpAnim() : ArenaLevelAnim(kLayoutFile) {}
};

// Frames 0 to 28.
class ArenaLevelDownAnim : public ArenaLevelAnim {
 public:
  static constexpr const char* kLayoutFile = "res/ccs/app/anims/arena_level_down.csb";
  ArenaLevelDownAnim() : ArenaLevelAnim(kLayoutFile) {}
};

}  // namespace mj
