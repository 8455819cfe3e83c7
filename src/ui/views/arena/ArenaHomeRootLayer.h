#pragma once
#include <memory>

#include "ui/uikit/VKButton.h"
#include "ui/views/SceneRootLayer.h"
#include "ui/views/public/ProfileNode.h"
#include "ui/views/public/RedPointNode.h"

namespace mj {

class ArenaHomeLevelNode;
class ArenaHomeRoomNode;
class ArenaRuleAlertLayer;

// The arena home's content: the background, the level area on the left (670 points), the room
// area on the right (466 points), the leaderboard button at the left edge with its red point, the
// menu and the profile bar. It holds no model: the controller hands everything to reloadView in one
// record {roomListNodeInfo, levelNodeInfo} and receives the taps (ArenaHomeRootTarget).
class ArenaHomeRootLayer : public SceneRootLayer {
 public:
  static constexpr float kLevelWidth = 670;
  static constexpr float kRoomWidth = 466;
  static constexpr int kBackgroundZ = 1;
  static constexpr int kLevelZ = 2;
  static constexpr int kRoomZ = 2;
  static constexpr int kRankZ = 3;
  static constexpr int kMenuZ = 4;
  static constexpr int kProfileZ = 5;
  static constexpr float kPressScale = 1.1f;
  static constexpr float kProfileLeft = 90;
  static constexpr const char* kTitleImage = "#arena_font_jjms.png";

  explicit ArenaHomeRootLayer(const pf::Table& params = pf::Table::object());

  // The controller becomes the target of the menu, the bar, both areas and the root's own taps.
  void setArenaHomeController(const ViewTargetPtr& controller);

  using SceneRootLayer::reloadView;
  // {roomListNodeInfo: {roomListConfig, selectedRoomIndex, zcwRoomId}, levelNodeInfo: {...}}.
  void reloadView(const pf::Table& info);
  // The leaderboard button follows RankManager::isNeedShowArenaHomeRankButton.
  void updateRankButton();
  void reloadRankRedPoint();
  // A pending level change: the carousel moves to the player's level.
  void changeToTargetCell();
  // Pushes a new rules dialog on the dialog stack (each tap on the rules button makes one).
  std::shared_ptr<ArenaRuleAlertLayer> showArenaRuleAlert();

  const std::shared_ptr<ArenaHomeRoomNode>& getHallNode() const { return roomNode_; }
  const std::shared_ptr<ArenaHomeLevelNode>& getLevelNode() const { return levelNode_; }
  const VKButtonPtr& getRankButton() const { return rankButton_; }
  const std::shared_ptr<RedPointNode>& getRankRedPoint() const { return rankRedPoint_; }
  ProfileNodePtr getProfileBar() const { return std::dynamic_pointer_cast<ProfileNode>(getProfileNode()); }
  std::shared_ptr<RedPointNode> newRedPoint(const pf::Table& params) const;

 private:
  void addRankButton();
  void rankButtonOnClicked();

  std::shared_ptr<ArenaHomeLevelNode> levelNode_;
  std::shared_ptr<ArenaHomeRoomNode> roomNode_;
  VKButtonPtr rankButton_;
  std::shared_ptr<RedPointNode> rankRedPoint_;
};

}  // namespace mj
