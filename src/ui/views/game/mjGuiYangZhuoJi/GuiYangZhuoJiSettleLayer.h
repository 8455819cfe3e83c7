#pragma once
#include <string>

#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiSettleCellGroup.h"
#include "ui/views/game/settle/SettleLayer.h"

namespace mj {

// The settlement screen of the Guiyang catch-the-chicken table: the common screen with its cards,
// and the round's turned-over chicken tile in the bottom-left corner (parameter `zhuoJiId`).
class GuiYangZhuoJiSettleLayer : public SettleLayer {
 public:
  static constexpr float kShowDelay = 2.2f;

  GuiYangZhuoJiSettleLayer(const pf::Table& params, SeatLocalSettleDataPtr settleData);

  // The face picture of a tile id 1-27: "#majiang_1_<rank><suit>.png".
  static std::string tileFaceName(int tileId);

 protected:
  SettleCellGroupPtr newSettleCellGroup(const SettleCellGroup::Params& params) override {
    return SettleCellGroup::create<GuiYangZhuoJiSettleCellGroup>(params);
  }
  // The hidden chicken-tile node, none without a tile.
  pf::NodePtr newGameUI(const pf::Table& params) override;
  void showGameUI() override;
};

}  // namespace mj
