#pragma once
#include <string>
#include <vector>

#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatLocalSettlePlayerData.h"
#include "ui/views/game/settle/SettleCellGameUINode.h"
#include "platform/render/Label.h"

namespace mj {

// The Guiyang part of a card: the seat's winning patterns (or whether it ended with a ready hand)
// in the win-action panel, and up to six chicken and bean sums in the special panel. It sorts the
// row's lines by pattern id, the order the detail lists them in too.
class GuiYangZhuoJiSettleCellGameUINode : public SettleCellGameUINode {
 public:
  static constexpr float kStatusSize = 19, kLineSize = 15;
  static constexpr float kLeftX = 22, kRightGap = 10;
  static constexpr int kMaxLines = 6;

  struct Line {
    std::string text;
    pf::Color3B colour;
  };
  // The status text, whether the seat won, and the card lines, all of them.
  struct Summary {
    std::string status;
    bool winner = false;
    std::vector<Line> lines;
  };

  void initLayout(const Params& params) override;

  const pf::LabelPtr& getStatusLabel() const { return statusLabel_; }
  const std::vector<pf::LabelPtr>& getLineLabels() const { return lineLabels_; }

  // Sorts the row's lines and adds them up; the status stays empty without a winning pattern.
  static Summary summarize(GuiYangZhuoJiSeatLocalSettlePlayerData& row);
  // "叫嘴" or "未叫嘴" from the current round's hand of that uid; empty without one.
  static std::string readyHandText(int uid);

 private:
  pf::LabelPtr statusLabel_;
  std::vector<pf::LabelPtr> lineLabels_;
};

}  // namespace mj
