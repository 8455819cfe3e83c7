#pragma once
#include <memory>
#include <string>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/RichLabel.h"
#include "platform/render/Label.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

// The points bar of the arena home: "当前竞技积分" left of a 162-point track whose fill shows the way to
// the next level, and the points in digit images over it. The first level fills the whole track
// up to the second level's minimum; every higher level starts half full at its own minimum.
class ArenaHomePointProgressBar : public NodeBase {
 public:
  static constexpr float kTrackWidth = 162;
  static constexpr float kTrackHeight = 36;
  static constexpr float kFillMinWidth = 42;
  static constexpr float kLabelGap = 8;
  static constexpr const char* kTrackImage = "#arena_progress_bg.png";
  static constexpr const char* kFillImage = "#arena_progress_fill.png";
  static constexpr const char* kDigitsAtlas = "texture/white_num.plist";

  ArenaHomePointProgressBar();

  // {level, minPoint, point, targetPoint, targetTitle}; none changes nothing.
  void reloadView(const pf::Table& info);
  void setProgressLabelFont(long long points);
  // The filled share of the track for these points (0 to 1).
  static double fillRatio(int level, long long minPoint, long long point, long long targetPoint);

  const pf::Scale9SpritePtr& getFill() const { return fill_; }
  const RichLabelPtr& getPointLabel() const { return pointLabel_; }
  const pf::LabelPtr& getTitleLabel() const { return titleLabel_; }

 private:
  pf::LabelPtr titleLabel_;
  pf::Scale9SpritePtr track_;
  pf::Scale9SpritePtr fill_;
  RichLabelPtr pointLabel_;
};

using ArenaHomePointProgressBarPtr = std::shared_ptr<ArenaHomePointProgressBar>;

}  // namespace mj
