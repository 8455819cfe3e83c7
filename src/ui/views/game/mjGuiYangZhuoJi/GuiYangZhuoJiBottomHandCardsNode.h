#pragma once
#include "ui/views/game/seat/bottom/BottomHandCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiHandCardsNodeBase.h"

namespace mj {

// The own Guiyang hand row: the plain own row with Guiyang tiles. A reload while the player is
// choosing a ting discard (tips shown, a tile to discard in hand) leaves the row as it is, and the
// mask is tested only at touch-down, so a drag carries the lift over masked tiles.
// Made with HandCardsNodeBase::create<GuiYangZhuoJiBottomHandCardsNode>().
class GuiYangZhuoJiBottomHandCardsNode : public GuiYangZhuoJiHandCardsNodeBase<BottomHandCardsNode> {
 public:
  using BottomHandCardsNode::resetData;
  void resetData(const OwnResetParams& params) override;
  // Whether a reset with these options leaves the row alone: the ting tips are shown and the
  // player holds a tile to discard.
  bool skipsResetForTingTips(const OwnResetParams& params) const;

 protected:
  bool maskBlocksDrag() const override { return false; }
};

}  // namespace mj
