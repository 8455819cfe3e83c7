#pragma once
#include <memory>

#include "services/models/achievement/AchievementData.h"
#include "ui/uikit/TableViewCellBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"

namespace mj {

class TitleAchievementCell;

class TitleAchievementCellTarget : public virtual ViewTarget {
 public:
  virtual void titleCellDidClickedAction(TitleAchievementCell& cell) = 0;
  virtual void titleCellDidClickedAward(TitleAchievementCell& cell) = 0;
};

// One achievement of the selected title: its goal text with the progress, its award lines, a
// progress bar, and "领  取" (reached, unclaimed), "前  往" (not reached) or the claimed picture.
// An achievement without award items shows as reached and claimed.
class TitleAchievementCell : public TableViewCellBase {
 public:
  static constexpr float kHeight = 138;
  static constexpr float kBarWidth = 238;
  static constexpr float kBarHeight = 36;
  static constexpr float kBarMinWidth = 42;
  static constexpr const char* kClaimTitle = "领  取";
  static constexpr const char* kGoTitle = "前  往";
  static constexpr const char* kClaimedFrame = "btn_ylq_01.png";

  explicit TitleAchievementCell(const pf::Size& size);

  void resetData(const AchievementDataPtr& achievement);
  const AchievementDataPtr& getData() const { return data_; }

  // The goal text and the bar's fill width for an achievement.
  static std::string goalText(const AchievementData& achievement);
  static float barWidth(const AchievementData& achievement);

  const pf::LabelPtr& getGoalLabel() const { return goal_; }
  const VKButtonPtr& getButton() const { return button_; }
  const pf::SpritePtr& getClaimedMark() const { return claimed_; }
  const pf::Scale9SpritePtr& getBarFill() const { return fill_; }

 private:
  void clearContent();

  pf::Size size_;
  AchievementDataPtr data_;
  pf::NodePtr content_;
  pf::LabelPtr goal_;
  VKButtonPtr button_;
  pf::SpritePtr claimed_;
  pf::Scale9SpritePtr fill_;
};

using TitleAchievementCellPtr = std::shared_ptr<TitleAchievementCell>;

}  // namespace mj
