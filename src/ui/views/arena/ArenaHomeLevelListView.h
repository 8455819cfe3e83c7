#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "services/models/arena/ArenaLevelData.h"
#include "ui/uikit/LayerBase.h"
#include "platform/engine/Action.h"
#include "ui/views/arena/ArenaHomeLevelCell.h"

namespace mj {

class ArenaHomeLevelListView;

// What the carousel tells its target: where it rests (endLeft, normal or endRight).
struct ArenaHomeLevelListTarget : public virtual ViewTarget {
  virtual void levelListViewMoveEvent(ArenaHomeLevelListView& list, int event) {
    (void)list;
    (void)event;
  }
};

// The level carousel: one badge per level, one shown at a time in the centre slot. The arrows
// slide to the neighbour (0.5 s); a jump (1 s) brings it back to the player's level. While a slide
// or jump runs every further move is dropped. Positions count from 1.
class ArenaHomeLevelListView : public LayerBase {
 public:
  static constexpr int endLeft = -1;
  static constexpr int normal = 0;
  static constexpr int endRight = 1;
  static constexpr float kWidth = 340;
  static constexpr float kHeight = ArenaHomeLevelCell::kHeight;
  static constexpr float kMoveTime = 0.5f;
  static constexpr float kResetTime = 0.1f;
  static constexpr float kSideScale = 0.6f;
  static constexpr float kJumpScale = 0.1f;
  static constexpr std::uint8_t kSideOpacity = 25;  // 25.5 of 255

  ArenaHomeLevelListView();

  // {list: the level records, defaultIndex}: the first call builds the cells; later ones only
  // jump back to the default position.
  void reloadView(const std::vector<ArenaLevelDataPtr>& list, int defaultIndex);
  void moveToLeft();
  void moveToRight();
  // The player's level changed: jump there and refresh every badge.
  void updateCurrentIndex(std::optional<int> index);
  void updateCellData();
  void moveCellByIndex(int from, int to);
  bool isDefaultCell() const { return defaultIndex_ == selectedIndex_; }

  int getSelectedIndex() const { return selectedIndex_; }
  int getDefaultIndex() const { return defaultIndex_; }
  bool getIsMoving() const { return moving_; }
  const std::vector<ArenaHomeLevelCellPtr>& getCells() const { return cells_; }
  ArenaHomeLevelCellPtr cellAt(int position) const;
  int eventFor(int position) const;

 private:
  pf::Vec2 centreSlot() const { return pf::Vec2(kWidth / 2, kHeight / 2); }
  pf::Vec2 leftSlot() const;
  pf::Vec2 rightSlot() const;
  void slide(int step);
  void report(int event);
  void resetHidden(ArenaHomeLevelCell& cell, const pf::FiniteTimeActionPtr& leave);
  void setGrayRange(int first, int last, bool gray);

  std::vector<ArenaLevelDataPtr> rows_;
  std::vector<ArenaHomeLevelCellPtr> cells_;
  int selectedIndex_ = 1;
  int defaultIndex_ = 1;
  bool moving_ = false;
};

using ArenaHomeLevelListViewPtr = std::shared_ptr<ArenaHomeLevelListView>;

}  // namespace mj
