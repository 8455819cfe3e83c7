#pragma once
#include <memory>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/arena/ArenaHomeLevelListView.h"
#include "ui/views/arena/ArenaHomePointProgressBar.h"
#include "ui/views/arena/ArenaLevelWinrateNode.h"
#include "platform/render/Label.h"

namespace mj {

// The arena home's left column: the level carousel between its two arrows, the title image over
// it, the points bar and the next-level tip under it, the win-rate panel beside it (only while the
// carousel rests on the player's level) and the rules button. The target is the controller.
class ArenaHomeLevelNode : public NodeBase, public ArenaHomeLevelListTarget {
 public:
  static constexpr float kWidth = 670;
  static constexpr float kHeight = 640;
  // The carousel stands left of the middle so that the win-rate panel fits beside it.
  static constexpr float kCarouselX = 290;
  static constexpr float kCarouselY = 300;
  static constexpr float kArrowGap = 30;
  static constexpr float kTitleY = 530;
  static constexpr float kBarY = 110;
  static constexpr float kTipY = 62;
  static constexpr float kWinrateX = 590;
  static constexpr float kPressScale = 1.1f;
  static constexpr const char* kTipFormat = "再获得%s竞技积分晋升为【%s】";

  ArenaHomeLevelNode();

  // {arenaLevelData, nextArenaLevelData, arenaLevelDataList, winrateInfo}; other keys ignored.
  void reloadView(const pf::Table& info);
  const ArenaHomeLevelListViewPtr& getLevelListView() const { return listView_; }
  void levelListViewMoveEvent(ArenaHomeLevelListView& list, int event) override;

  const VKButtonPtr& getLeftArrow() const { return leftArrow_; }
  const VKButtonPtr& getRightArrow() const { return rightArrow_; }
  const ArenaHomePointProgressBarPtr& getProgressBar() const { return progressBar_; }
  const pf::LabelPtr& getTipLabel() const { return tipLabel_; }
  const ArenaLevelWinrateNodePtr& getWinrateNode() const { return winrateNode_; }
  const VKButtonPtr& getRuleButton() const { return ruleButton_; }

 private:
  VKButtonPtr makeArrow(bool flipped);

  VKButtonPtr leftArrow_;
  VKButtonPtr rightArrow_;
  ArenaHomeLevelListViewPtr listView_;
  ArenaHomePointProgressBarPtr progressBar_;
  pf::LabelPtr tipLabel_;
  ArenaLevelWinrateNodePtr winrateNode_;
  VKButtonPtr ruleButton_;
};

using ArenaHomeLevelNodePtr = std::shared_ptr<ArenaHomeLevelNode>;

}  // namespace mj
