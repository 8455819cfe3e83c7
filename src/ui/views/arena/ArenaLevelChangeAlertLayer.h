#pragma once
#include <functional>
#include <memory>
#include <random>

#include "services/models/arena/ArenaLevelData.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/arena/ArenaHomeLevelCell.h"
#include "ui/views/arena/ArenaLevelAnim.h"
#include "ui/views/arena/ArenaLevelWinrateNode.h"

namespace mj {

// Tells the player that his arena level changed: it counts his points from the old value to the
// new one (about 1 s), plays the level-up or level-down animation, swaps the old badge for the new
// one, shows the win-rate panel and then offers "炫耀一下" and "关  闭". The sign of the point change
// decides up or down; with no point change the count is skipped and the levels decide (up when the
// new level is higher). The back key closes it at any moment, and all of its timers go with it.
class ArenaLevelChangeAlertLayer : public AlertLayerBase {
 public:
  static constexpr float kTickTime = 1.0f / 30;
  static constexpr float kUpSoundDelay = 0.9f;
  static constexpr float kDownSoundDelay = 0.3f;
  static constexpr float kAnimDelay = 1;
  static constexpr float kStampTime = 0.2f;
  static constexpr float kStampScale = 5;
  static constexpr float kStampPrepare = 0.01f;
  static constexpr float kPanelAfterBadge = 0.3f;
  static constexpr float kButtonsAfterUp = 1;
  static constexpr float kFadeTime = 1;
  static constexpr float kButtonsAfterDown = 1.2f;
  static constexpr float kBadgeY = 60;
  static constexpr float kPointsY = -120;
  static constexpr float kButtonsY = -220;
  static constexpr float kButtonGap = 130;
  static constexpr float kWinrateX = 260;

  // {oldLevelData, newLevelData, winrateInfo, pointInfo: {oldPoint, deltaPoint}}.
  explicit ArenaLevelChangeAlertLayer(const pf::Table& params = pf::Table::object());
  // Builds the layout and starts the count (the layout needs the finished dialog).
  static std::shared_ptr<ArenaLevelChangeAlertLayer> create(const pf::Table& params);
  // Makes "ArenaLevelChangeAlertLayer" of the dialog registry this class.
  static void registerView();

  void playPointUpFontAnim(long long oldPoint, long long deltaPoint);
  void playLevelUpAnim();
  void playLevelDownAnim();
  void changeCell(bool up);
  void showArenaLevelWinrateNode(bool up);
  void shareOnClicked();
  void closeOnClicked();
  void close(pf::Node* sender = nullptr) override;
  bool backKeyOnClicked() override;

  // The label's markup for a running count.
  static std::string pointsText(bool up, long long oldPoint, long long deltaPoint, long long shown);
  // Each tick's random factor r, from −100 to 100 (tests fix it).
  void setRandomSource(std::function<int()> source) { random_ = std::move(source); }

  const ArenaHomeLevelCellPtr& getOldCell() const { return oldCell_; }
  const ArenaHomeLevelCellPtr& getNewCell() const { return newCell_; }
  const ArenaLevelWinrateNodePtr& getWinrateNode() const { return winrateNode_; }
  const RichLabelPtr& getPointsLabel() const { return pointsLabel_; }
  const VKButtonPtr& getShareButton() const { return shareButton_; }
  const VKButtonPtr& getCloseButton() const { return closeButton_; }
  std::shared_ptr<ArenaLevelAnim> getLevelAnim() const { return anim_.lock(); }
  long long getShownPoint() const { return shown_; }
  bool getIsCounting() const { return counting_; }

 private:
  void initLayout();
  void tick();
  void finishCount();
  void showButtons(float delay);
  void addAnim(const std::shared_ptr<ArenaLevelAnim>& anim, bool up);

  ArenaLevelDataPtr oldLevel_;
  ArenaLevelDataPtr newLevel_;
  pf::Table winrateInfo_;
  long long oldPoint_ = 0;
  long long deltaPoint_ = 0;
  bool up_ = true;
  bool counting_ = false;
  float elapsed_ = 0;
  long long shown_ = 0;
  std::function<int()> random_;
  std::minstd_rand engine_{std::random_device{}()};

  pf::NodePtr root_;
  ArenaHomeLevelCellPtr oldCell_;
  ArenaHomeLevelCellPtr newCell_;
  ArenaLevelWinrateNodePtr winrateNode_;
  RichLabelPtr pointsLabel_;
  VKButtonPtr shareButton_;
  VKButtonPtr closeButton_;
  std::weak_ptr<ArenaLevelAnim> anim_;
};

}  // namespace mj
