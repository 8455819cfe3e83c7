#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/engine/Scheduler.h"
#include "services/configs/PrivateHallConfig.h"
#include "ui/controllers/GameControllerBase.h"
#include "ui/controllers/components/PrivateTableTarget.h"
#include "ui/views/private/table/PrivateTableRootTarget.h"
#include "ui/views/private/GameSettingAlertLayer.h"
#include "ui/views/private/GameSettingConfirmAlertLayer.h"
#include "ui/views/private/PrivateGoldAlertLayer.h"
#include "ui/views/private/PrivateSettingAlertLayer.h"
#include "ui/views/private/table/ApplyHandCardLayer.h"
#include "ui/views/private/table/DealApplyHandCardAlertLayer.h"
#include "ui/views/private/table/InviteListViewAlertLayer.h"
#include "ui/views/private/table/PrivatePlayerInfoAlertLayer.h"

namespace mj {

class AlertLayerBase;
class PrivateManager;
class PrivateAlertRootLayer;
class PrivateTableRootLayer;
class PrivateTableUiLayer;

// The controller of the friend-room table. Dealing, turns, claims and the settlement screen work
// as at every table (the table base); on top of them it draws the desk of the room: the buttons,
// panels and tip line that follow the room's status and the player's role in it (host, seated
// player or onlooker, worked out afresh at every drawing), and it answers the room's pushes and
// answers. The desk status it shows is its own, apart from the manager's room status: a wire
// status, -1 while re-entering (draws nothing, the next status draws in full) or none (forgotten).
// Its delays are actions of this node, so they stop when the screen goes.
class PrivateTableController : public GameControllerBase,
                               public PrivateTableTarget,
                               public PrivateTableRootTarget,
                               public PrivatePlayerInfoTarget,
                               public GoldAlertSettleTarget,
                               public GameSettingConfirmTarget,
                               public GameSettingCloseTarget,
                               public GameSettingConfirmAgreeTarget,
                               public GameSettingConfirmRefuseTarget,
                               public InviteListViewTarget,
                               public PrivateSettingAlertTarget,
                               public ApplyHandCardTarget,
                               public DealApplyHandCardTarget {
 public:
  static constexpr int kReentering = -1;
  static constexpr float kPauseReloadDelay = 1.0f;
  static constexpr float kApplyCardDelay = 2.0f;
  static constexpr float kSettleClearDelay = 0.5f;
  static constexpr float kSettleStateDelay = 0.6f;
  static constexpr float kStartAnimDelay = 3.0f;
  // An onlooker refused this often in a game is offered no more hand views.
  static constexpr int kMaxRejects = 4;
  static constexpr int kHostPaysAll = 0;
  static constexpr int kEachPays = 1;
  // Auto-pay buys a missing heart for this many diamonds.
  static constexpr int kDiamondsPerHeart = 2;
  static constexpr float kRoomInfoButtonDelay = 0.13f;

  PrivateTableController() : GameControllerBase("PrivateTableController", "") {}
  void ctor(const pf::Table& params) override;
  std::shared_ptr<GameManagerBase> getGameManager() const override;
  std::shared_ptr<PrivateManager> getPrivateManager() const;
  std::optional<int> getModeType() const;
  std::shared_ptr<PrivateTableRootLayer> getPrivateTableRootLayer() const;
  std::shared_ptr<PrivateTableUiLayer> getPrivateUiLayer() const;
  std::shared_ptr<PrivateAlertRootLayer> getPrivateAlertRootLayer() const;

  // ---- the desk ----
  std::optional<int> getRoomStatus() const { return roomStatus_; }
  void setRoomStatus(std::optional<int> status) { roomStatus_ = status; }
  // Draws the desk of a status; the status already shown draws nothing unless forced.
  void changeState(int status, bool force = false);
  void resetDeskUi();
  // Shows the tip label, then its text; no tip leaves it empty.
  void updateDeskTipText(std::optional<DeskTipText> tip);
  void initRoom();
  void resetPrivateData() override { roomStatus_.reset(); }
  // Needs the connection; the exit answer is not waited for.
  bool doRequestExitRoom() override;
  // The hearts a game costs over the seats that pay them.
  void showHeartCostAnim();
  bool getStartAnimFlag() const { return startAnimFlag_; }
  bool getCurrentRecordFlag() const { return currentRecordFlag_; }

  // ---- the money checks ----
  // True when the hearts held cover the hearts needed, or auto-pay can buy the rest; otherwise the
  // diamond or heart offer opens.
  bool checkHeartPasses(long long needed, long long held);
  // True when the own debt stopped the action: the debt dialog is open.
  bool checkOweStops();
  // True when the player may start the next game: his net gold covers his debt and he owes nothing;
  // otherwise the gold offer or the debt dialog opens.
  bool checkTurnContinueGoldPasses();
  // The gold offer for the room's minimum of the series and the own debt.
  void offerGoldForNextGame();

  // ---- the room's people ----
  void reloadCardFriendListView();
  void addWatchNode(int uid);
  void removeWatchNode(int uid);
  // Refills an open invite list with the friends invitable now.
  void reloadInviteListView();

  // ---- from the root layer ----
  void seatLayerDidShowedSettle(GameSeatLayerBase& seatLayer) override;
  void backOnClicked() override;
  // Seated in a running game the leave warning asks first; otherwise the player leaves.
  void exitScene() override;
  // A series whose table cannot be played is left without the leave warning: staying would keep
  // the player at a table with no game and no ready button.
  void leaveUnplayableTable() override { doRequestExitRoom(); }
  void roomPlayerInfoOnClicked(pf::Node& sender) override;
  void roomPlayerInfoOnClickedClose(PrivateRoomPlayerInfoListView& list) override;
  void listViewHeadNodeOnClicked(PrivateCardFriendCell& cell) override;
  void onCurRecordOnClicked(pf::Node& sender) override;
  void gameSettingOnClicked(PrivateTableMoreMenu& menu) override;
  void onInviteDidClicked(PrivateTableRootLayer& root) override;
  void onTurnStartOnClicked(PrivateTableRootLayer& root) override;
  void onOffDeskOnClicked(PrivateTableRootLayer& root) override;
  void turnContinueOnClicked(VKButton& button) override;
  void pauseLayerContinueOnClicked(PrivateTableRootLayer& root) override;
  void pauseLayerFinishOnClicked(PrivateTableRootLayer& root) override;
  void heartCallback(PrivateTableRootLayer& root) override;
  using ControllerBase::heartCallback;
  // The heart counter's add: the quick heart purchase of every screen.
  void profileDidClickedAddHeart(pf::Node& sender) override;
  using GameControllerBase::profileDidClickedAddHeart;

  // ---- from the player card and the debt dialog ----
  void playerInfoCardFriendOnClicked(AlertLayerBase& card, int buttonTag) override;
  void playerInfoInviteOnClicked(AlertLayerBase& card, int buttonTag) override;
  void playerInfoClickedMirco(AlertLayerBase& card) override;
  void goldAlertDidClickedSettle(AlertLayerBase& alert) override;

  // ---- from the room settings dialog ----
  void gameProcessFinishTurnOnClicked(AlertLayerBase& dialog) override;
  void settingAlertLayerSaveData() override;

  // ---- from the round setup and confirmation dialogs ----
  // The setup dialog with the room's settings, the play cost and the round choices; the start
  // button hides.
  void showGameSettingAlertLayer();
  void gameSettingClickedClose(GameSettingAlertLayer& dialog) override;
  // The choice {deposite, playType, gameNum, payType, autopay, roomId}.
  void gameSettingClickedConfirm(GameSettingAlertLayer& dialog, const pf::Table& choice) override;
  void gameSettingConfirmConfirmClicked(GameSettingConfirmAlertLayer& dialog) override;
  void gameSettingConfirmRefuseClicked(GameSettingConfirmAlertLayer& dialog) override;
  // What the dialogs' handlers do with the dialog's values: true when the checks passed and the
  // request was tried (the dialog is to close, whether or not the request went out).
  bool confirmGameSetting(const pf::Table& choice);
  bool agreeGameSetting(bool autopay, long long targetHeart, long long targetGold);
  void refuseGameSetting(bool autopay);

  // ---- from the invite list ----
  void inviteListViewInvitedOnClicked(InviteListViewAlertLayer& dialog, InviteListViewCell& cell) override;
  void privateTableWXShareClicked(InviteListViewAlertLayer& dialog) override;
  void privateTableQQShareClicked(InviteListViewAlertLayer& dialog) override;
  // What a row's tap does for the seat of that screen direction; a row still locked sends nothing.
  void inviteFriend(int direction, int uid, bool enabled);
  // The invitable card friends as the invite list takes them ({cardFriendList, direction}).
  pf::Table inviteListParams(int direction) const;

  void onEnter() override;
  void onEnterTransitionFinish() override;

 protected:
  std::shared_ptr<SceneRootLayer> createSceneRootLayer(const pf::Table& params) override;
  AlertRootLayerPtr createAlertRootLayer(const pf::Table& params) override;
  void initEventListener() override;
  void handleLoginSuccess(const BusPayload& msg) override;
  void handleOnStart(const BusPayload& msg) override;

 private:
  enum class Role { kHost, kSeated, kWatch };
  Role role() const;
  bool isSeated() const;
  int selfUid() const;
  void drawDesk(PrivateRoomStatus status);
  void waitStatusDeskUi();
  void settingStatusDeskUi();
  void comfirmStatusDeskUi();
  void playStatusDeskUi();
  void pauseStatusDeskUi();
  void roundOverStatusDeskUi();
  void roundOverPauseStatusDeskUi();
  void comfirmOtherDesk();
  void showPauseLayer(bool isHost);
  void requestRestore();
  void offerApplyCard();
  void closeAllDialogs();
  void toast(const std::string& text);
  void reloadRoom();
  void refreshWatchStrip();
  void showCurrentRecord();
  void afterSettleState(std::optional<PrivateRoomStatus> status, bool seated);
  void playStartAnim();
  void openSettingDialog(bool isHost);
  void refreshConfirmDialog();
  void refreshConfirmDialogForHearts();
  // A series counts as running from its first game until it ends (its last settlement or the
  // host's end), also while paused or between games, though not while paused between games.
  bool isSeriesRunning() const;
  // Stores a changed auto-pay choice once its request went out.
  void saveAutoPay(bool autopay);
  void shareRoom(bool wechat);

  // ---- room events ----
  void handleOnResponseEnterRoom(const BusPayload& msg);
  void handleError(const BusPayload& msg);
  void handlePublishPrivateEnterRoom(const BusPayload& msg);
  void handlePublishPrivateExitRoom(const BusPayload& msg);
  void handleOnPublishPauseGame(const BusPayload& msg);
  void handleOnPublishPrivateKickOut(const BusPayload& msg);
  void handleOnPublishPlayerPosition(const BusPayload& msg);
  void handleResponseSetPlayerPosition(const BusPayload& msg);
  void handleResponeSettingGameInfo(const BusPayload& msg);
  void handlePublishSettingGameInfo(const BusPayload& msg);
  void handlePublishPrivateSettingGameInfo(const BusPayload& msg);
  void handlePublishDealSettingGameInfo(const BusPayload& msg);
  void handleDefaultSettingInfo(const BusPayload& msg);
  void handleDealSettingInfo(const BusPayload& msg);
  void handlePublishPrivateStartGame(const BusPayload& msg);
  void handleResponsePrivateReady(const BusPayload& msg);
  void handlePublishPrivateReady(const BusPayload& msg);
  void handlePublishPrivateContinueGame(const BusPayload& msg);
  void handlePublishPrivateSettle(const BusPayload& msg);
  void handleResponseGameRecordDetail(const BusPayload& msg);
  void handleResponseFinishTurn(const BusPayload& msg);
  void handlePublishPrivateFinishTurn(const BusPayload& msg);
  void handleDidOnDelCardFriend(const BusPayload& msg);
  void handleResponseApplyCardFriend(const BusPayload& msg);
  void handlePublishDealApplyCardFriend(const BusPayload& msg);
  void handlePublishPrivateDelCardFriend(const BusPayload& msg);
  void handlePublishPrivatePlayerStatus(const BusPayload& msg);
  void handlePublishPrivateChat(const BusPayload& msg);
  void handlePublishPrivateMakeSilence(const BusPayload& msg);
  void handleResponseHeartInfo(const BusPayload& msg);
  void handlePublishUserItems(const BusPayload& msg);
  void handlePublishUserGold(const BusPayload& msg);
  void handleResponsePayback(const BusPayload& msg);
  void handlePublishPrivateInviteRoom(const BusPayload& msg);

  std::optional<int> roomStatus_;
  bool startAnimFlag_ = false;
  bool currentRecordFlag_ = false;
  // The debt as it was when its payback was asked for: the gold push may clear it before the answer.
  long long paybackOwe_ = 0;
  // ==== voice clips (PrivateTableControllerVoice.cpp) and hand viewing (...HandView.cpp) ====
 public:
  // A recording ends by itself after this long; a sent one pauses the next press this long.
  static constexpr float kRecordLimit = 14.0f;
  static constexpr float kRecordPause = 3.0f;
  void onSpeechOnClicked(pf::Node& button, const std::string& phase) override;
  void tableMoreMenuDidClickedAudio(PrivateTableMoreMenu& menu) override;
  // Plays the clip at the path (when given) and shows the speaker's tip for that many seconds; the
  // clip's file is deleted when the tip ends.
  void playSpeechAuido(int uid, int seconds, const std::string& path);
  bool getVoiceOn() const { return voiceOn_; }
  bool getMayRecord() const { return mayRecord_; }
  bool getOwnClipPlaying() const { return ownClipPlaying_; }
  bool getIsRecordTimerRunning() const { return recordTimer_.has_value(); }
  void onExit() override;

  void applyCardNodeOnClicked(PrivateTableRootLayer& root) override;
  void applyHandCardLayerHeadNodeOnClicked(ApplyHandCardLayer& dialog, CardFriendHeadNode& head) override;
  void dealApplyHandCardOnOnConfirm(DealApplyHandCardAlertLayer& dialog) override;
  void dealApplyHandCardOnIgnore(DealApplyHandCardAlertLayer& dialog) override;

 private:
  void initVoiceAndHandViewListeners();
  void handleDidSpeechRecordStart(const BusPayload& msg);
  void handleDidSpeechRecordFinish(const BusPayload& msg);
  void handleResponsePrivateSpeech(const BusPayload& msg);
  void handleOnPublishPrivateSpeech(const BusPayload& msg);
  void startRecording();
  void stopRecording(bool discard);
  void cancelRecordTimer();
  void clipEnded(int direction, const std::string& path);
  pf::Table speechRoomId() const;
  void handlePublishApplyHandCard(const BusPayload& msg);
  void handlePublishDealApplyHandCard(const BusPayload& msg);
  void answerHandCard(DealApplyHandCardAlertLayer& dialog, bool confirm);
  void showApplyCardOffer();

  bool voiceOn_ = true;
  bool mayRecord_ = true;
  bool ownClipPlaying_ = false;
  std::optional<pf::Scheduler::TimerId> recordTimer_;
  // Clip files whose tip still runs; deleted on leaving when their timers can no longer do it.
  std::set<std::string> playingClips_;
};

}  // namespace mj
