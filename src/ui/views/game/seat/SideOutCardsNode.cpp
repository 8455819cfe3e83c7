/*
 * Gives the slots of a side neighbour's discard area the one tile state chosen at construction.
 */
#include "ui/views/game/seat/SideOutCardsNode.h"

namespace mj {

SideOutCardsNode::SideOutCardsNode(int direction, int fallState) : fallState_(fallState) { setDirection(direction); }

void SideOutCardsNode::initState() {
  for (auto& record : infoList_) record.state = fallState_;
}

}  // namespace mj
