#pragma once
#include "ui/uikit/ViewTarget.h"

namespace mj {

class ArenaHomeLevelNode;
class ArenaHomeRoomCell;
class ArenaHomeRoomListView;
class ArenaHomeRootLayer;
class VKButton;

// What the arena home's views hand to their target, the arena home controller: the rules button of
// the level area, the leaderboard button and a tapped room (one tap chooses and enters). Each does
// nothing by default, so a target without a handler drops the tap.
struct ArenaHomeRootTarget : public virtual ViewTarget {
  virtual void arenaHomeSceneMenuDidClickedRule(ArenaHomeLevelNode& node, VKButton& button) {
    (void)node;
    (void)button;
  }
  virtual void arenaHomeSceneMenuDidClickedRank(ArenaHomeRootLayer& root, VKButton& button) {
    (void)root;
    (void)button;
  }
  virtual void arenaHomeRoomListViewDidClickedCell(ArenaHomeRoomListView& list, ArenaHomeRoomCell& cell) {
    (void)list;
    (void)cell;
  }
};

}  // namespace mj
