#pragma once
#include <memory>
#include <optional>

#include "services/models/arena/ArenaMemberData.h"
#include "ui/controllers/GameControllerBase.h"
#include "ui/views/game/arena/ArenaPlayerSettleDetailAlertLayer.h"
#include "ui/views/game/arena/GameArenaScreenTarget.h"
#include "ui/views/game/arena/SituationSettleTarget.h"

namespace mj {

class GameArenaManager;
class GameArenaRootLayer;

// The controller of the arena table: the table controller over the arena session. It turns the
// arena's events into screen changes: the standings and the team result, the battlefield banners,
// the watch panel, the switch between the own table and a watched team-mate's (each a rebuild of
// the scene), the arena restore and its failure, seat chat and the back key.
class GameArenaController : public GameControllerBase,
                            public SituationSettleControllerTarget,
                            public ArenaSettleDetailTarget,
                            public GameArenaScreenTarget {
 public:
  // The leave and the new watch of a switch between watched tables. It outlives the controller:
  // the switch's timer holds it and may fire after the scene has been rebuilt.
  struct SwitchOnlookState {
    bool switchOnlookExiting = false;  // the leave request went out and waits for its answer
    bool exitOnlookSucc = false;       // the leave was answered with success
  };
  static constexpr float kSwitchOnlookWait = 0.5f;
  static constexpr const char* kSwitchTooOftenToast = "切换围观太频繁，请稍后";
  static constexpr const char* kNoMateTableToast = "无法获取队友牌桌信息";
  static constexpr const char* kNoMateToast = "无法获取队友信息";
  static constexpr const char* kOnlookFailedToast = "该牌局已结算";
  static constexpr const char* kExitOnlookFailedToast = "请求退出围观失败";
  static constexpr const char* kNoSettleDataToast = "该玩家没有结算数据";
  static constexpr const char* kRestoreOnlookFailedToast = "恢复围观牌局失败";
  static constexpr const char* kRestoreFailedToast = "恢复牌局失败";

  GameArenaController() : GameControllerBase("GameArenaController", "") {}

  std::shared_ptr<GameManagerBase> getGameManager() const override;
  GameArenaManager& getArena() const;
  std::shared_ptr<GameArenaRootLayer> getArenaRootLayer() const;
  const std::shared_ptr<SwitchOnlookState>& getSwitchOnlookState() const { return switchState_; }

  void backOnClicked() override;
  // To the team lobby, the scene history emptied.
  void exitScene() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  // The oldest battlefield report to the root layer, unless a banner plays: the root layer asks
  // again when it ends, so the reports come one after another, oldest first.
  void checkBattlefieldReport() override;
  // The reward component's, forced: on the arena table it waits for the team result.
  bool showArenaLevelChange() override;
  void showPlayerInfoAlertLayer(const ArenaMemberDataPtr& player);

  // ---- the standings panel's rows and the settlement detail ----
  void clickedSituationSettleLayerGroupMemberHeadNode(SituationGroupCell& cell, SituationGroupMemberNode& member) override;
  void clickedSituationSettleLayerGroupOnlookers(SituationGroupCell& cell, VKButton& button) override;
  void clickedSituationSettleLayerGroupRedEnvelope(SituationGroupCell& cell, VKButton& button) override;
  void clickedSituationPlayerHeadNode(ArenaPlayerSettleDetailAlertLayer& alert, HeadButtonNode& head) override;

 protected:
  std::shared_ptr<SceneRootLayer> createSceneRootLayer(const pf::Table& params) override;
  void initSceneRootLayer(const pf::Table& params) override;
  void initEventListener() override;
  void handleOnStart(const BusPayload& msg) override;
  void handleOnHost(const BusPayload& msg) override;
  void handleOnRestore(const BusPayload& msg) override;
  void handleDidResponseSelfInfo(const BusPayload& msg) override;

  void handleArenaSituation(const BusPayload& msg);
  void handleArenaOnlook(const BusPayload& msg);
  void handleOnArenaSettle(const BusPayload& msg);
  void handleOnArenaOnlook(const BusPayload& msg);
  void handleArenaExitOnlook(const BusPayload& msg);
  void handleOnArenaExitOnlook(const BusPayload& msg);
  void handleNewBattlefieldReport(const BusPayload& msg);
  void handleArenaOnlookList(const BusPayload& msg);
  void handleOnArenaSeatSettle(const BusPayload& msg);
  void handleOnArenaSeatChat(const BusPayload& msg);
  void handleArenaSeatRestore(const BusPayload& msg);
  void handleArenaSeatRestoreFail(const BusPayload& msg);
  // The table's last dialog has closed.
  void handleCloseAllAlert(const BusPayload& msg);

 private:
  // Nothing logs in again by itself at this table: with the connection down, no retry running and
  // no dialog left, the network-error dialog comes back with its 重新连接.
  void offerReconnectWhenStranded();
  // The own table comes back: the watch state goes and the scene is rebuilt on the kept table.
  void returnToOwnTable();
  void rebuildScene();
  void showArenaGameDidEnd();
  void hideLoading();

  std::shared_ptr<SwitchOnlookState> switchState_ = std::make_shared<SwitchOnlookState>();
};

}  // namespace mj
