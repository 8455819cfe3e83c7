#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/controllers/ControllerBase.h"
#include "ui/views/bag/BagViewTargets.h"
#include "ui/controllers/components/PayCancelTarget.h"
#include "ui/views/friend/PlayerInfoAlertTargets.h"
#include "ui/views/game/settle/SettleLevelUpTarget.h"
#include "ui/views/guide/GuideCover.h"
#include "ui/views/game/table/TableScreen.h"

namespace mj {

class GameManagerBase;
class GameRootLayerBase;
class TableTipLayer;

// The controller of every table screen and the base of the mode controllers. It turns the seat
// driver's events into calls on the table root layer or into a reload of the whole table, and runs
// the exit from the table. It draws nothing itself. A mode whose table is not built yet passes a
// title, which shows on a plain background in place of the table.
class GameControllerBase : public ControllerBase,
                           public PayCancelTarget,
                           public BagEquipNodeTarget,
                           public EquipPickerTarget,
                           public PlayerInfoAlertTarget,
                           public SettleLevelUpTarget,
                           public PackageTableExitTarget,
                           public OwnGuideScreen,
                           public TableScreen {
 public:
  GameControllerBase() : GameControllerBase("GameControllerBase", "牌桌") {}

  bool getIsTable() const { return true; }
  // The mode's game manager; none in the base.
  std::shared_ptr<GameManagerBase> getGameManager() const override { return nullptr; }
  std::shared_ptr<GameRootLayerBase> getTableRootLayer() const;
  // The first-time pages of the table's rule variant.
  bool isOwnGuideShowing() const override;

  void reloadData();
  void backOnClicked() override;
  void exitScene() override;

  // Entering marks the first table entry among the tutorial flags, then checks the money and
  // draws the table, unless a stored weak game is still being played through.
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  static constexpr const char* kQuickStartTutorial = "quickstart";

  // The table's subscriptions in the order they are made: the event and its handler.
  using TableEventHandler = void (GameControllerBase::*)(const BusPayload&);
  struct TableEvent {
    const char* name;
    TableEventHandler handler;
  };
  static const std::vector<TableEvent>& getTableEvents();

  // ---- table tips ----
  static constexpr int kTableTipZ = 95;
  static constexpr float kTableRewardDelay = 1;
  void ctor(const pf::Table& params) override;
  const std::shared_ptr<TableTipLayer>& getTableTipLayer() const { return tableTipLayer_; }
  void setTableTipLayer(std::shared_ptr<TableTipLayer> layer) { tableTipLayer_ = std::move(layer); }
  void showCommonTip();
  void showLimitTimeTip();
  void showTriggerTip(int id);
  // ---- the player's money against the room ----
  // On entering: below the room's minimum, the mode's relief opens when it is due and not open.
  virtual void checkGoldEnough();
  // A cancelled payment settles the charge state of a round being played and counts a refused
  // broke offer by the goods' package kind. Between rounds it then re-checks the room: a lower
  // room that fits is entered with its banner; with none, relief when due, else the player leaves
  // the table. The payment component calls it after announcing the refusal.
  void didCancelPay(const std::shared_ptr<const GoodsData>& goods, bool midRound = false) override;
  // After a round's settlement cards: the level-up dialog when the round raised the level.
  void checkLevelUp() override;
  // ---- the equipment dialog: every slot opens its picker; the panel follows the answers ----
  void bagEquipNodeDidClickedCell(BagEquipNode& panel, EquipCell& cell) override;
  void equipPickerDidClickedCell(EquipPickerLayer& picker, BagItemCell& cell) override;
  // ---- the player card of a seat: its friend buttons; without a close operation it just hides ----
  void playerInfoAlertClickedAddFriend(PlayerInfoAlertLayer& card) override;
  void playerInfoAlertClickedDelFriend(PlayerInfoAlertLayer& card) override;

 protected:
  GameControllerBase(std::string className, std::string nameWithoutTable)
      : ControllerBase(std::move(className)), nameWithoutTable_(std::move(nameWithoutTable)) {}
  // The base's components, then the package offers and the equipment panel's three.
  void initComponent(const pf::Table& params) override;
  void initSceneRootLayer(const pf::Table& params) override;
  void initEventListener() override;
  // A table entered with a due guide shows the guide pages of its game type over the table.
  void showGuideWhenDue(const pf::Table& params);
  // Hands the uid of the push to the root layer's handler; nothing without a uid or a table.
  void forwardUid(const BusPayload& msg, void (GameRootLayerBase::*handle)(int));
  // Chat pushed back, delivered locally or said by a robot shows at its sender's head.
  void handleChat(const BusPayload& msg);
  // Another player's ready mark.
  virtual void handleOnReady(const BusPayload& msg);
  // A drawn round; the table's hook.
  virtual void handleOnFlow(const BusPayload& msg);
  // The answer to the own forced leave: an accepted one leaves the table.
  virtual void handleForceLeave(const BusPayload& msg);
  // Another player was made to leave: the table's hook of a leave, without a reload.
  virtual void handleOnForceLeave(const BusPayload& msg);
  // The app went to the background.
  virtual void handlePauseTableSeat(const BusPayload& msg);
  // A running settlement record of the Sichuan rules, for the seat layer to batch and show.
  void handleRealTimeSettle(const BusPayload& msg);
  // A seat gave up or went on after running out of money: the table redraws.
  void handleConfirmLose(const BusPayload& msg);
  // The answer to an online relief claim at the table.
  void handleResponseRelief(const BusPayload& msg);
  // An equip or unequip answer: the table shows the equipment now worn at once.
  void handleInstallEquip(const BusPayload& msg);
  void handleUninstallEquip(const BusPayload& msg);

  void handleReload(const BusPayload& msg);
  void handleOnChangeTable(const BusPayload& msg) { handleReload(msg); }
  // The restore answer; the base redraws the table, or leaves one the server gave back unplayable.
  virtual void handleOnRestore(const BusPayload& msg);
  // Leaves the table after a toast that says its table could not be played; true for such an answer.
  bool leaveRefusedTable(const BusPayload& msg);
  // Leaves a table that cannot be played: the toast has told the player, so nothing asks again.
  virtual void leaveUnplayableTable() { exitScene(); }
  virtual void handleOnStart(const BusPayload& msg);
  virtual void handleOnLastAction(const BusPayload& msg);
  virtual void handleOnHost(const BusPayload& msg);
  virtual void handleOnNoHost(const BusPayload& msg);
  virtual void handleLeave(const BusPayload& msg);
  virtual void handleOnLeave(const BusPayload& msg);
  virtual void handleAction(const BusPayload& msg);
  virtual void handleSeatEnd(const BusPayload& msg);
  void handleZhuoJi(const BusPayload& msg);
  virtual void handleOnChangeChargeStatus(const BusPayload& msg);
  // The own gold push with gold added mid-round settles the charge state again.
  void handleOnUserGold(const BusPayload& msg);
  void handleOnLack(const BusPayload& msg);
  virtual void initTableTipLayer(const pf::Table& params);
  // A tip asked by the table views: by `id` a trigger tip, else by `typeId` (1 common, 2 limited).
  void handleShowTip(const BusPayload& msg);
  // The table is redrawn from the model.
  virtual void handleSeatError(const BusPayload& msg);
  // A paid order lets a seat that had to top up go on; heard after the payment component's answer.
  void handleDidUpdateOrderResult(const BusPayload& msg);

  // ---- the base's handlers, as the table answers them ----
  // Gold that came in mid-round lets a seat that had to top up go on.
  void handleOnUserItems(const BusPayload& msg) override;
  // The achievement toasts, the title dialog (after kTableRewardDelay) and the level-up dialog
  // wait until no round is played; nothing else of the base's handling runs at the table.
  void handleOnAchievement(const BusPayload& msg);
  void handleOnTitle(const BusPayload& msg);
  void handleLevelUp(const BusPayload& msg);
  // Network losses are not shown while the table is played offline.
  void handleSocketConnectError(const BusPayload& msg) override;
  void handleSocketConnectFail(const BusPayload& msg) override;
  void handleHttpRequestFail(const BusPayload& msg) override;
  void handleReconnectTimeout(const BusPayload& msg) override;
  void handleNetworkChange(const BusPayload& msg) override;

  // The mode's relief: whether some is left today, its dialog's id, and opening it. None in the base.
  virtual bool checkRelief() { return false; }
  virtual std::optional<int> getReliefAlertId() const { return std::nullopt; }
  virtual void showModeRelief() {}
  // Opens the mode's relief unless its dialog is open; false when none is left today.
  bool offerModeRelief();
  bool getIsPlayingRound() const;
  // No round model, or one whose players are still being seated.
  bool getIsBetweenRounds() const;
  static bool getIsSinglePlay();
  // After an online round: with no relief to claim and not all of today's used up, the server is
  // asked for the relief again, for the room flow after the round.
  void checkReliefAtSeatEnd();
  static void markQuickStartTutorial();
  // A cancelled broke package or broke quick charge counts as refused.
  static void countBrokeRefusal(const GoodsData* goods);

 private:
  std::string nameWithoutTable_;
  std::shared_ptr<TableTipLayer> tableTipLayer_;
};

}  // namespace mj
