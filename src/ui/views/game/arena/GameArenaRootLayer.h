#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "services/models/arena/ArenaMemberData.h"
#include "ui/views/game/arena/GameArenaUiLayer.h"
#include "ui/views/game/arena/SituationSettleTarget.h"
#include "ui/views/game/table/GameRootLayerBase.h"

namespace mj {

class BattlefieldReportNode;
class GameArenaManager;
class MatchGroupSucceedLayer;
class SituationSettleLayer;

// The scene root of the arena table: the table root with the team-formed screen before the first
// deal, the standings panel, watching a team-mate's table, the battlefield banners and the team
// result with the level dialog and the red envelope.
//
// Every change between the own table and a watched one rebuilds the scene; a new root layer reads
// the session's marks when it is made (initLayout) and acts on them once the scene has entered.
class GameArenaRootLayer : public GameRootLayerBase, public GameArenaUiLayerCallback, public SituationSettleTarget {
 public:
  static constexpr int kPanelZ = 100;
  static constexpr int kTeamResultZ = 1000;
  static constexpr int kBannerZ = 2000;
  static constexpr float kRestoreMySeatDelay = 1;
  static constexpr float kRedEnvelopeDelay = 3;
  static constexpr long long kReliefShortfall = 3000;
  static constexpr const char* kArenaAtlas = "res/texture/arena_icon.plist";
  static constexpr const char* kSettleCellName = "game.arena.ArenaSettleCell";
  static constexpr const char* kNoStandingsToast = "未获取到战况信息";
  static constexpr const char* kWatchedEndedToast = "围观失败，牌桌已经结束！";
  static constexpr const char* kExitOnlookToast = "您已退出围观牌桌";
  static constexpr const char* kReliefClaimingToast = "正在领取救济";
  static constexpr const char* kReplayGoldReason = "竞技场-结算后选择继续游戏时";

  explicit GameArenaRootLayer(std::shared_ptr<GameManagerBase> gameManager);

  // The table root's layout, then what the session's marks ask of the new scene.
  void initLayout() override;
  // The team-formed animation, then the restore of a watched table or of the own table.
  void onEnterTransitionFinish() override;

  GameArenaManager& getArena() const;
  std::shared_ptr<GameArenaUiLayer> getArenaUiLayer() const;

  // ---- the entry marks ----
  void readyRestoreOnlookSeat(std::optional<int> uid);
  void readyRestoreMySeat(std::optional<std::string> toast);
  // Asks for the watched table (the remembered uid, else the own) under the watching loading.
  void restoreOnlookSeat();
  // Back to the kept own table; without one the arena restore is asked for it.
  void restoreMySeat();
  // The table is drawn once the team-formed screen has gone; without a round by then (its start
  // went by during the animation) the arena restore is asked for it.
  void flyHeadAnim();
  bool getIsShowArenaOnlookingLoading() const { return isShowArenaOnlookingLoading_; }
  std::optional<int> getNeedRestoreOnlookUid() const { return needRestoreOnlookUid_; }
  bool getIsShowArenaRestoreLoading() const { return isShowArenaRestoreLoading_; }
  const std::optional<std::string>& getRestoreToast() const { return restoreToast_; }
  bool getIsShowedSeatSettle() const { return isShowedSeatSettle_; }
  void setIsShowedSeatSettle(bool shown) { isShowedSeatSettle_ = shown; }

  // ---- the standings panel ----
  void situationOnClicked() override;
  void showSituationSettleLayer();
  void resetSituationSettleLayer();
  void closeSituationSettleLayer();
  void situationBackSeatOnClicked(SituationSettleLayer& panel, bool allDone) override;
  void situationBackTeamOnClicked(SituationSettleLayer& panel) override;
  void situationSettleLayerClose(SituationSettleLayer& panel) override;
  const std::shared_ptr<MatchGroupSucceedLayer>& getMatchGroupSucceedLayer() const { return matchGroupSucceedLayer_; }
  const std::shared_ptr<SituationSettleLayer>& getSituationSettleLayer() const { return situationSettleLayer_; }

  // The player left his table's settlement screen: the watch ends, or the standings open.
  void seatLayerDidShowedSettle(GameSeatLayerBase& seatLayer) override;
  void updateOnlookViewData();

  // ---- the team result ----
  void showTeamWinAmin(const ArenaMemberDataArr& members);
  void showTeamLoseAmin(const ArenaMemberDataArr& members);
  void checkRedEnvelopeReward();
  void showRedEnvelopeOpenAmin(long long gold);

  // ---- banners, relief, the end of a round ----
  // One banner at a time; a report handed over while one shows waits for it.
  void showBattlefieldReport(const pf::Table& report);
  const std::shared_ptr<BattlefieldReportNode>& getBattlefieldReportNode() const { return battlefieldReportNode_; }
  bool showRelief() override;
  // The standings panel closes before the seat layer shows the end of the round.
  void handleSeatEnd() override;

 protected:
  std::shared_ptr<GameUiLayerBase> newUiLayer() override;
  std::string getSettleCellName() const override { return kSettleCellName; }
  virtual std::shared_ptr<MatchGroupSucceedLayer> newMatchGroupSucceedLayer();
  virtual std::shared_ptr<SituationSettleLayer> newSituationSettleLayer();

 private:
  // The own settlement has been left while the player is not watching.
  void didShowedOwnSettle();
  void showTeamResult();
  void playTeamFormed();
  void playNextBanner();
  // A pending luck-change offer opens and is dropped; false when none is pending.
  bool showPendingZhuanYun();
  // Team, session and watch are dropped on the way out of the arena table.
  void leaveArenaTable(bool autoInvite);
  void toastText(const std::string& text);

  bool isShowedSeatSettle_ = false;
  bool isShowArenaOnlookingLoading_ = false;
  std::optional<int> needRestoreOnlookUid_;
  bool isShowArenaRestoreLoading_ = false;
  std::optional<std::string> restoreToast_;
  std::shared_ptr<MatchGroupSucceedLayer> matchGroupSucceedLayer_;
  std::shared_ptr<SituationSettleLayer> situationSettleLayer_;
  std::shared_ptr<BattlefieldReportNode> battlefieldReportNode_;
  std::deque<pf::Table> waitingReports_;
};

}  // namespace mj
