#pragma once
#include <memory>

#include "ui/uikit/RichLabel.h"
#include "ui/uikit/VKButton.h"
#include "platform/base/Table.h"
#include "platform/render/Sprite.h"

namespace mj {

// One arena room button: the room's button image with its stake and entry tip right-aligned, a
// highlight (a light streak round the edge and a glow sweeping across) while it is the selected
// room, and the most-played badge on demand. It lets touches through so a drag still scrolls.
class ArenaHomeRoomCell : public VKButton {
 public:
  static constexpr float kWidth = 340;
  static constexpr float kHeight = 84;
  static constexpr float kPressScale = 1.1f;
  static constexpr float kTipRight = 24;
  static constexpr float kTipY = 28;
  // The streak's round: along the top, down the right end, back along the bottom, up and out.
  static constexpr float kStreakTop = 0.2f;
  static constexpr float kStreakDown = 0.05f;
  static constexpr float kStreakBottom = 0.2f;
  static constexpr float kStreakOut = 0.15f;
  static constexpr float kSweepTime = 1;
  static constexpr float kPause = 3;
  static constexpr int kBadgeZ = 20;

  explicit ArenaHomeRoomCell(const pf::Table& row);

  const pf::Table& getData() const { return row_; }
  int getRoomId() const;
  void playAnim();
  void stopAnim();
  // Adds the badge once.
  void showZCWFlag();

  bool isAnimPlaying() const { return streak_->isVisible(); }
  const pf::NodePtr& getZCWFlag() const { return zcwFlag_; }
  const pf::SpritePtr& getStreak() const { return streak_; }
  const pf::SpritePtr& getGlow() const { return glow_; }

 private:
  pf::NodePtr content_;
  pf::SpritePtr streak_;
  pf::SpritePtr glow_;
  pf::NodePtr zcwFlag_;
  pf::Table row_;
};

using ArenaHomeRoomCellPtr = std::shared_ptr<ArenaHomeRoomCell>;

}  // namespace mj
