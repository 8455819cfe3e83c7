#pragma once
#include <memory>
#include <optional>

#include "ui/views/game/table/TableAlertTarget.h"
#include "ui/uikit/DelayedReload.h"
#include "ui/views/SceneRootLayer.h"
#include "ui/views/game/table/GameSeatLayerBase.h"
#include "ui/views/game/table/GameUiLayerBase.h"

namespace mj {

class GameManagerBase;
class GameRoomData;
class GameSettingLayer;
class SeatPlayerInfoAlertLayer;
class SeatPlayerData;
class GoodsData;
class RoomData;
class SiChuanRealTimeSettleData;

// The scene root of every table screen: the table cloth, the seat layer of the round's game type
// and the edge bars. It is the one entry through which the table controller redraws the table.
// Reloads coalesce to one per 1/60 s; while the deal runs (dealing guard) and while the end of
// the round shows (settling guard) they are dropped, and each guard falls after 10 s at the latest.
// A new deal clears the settling guard. The seat layer is replaced when the game type changes.
class GameRootLayerBase : public SceneRootLayer,
                          public SeatLayerCallback,
                          public GameUiLayerCallback,
                          public TableAlertTarget {
 public:
  static constexpr float kReloadDelay = 1.0f / 60;
  static constexpr float kGuardSeconds = 10;
  // The marquee strip between the two heads at the top of the table.
  static constexpr float kMarqueeLeft = 290;
  static constexpr float kMarqueeWidth = 485;

  explicit GameRootLayerBase(std::shared_ptr<GameManagerBase> gameManager);
  // Builds the children; called once after construction.
  virtual void initLayout();

  const std::shared_ptr<GameManagerBase>& getGameManager() const { return gameManager_; }
  const std::shared_ptr<GameSeatLayerBase>& getSeatLayer() const { return seatLayer_; }
  const std::shared_ptr<GameUiLayerBase>& getUiLayer() const { return uiLayer_; }
  std::shared_ptr<SeatData> getSeatData() const;
  // The room and its seated players; none without a mode manager.
  std::shared_ptr<GameRoomData> getGameRoomData() const;
  bool getIsDealing() const { return isDealing_; }
  bool getIsSettling() const { return isSettling_; }
  bool getIsExited() const { return isExited_; }
  int getImmediateReloadCount() const { return immediateReloads_; }

  void reloadData();
  void immediateReloadData(bool needDeal);
  void immediateReloadData() override { immediateReloadData(false); }
  void handleOnLastAction();
  // A table given back by the server: redrawn, and its turn counts on although no deal started it.
  void handleOnRestore();
  void handleOnHost(int uid);
  void handleOnNoHost(int uid);
  // Another player's ready mark, shown by the overlay.
  void handleOnReady(int uid);
  // A drawn round and a player who left (the controller has reloaded already): mode hooks.
  virtual void handleOnFlow() {}
  virtual void handleOnLeave(int uid) { (void)uid; }
  virtual void handleSeatEnd();
  // A running settlement record, batched and shown by the seat layer.
  void handleRealTimeSettle(const std::shared_ptr<SiChuanRealTimeSettleData>& record);
  // A seat gave up or went on after running out of money.
  void handleConfirmLose(int uid, bool lose);
  // The app went to the background: a mode hook.
  virtual void pauseTableSeat() {}
  // New money or items: the overlay redraws, except while a deal or the end of a round shows.
  void reloadProfile() override;
  // Equipment put on or taken off: the cloth, the tile backs and an open equipment dialog follow
  // at once, mid-round too.
  void reloadEquip();
  // The chicken catch after a win, passed on to the seat layer.
  void handleZhuoJi(const pf::Table& payload);
  // A void-suit choice: the table redraws, then the seat layer goes on with it.
  void handleOnLack(int uid, int lack);
  void seatLayerDidFinishedDealAction(GameSeatLayerBase& seatLayer) override;
  void seatLayerDidShowedSettle(GameSeatLayerBase& seatLayer) override;

  // Leaving: the up-room choice is forgotten and the table's cached animations dropped.
  void onExitTransitionStart() override;

  // ---- room and money flow: after each round, and when a seat runs out of money ----
  // How long the after-round step waits before it clears the table, and the broke offers' wait
  // after a move down.
  static constexpr float kClearDelay = 0.5f;
  static constexpr float kBrokeMoveWait = 1;
  static constexpr float kSurrenderDelay = 2;
  static constexpr int kRoomBannerZ = 999;

  void handleOnChangeChargeStatus();
  // The after-round step: drop the round, clear the table shortly after, then meet the player's
  // money against the room (forced up, broke offers, down-room offer).
  virtual void retsetGame();
  // Mode offers; each answers true when an offer is on screen. The base offers nothing.
  bool showRelief() override { return false; }
  virtual bool showBrokeCharge(const RoomData& /*room*/) { return false; }
  bool showDownRoomCharge(const RoomData& /*room*/) override { return false; }
  bool showBrokeNotice(const RoomData& /*room*/) override { return false; }
  bool showForceUpRoom(const RoomData* room) override;
  // Moves to another room of the hall without a gold check; the gold problem is left to the offers.
  void downRoom(const RoomData* room) override;
  void upRoom(const RoomData* room, bool startAfter) override;
  // The table dialogs' move: to the room of the record (hall and room ids) the dialog carries.
  void upRoom(const pf::Table& room, bool startNext) override;
  void resetStartMenu() override;
  bool closeRelief() override;
  void checkChargeStatus();
  bool getChargeingShowRelief() const { return chargeingShowRelief_; }

  // ---- the more menu's entries ----
  static constexpr const char* kHostOnlyInPlayToast = "只能在打牌中使用托管";
  static constexpr const char* kNoRoundSettleToast = "牌局还未开始，暂无结算";
  void moreMenuDidClickedExit() override;
  void moreMenuDidClickedHost(GameUiLayerBase& overlay) override;
  void moreMenuDidClickedSetting(GameUiLayerBase& overlay) override;
  void biaoqingOnClicked(VKButton& button) override;
  // The player card of the head's player, opened beside the head; nothing for an empty seat.
  void headNodeDidClicked(GameHeadNode& head) override;
  // The equipment dialog, by its view name.
  void zhuangbeiOnClicked(VKButton& button) override;
  void questionOnClicked() override;
  void jiesuanOnClicked() override;

 protected:
  // The seat layer of a game type; the base view for an unknown type.
  virtual std::shared_ptr<GameSeatLayerBase> newSeatLayer(std::optional<int> gameType);
  virtual pf::NodePtr newBackgroundLayer();
  // The overlay of the mode: heads, ready marks and the start menu.
  virtual std::shared_ptr<GameUiLayerBase> newUiLayer();
  virtual std::string getSettleCellName() const { return "SettleCell"; }
  virtual std::shared_ptr<GameSettingLayer> newSettingLayer();
  virtual std::shared_ptr<SeatPlayerInfoAlertLayer> newPlayerInfoAlertLayer(std::shared_ptr<SeatPlayerData> player);
  // After a round whose money fits the room and with no turn-luck offer pending: where a mode points
  // the player to a higher room. The base points nowhere.
  // Opens the quick-recharge dialog of that id for the goods; false without goods or when it did
  // not open.
  bool showQuickRecharge(int alertId, const std::shared_ptr<const GoodsData>& goods, const std::string& reason);
  void toast(const std::string& text);
  virtual void offerUpRoom(const RoomData& room, long long gold) {
    (void)room;
    (void)gold;
  }
  // The settlement screen is gone: the table may redraw and the mode's overlay learns it closed.
  void endSettling();

 private:
  void addEdgeBars();
  // A pending turn-luck offer, shown in place of the other offers; false when none is pending.
  bool showPendingZhuanYun();
  void showBrokeOffers(const RoomData& lowest);
  // The own seat's hand state while it is in the charge state, else none.
  std::shared_ptr<SeatPlayerCardsData> getChargingCards() const;
  void openSurrender();
  void startNextRound();

  std::shared_ptr<GameManagerBase> gameManager_;
  std::shared_ptr<GameSeatLayerBase> seatLayer_;
  std::optional<int> seatLayerGameType_;  // the round's game type the seat layer was made for
  std::shared_ptr<GameUiLayerBase> uiLayer_;
  pf::NodePtr dealingTimer_, settlingTimer_;
  DelayedReload delayedReload_{kReloadDelay, [this] { immediateReloadData(false); }};
  bool isExited_ = false;
  bool isDealing_ = false;
  bool isSettling_ = false;
  int immediateReloads_ = 0;
  bool chargeingShowRelief_ = false;
};

}  // namespace mj
