#pragma once
#include <memory>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/arena/ArenaHomeIntroPanel.h"
#include "ui/views/arena/ArenaHomeLevelListView.h"
#include "ui/views/arena/ArenaHomePointProgressBar.h"
#include "ui/views/arena/ArenaLevelWinrateNode.h"
#include "platform/render/Label.h"

namespace mj {

// The arena home's left column: the level carousel between its two arrows, the title image over
// it, the points bar and the next-level tip under it, the win-rate panel beside it (only while the
// carousel rests on the player's level), the rules button, and in the free upper left corner the
// arena's introduction when the online parameters carry one. The target is the controller.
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
  // The intro panel's upper left corner: under the screen title, left of the level title, above
  // the badge.
  static constexpr float kIntroLeft = 12;
  static constexpr float kIntroTop = 566;
  static constexpr const char* kTipFormat = "再获得%s竞技积分晋升为【%s】";

  ArenaHomeLevelNode();

  // {arenaLevelData, nextArenaLevelData, arenaLevelDataList, winrateInfo, arenaIntro}; other keys
  // ignored. The intro shows whenever its text is not empty, with or without a level record.
  void reloadView(const pf::Table& info);
  const ArenaHomeLevelListViewPtr& getLevelListView() const { return listView_; }
  void levelListViewMoveEvent(ArenaHomeLevelListView& list, int event) override;

  const VKButtonPtr& getLeftArrow() const { return leftArrow_; }
  const VKButtonPtr& getRightArrow() const { return rightArrow_; }
  const ArenaHomePointProgressBarPtr& getProgressBar() const { return progressBar_; }
  const pf::LabelPtr& getTipLabel() const { return tipLabel_; }
  const ArenaLevelWinrateNodePtr& getWinrateNode() const { return winrateNode_; }
  const VKButtonPtr& getRuleButton() const { return ruleButton_; }
  const ArenaHomeIntroPanelPtr& getIntroPanel() const { return introPanel_; }

 private:
  VKButtonPtr makeArrow(bool flipped);
  void reloadIntro(const pf::Table& info);

  VKButtonPtr leftArrow_;
  VKButtonPtr rightArrow_;
  ArenaHomeLevelListViewPtr listView_;
  ArenaHomePointProgressBarPtr progressBar_;
  pf::LabelPtr tipLabel_;
  ArenaLevelWinrateNodePtr winrateNode_;
  VKButtonPtr ruleButton_;
  ArenaHomeIntroPanelPtr introPanel_;
};

using ArenaHomeLevelNodePtr = std::shared_ptr<ArenaHomeLevelNode>;

}  // namespace mj
