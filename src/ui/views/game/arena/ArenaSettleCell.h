#pragma once
#include <memory>
#include <string>

#include "ui/views/game/settle/SettleCountCell.h"

namespace mj {

// The settlement card of an arena table: the player's arena title on the achievement spot, the
// counting gold change and the cleared-out flag. Registered under "game.arena.ArenaSettleCell".
class ArenaSettleCell : public SettleCountCell {
 public:
  static constexpr const char* kClassName = "game.arena.ArenaSettleCell";
  static constexpr const char* kTitleAtlas = "texture/arena_icon.plist";
  static constexpr float kTitleScale = 0.7f;

  using SettleCountCell::SettleCountCell;
  static void registerClass();

  void newModeUi() override;
  void resetData(const SeatLocalSettlePlayerDataPtr& row) override { (void)row; }
  std::string getGoldIconName() const override { return "icon_middle_gold.png"; }

  // The title picture of the row's arena level; none when the level list is empty.
  const pf::NodePtr& getTitleImage() const { return titleImage_; }

 private:
  void addTitle();

  pf::NodePtr titleImage_;
};

}  // namespace mj
