#pragma once
#include "table/games/GameManagerBase.h"
#include "platform/base/Table.h"

namespace mj {

// The player's arena game: the seat layout of the own arena table and its settlement count. The
// arena game is not built yet, so there is no layout and nothing has been counted.
class GameArenaManager : public GameManagerBase {
 public:
  // The settlements counted so far at the own arena table; 0 when unset.
  int getMySeatSettleNum() const { return 0; }
  // The own table's players in seat order as [{uid, isRobot}]; none without a layout.
  pf::Table getMySeatPlayers() const { return pf::Table(); }
  // Whether the arena table opens with the team's group panel.
  bool getIsShowGroupInfo() const { return isShowGroupInfo_; }
  void setIsShowGroupInfo(bool show) { isShowGroupInfo_ = show; }
  // Forgets the arena table's onlooking; nothing is watched while the arena game is not built.
  virtual void clearOnlookInfo() {}

 private:
  bool isShowGroupInfo_ = true;
};

}  // namespace mj
