#pragma once
#include <memory>

#include "ui/controllers/ControllerBase.h"
#include "ui/views/chooseMjMode/ChooseMjModeRootLayer.h"
#include "ui/views/chooseMjMode/RoomPickerNode.h"

namespace mj {

// The variant chooser for online play: the list of online halls or the room picker of one hall.
// A hall picked needs the connection; back goes from the picker to the list when more than four
// online halls are shown, and home otherwise.
class ChooseMjModeController : public ControllerBase,
                               public MjModeListTarget,
                               public HomeRoomMenuTarget,
                               public QuickStartTarget,
                               public RuleQuestionTarget {
 public:
  static constexpr const char* kCloudPlist = "anims/anims_cloud.plist";
  static constexpr int kMaxHallsWithoutList = 4;

  ChooseMjModeController() : ControllerBase("ChooseMjModeController") {}
  void ctor(const pf::Table& params) override;
  void onEnterTransitionFinish() override;
  void backOnClicked() override;

  bool getisRoomPick() const { return isRoomPick_; }
  void setisRoomPick(bool isRoomPick) { isRoomPick_ = isRoomPick; }
  std::shared_ptr<ChooseMjModeRootLayer> getChooseRootLayer() const;

  void xlchDidClickedCell(MjModeListNode& list) override;
  void erRenDidClickedCell(MjModeListNode& list) override;
  void siRenDidClickedCell(MjModeListNode& list) override;
  void fkxzDidClickedCell(MjModeListNode& list) override;
  void gyzjDidClickedCell(MjModeListNode& list) override;
  void xzddDidClickedCell(MjModeListNode& list) override;
  void homeRoomMenuDidClickedCell(RoomPickerNode& picker, VKButton& button) override;
  void quickStartDidClicked(const HallData& hall, VKButton& button) override;
  void questionOnClicked(int gameRuleTabId, VKButton& button) override;
  void profileDidClickedSetting(NodeBase& profileNode) override;

 protected:
  void initSceneRootLayer(const pf::Table& params) override;
  std::shared_ptr<SceneRootLayer> createSceneRootLayer(const pf::Table& params) override;

 private:
  void hallPicked(int hallId);
  // A quick start during the tutorial's step on the chooser finishes the tutorial's main line.
  void finishGuideOnQuickStart(int hallId);

  bool isRoomPick_ = false;
};

}  // namespace mj
