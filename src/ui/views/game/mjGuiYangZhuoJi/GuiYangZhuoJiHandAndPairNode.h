#pragma once
#include "ui/views/game/seat/HandAndPairNode.h"

namespace mj {

// A still picture of a hand at the Guiyang table: the own Guiyang hand row face up with the own
// Guiyang meld row over its left end.
class GuiYangZhuoJiHandAndPairNode : public HandAndPairNode {
 public:
  GuiYangZhuoJiHandAndPairNode();
};

}  // namespace mj
