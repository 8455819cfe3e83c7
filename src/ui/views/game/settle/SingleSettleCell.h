#pragma once
#include <string>

#include "ui/views/game/settle/SettleCountCell.h"

namespace mj {

// The settlement card of the single-play table: the counting bean change and the cleared-out flag.
// Registered under "SingleSettleCell".
class SingleSettleCell : public SettleCountCell {
 public:
  static constexpr const char* kClassName = "SingleSettleCell";

  using SettleCountCell::SettleCountCell;
  static void registerClass();

  void newModeUi() override;
  std::string getGoldIconName() const override { return "icon_middle_jindou.png"; }
  std::string getGoldFontName() const override { return "jind"; }
};

}  // namespace mj
