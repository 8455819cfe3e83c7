#pragma once
#include <optional>

#include "ui/controllers/ControllerBase.h"
#include "ui/views/arena/ArenaHomeRootLayer.h"
#include "ui/views/arena/ArenaHomeRootTarget.h"

namespace mj {

class ArenaHomeRoomCell;

// The arena home: the player's level and the arena rooms. Choosing a room asks for a team in it
// (or takes the player back to the team he is still in); the shared enter-team answer then opens
// the team lobby. It keeps one value: the room last picked in the list.
class ArenaHomeController : public ControllerBase, public ArenaHomeRootTarget {
 public:
  static constexpr float kRejoinDelay = 1;
  static constexpr const char* kNoNetworkText = "网络异常";
  static constexpr const char* kNoRecordText = "正在获取个人信息...";
  static constexpr const char* kBackToTeamText = "回到队伍中";
  static constexpr const char* kRechargeReason = "竞技场-选择玩法时";
  static constexpr const char* kRuleLabel = "规则";
  static constexpr const char* kRankLabel = "排行榜";

  ArenaHomeController() : ControllerBase("ArenaHomeController") {}
  void ctor(const pf::Table& params) override;

  std::shared_ptr<ArenaHomeRootLayer> getArenaHomeRootLayer() const;
  std::optional<int> getPickedRoomId() const { return pickedRoomId_; }

  void onEnterTransitionFinish() override;
  void backOnClicked() override;
  void reloadView() override;
  void checkArenaLevelChange();
  // The room picked in the list is entered: see the order of checks in the source.
  void arenaRoomNodeDidClickedEnter(ArenaHomeRoomListView& list, ArenaHomeRoomCell& cell);

  void arenaHomeRoomListViewDidClickedCell(ArenaHomeRoomListView& list, ArenaHomeRoomCell& cell) override;
  void arenaHomeSceneMenuDidClickedRule(ArenaHomeLevelNode& node, VKButton& button) override;
  void arenaHomeSceneMenuDidClickedRank(ArenaHomeRootLayer& root, VKButton& button) override;

 protected:
  void initSceneRootLayer(const pf::Table& params) override;
  void initEventListener() override;

 private:
  void stArenaHomeBtn(const pf::Table& label);
  pf::Table levelNodeInfo();

  std::optional<int> pickedRoomId_;
};

}  // namespace mj
