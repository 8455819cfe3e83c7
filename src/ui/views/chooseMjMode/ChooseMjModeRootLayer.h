#pragma once
#include <memory>
#include <optional>
#include <string>

#include "ui/views/SceneRootLayer.h"
#include "ui/views/chooseMjMode/ChooseMjModeBackgroundLayer.h"
#include "ui/views/chooseMjMode/MjModeListNode.h"
#include "ui/views/chooseMjMode/RoomPickerNode.h"
#include "ui/views/public/ProfileNode.h"

namespace mj {

// The variant chooser's content: the drifting-cloud background, a back button, the currency bar,
// the marquee and in the middle either the list of online halls or the room picker of one hall.
// Both are created on first need and then only shown and hidden. Entered during the tutorial's
// step on the chooser, the picker's quick-start button is pointed at.
class ChooseMjModeRootLayer : public SceneRootLayer {
 public:
  static constexpr int kDefaultHall = 203;
  static constexpr int kListZ = 2;
  static constexpr int kMenuZ = 3;
  static constexpr int kMarqueeZ = 5;
  static constexpr int kProfileZ = 6;
  static constexpr int kGuideLine = 1;
  static constexpr int kGuideStep = 2;

  struct ModeStyle {
    std::optional<std::string> logo;
    std::optional<std::string> font;
  };
  // The logo and name frames of a hall; none for halls without a style.
  static ModeStyle getModeStyle(int hallId);

  // {hallId, isRoomPick}; the views come with setChooserController.
  explicit ChooseMjModeRootLayer(const pf::Table& params = pf::Table::object());

  void setChooserController(const ViewTargetPtr& controller);

  const MjModeListNodePtr& getMjModeListView() const { return listView_; }
  const RoomPickerNodePtr& getRoomByMjMode() const { return picker_; }
  bool getIsRoomPick() const { return isRoomPick_; }
  int getHallId() const { return hallId_; }
  const std::shared_ptr<ChooseMjModeBackgroundLayer>& getChooseBackground() const { return background_; }
  const ProfileNodePtr& getProfileBar() const { return profileBar_; }

  void showMjModeListView();
  void hideMjModeListView();
  void showRoomByMjMode(int hallId);
  void hideRoomByMjMode();

  void onEnterTransitionFinish() override;

 private:
  void checkGuide();

  std::shared_ptr<ChooseMjModeBackgroundLayer> background_;
  MjModeListNodePtr listView_;
  RoomPickerNodePtr picker_;
  ProfileNodePtr profileBar_;
  int hallId_ = kDefaultHall;
  bool startOnPicker_ = false;
  bool isRoomPick_ = false;
};

}  // namespace mj
