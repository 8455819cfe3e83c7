#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "table/seat/SeatActionData.h"
#include "table/seat/SeatLocalSettleData.h"
#include "table/seat/SeatWaitWinData.h"
#include "ui/uikit/DelayedReload.h"
#include "ui/uikit/LayerBase.h"
#include "ui/uikit/ViewTarget.h"
#include "ui/views/game/seat/PlayerCardsNodeBase.h"
#include "ui/views/game/seat/bottom/BottomPlayerCardsNode.h"
#include "ui/views/game/settle/SeatEndAlertLayerBase.h"
#include "ui/views/game/settle/SettleLayer.h"
#include "ui/views/game/table/SeatActionMenuNode.h"
#include "ui/views/game/table/SeatCenterNode.h"
#include "ui/views/game/table/SeatDeal.h"
#include "ui/views/game/table/SeatHostNode.h"
#include "ui/views/game/table/SeatLackPickerLayer.h"
#include "ui/views/game/table/SeatWinningTiles.h"

namespace mj {

class AlertLayerBase;
class AlertRootLayer;
class GameManagerBase;
class GameSeatLayerBase;
class SeatData;
class SiChuanRealTimeSettleData;
class GameRoomData;
class SeatManagerPlayerLayer;
class SeatPairGroupNode;
class SeatTingGroupNode;

// What the seat layer tells its target (the table root layer).
struct SeatLayerCallback : public virtual ViewTarget {
  virtual void seatLayerDidFinishedDealAction(GameSeatLayerBase& seatLayer) { (void)seatLayer; }
  virtual void seatLayerDidShowedSettle(GameSeatLayerBase& seatLayer) { (void)seatLayer; }
};

// The playing surface of one table: the four sides' tiles, the centre compass with the turn timer,
// the claim menu, the meld choice and winning-tiles panels, the auto-play bar and the per-seat
// overlay. It re-reads the round model through the table's mode manager at every reload; reloads
// coalesce to one per 1/30 s, a deal reload runs at once, and while a discard is being thrown every
// immediate reload is dropped and the end of the throw reloads once. Its three sub-layers live on
// the root layer so that they interleave with the table overlay.
//
// It also plays the hand: each applied action shows its word, voice, throw and timer; claim taps
// become requests to the seat driver (SeatClaims); the winning-tiles panel answers the own hand
// (SeatWinningTiles); the deal runs from the compass's spinner through the sides'
// deal to the first turn and the robots' start; the end of the hand lays the hands open and shows
// the result banner and the settlement screen. Each rule variant derives its own layer and answers
// its game type.
class GameSeatLayerBase : public LayerBase,
                          public PlayerCardsNodeCallback,
                          public BottomPlayerCardsNodeCallback,
                          public BottomHandCardsNodeCallback,
                          public SeatCenterNodeCallback,
                          public SeatActionMenuCallback,
                          public SeatHostNodeCallback,
                          public SeatEndAlertLayerCallback,
                          public SettleLayerCallback,
                          public SeatLackPickerCallback {
 public:
  static constexpr float kReloadDelay = 1.0f / 30;
  static constexpr float kTickOverDelay = 0.2f;     // own timeout to the tick-over announcement
  static constexpr float kNohostDelay = 0.5f;       // cancel auto-play while holding a drawn tile
  static constexpr float kSettleShowDelay = 1.8f;   // banner shown to working out its play delay
  static constexpr float kLeastPlayDelay = 0.2f;
  static constexpr float kCenterAboveMiddle = 60;
  static constexpr int kTingItemId = 3301;          // shows the winning points while ready

  // `rootLayer` carries the sub-layers; `gameManager` is the table's mode manager.
  GameSeatLayerBase(pf::Node& rootLayer, std::shared_ptr<GameManagerBase> gameManager,
                    std::string settleCellName = "SettleCell");
  // Builds the children; called once by create.
  template <class Self>
  static std::shared_ptr<Self> createFor(pf::Node& rootLayer, std::shared_ptr<GameManagerBase> gameManager,
                                         std::string settleCellName = "SettleCell") {
    auto layer = LayerBase::create<Self>(rootLayer, std::move(gameManager), std::move(settleCellName));
    layer->initLayout();
    return layer;
  }

  // The game type of this layer; none for the base.
  virtual std::optional<int> getGameType() const { return std::nullopt; }

  const pf::NodePtr& getBottomLayer() const { return bottomLayer_; }
  const pf::NodePtr& getMiddleLayer() const { return middleLayer_; }
  const pf::NodePtr& getTopLayer() const { return topLayer_; }
  const std::shared_ptr<GameManagerBase>& getGameManager() const { return gameManager_; }
  const std::string& getSettleCellName() const { return settleCellName_; }
  std::shared_ptr<SeatData> getSeatData() const;
  bool getIsPause() const;
  int getSelfUid() const;
  bool getIsSingle() const;
  std::optional<int> getModeType() const;
  int getPlayerCount() const;
  bool getIsExited() const { return exited_; }
  bool getIsOutCardAnimating() const { return outCardAnimating_; }
  bool getIsDealFinishedGuard() const { return deal_.getIsDealFinishedGuard(); }
  int getImmediateReloadCount() const { return immediateReloads_; }
  const SeatActionDataPtr& getLastOutActionData() const { return lastOutActionData_; }

  const std::shared_ptr<SeatCenterNode>& getCenterNode() const { return centerNode_; }
  const std::shared_ptr<SeatActionMenuNode>& getActionMenuNode() const { return actionMenuNode_; }
  const std::shared_ptr<SeatPairGroupNode>& getPairGroupNode() const { return pairGroupNode_; }
  const std::shared_ptr<SeatTingGroupNode>& getTingGroupNode() const { return tingGroupNode_; }
  const std::shared_ptr<SeatHostNode>& getHostNode() const { return hostNode_; }
  const std::shared_ptr<SeatManagerPlayerLayer>& getManagerPlayerLayer() const { return managerPlayerLayer_; }
  // The own side's view (none before it is made) and the own hand in the round.
  BottomPlayerCardsNode* getOwnSide();
  std::shared_ptr<SeatPlayerCardsData> getOwnHand() const;

  // A reload request from the root layer; `isDealing` for the reload that starts a deal.
  void reloadData(bool isDealing);
  void immediateReloadData(bool isDealing);
  // The side view of a direction, created on first request; nothing without a direction.
  std::shared_ptr<PlayerCardsNodeBase> getPlayerCardsNode(std::optional<int> direction);
  // Throws a side's discard; reloads are held back until the tile lands, then one follows.
  void playOutCardAnim(int direction, const CardDataPtr& tile);
  // The worn tile back on all four sides (made when missing) and the own hand's adornments anew.
  void reloadEquip();
  // Takes the sub-layers off the root layer before the root drops this layer.
  void clearLayer();
  virtual void clear();

  void playerCardsNodeDidOutCardAnim(PlayerCardsNodeBase& area) override;
  void onExitTransitionStart() override;

  // ---- play: applied actions and the turn timer ----
  virtual void handleOnLastAction();
  void startActionTick(int direction);
  void stopActionTick();
  // The turn of a restored table runs as at the end of a deal: the compass does not start it from a
  // reload while the last action is the game's start.
  void resumeActionTick();
  void centerNodeDidActionTimeout(SeatCenterNode& compass) override;
  void didSelfActionTimeout();

  // ---- claims ----
  void actionMenuNodeDidSelectedAction(SeatActionMenuNode& menu, int action) override;
  void hideActionMenu() override;
  void hideGroupNode() override;

  // ---- auto-play ----
  virtual void handleOnHost(int uid);
  virtual void handleOnNoHost(int uid);
  void showHostNode();
  void hideHostNode();
  void hostNodeDidClickedCancel(SeatHostNode& hostNode) override;
  void seatCancelHost();

  // ---- deal ----
  void centerNodeDidFinishedDeal() override;
  void dealCardAnim(const std::shared_ptr<SeatData>& seatData);
  void playerCardsNodeDidFinishedDealAction(PlayerCardsNodeBase& area) override;
  void dealDidFinished();
  // The void-suit picker, for the void-suit variants.
  void showLackingLayer(const pf::Table& params);
  void hideLackingLayer();
  bool getIsShowLackingLayer() const;
  // A picker without a suit (timed out with no suggestion) is hidden and nothing is sent.
  void lackPickerLayerDidSelected(AlertLayerBase& picker, std::optional<int> suit) override;

  // ---- winning tiles ----
  void handCardsNodeDidSelectedCard(BottomHandCardsNode& row, const CardNodePtr& view) override;
  void handCardsNodeDidClickedTing(BottomHandCardsNode& row) override;
  void showTingGroup(const std::vector<std::shared_ptr<SeatWaitWinData>>& tiles, bool showPoints, bool toggle,
                     bool isSingle);
  bool isVisibleTingGroup() const;

  // ---- end of the hand ----
  virtual void handleSeatEnd();
  // A running settlement record the table hands on; only the Sichuan tables show them.
  virtual void handleRealTimeSettle(const std::shared_ptr<SiChuanRealTimeSettleData>& record) { (void)record; }
  // The chicken catch of the catch-the-chicken table; other tables have none.
  virtual void handleZhuoJi(const pf::Table& payload) { (void)payload; }
  // A void-suit choice the table has just asked to redraw for; only the Sichuan tables answer.
  virtual void handleOnLack(int uid, int lack) {
    (void)uid;
    (void)lack;
  }
  virtual void showSeatEndAnimate();
  virtual void showSeatSettle();
  void settleEndAnimateDidFinished(SeatEndAlertLayerBase& banner) override;
  void settleLayerDidClickedShare(SettleLayer& screen) override;
  void settleLayerDidClickedContinue(SettleLayer& screen) override;
  void settleLayerDidClickedBack(SettleLayer& screen) override;

 protected:
  virtual void initLayout();
  virtual void resetGameRoomData(const std::shared_ptr<GameRoomData>& gameRoomData, bool isDealing);
  virtual void resetSeatData(const std::shared_ptr<SeatData>& seatData, bool isDealing);
  void updateSeatPlayerCards(const std::shared_ptr<SeatData>& seatData);

  // The steps of an applied action, in the order handleOnLastAction runs them.
  void resetActionTick(SeatData& seatData, SeatActionData& action);
  void resetOutFlag(SeatData& seatData, const SeatActionDataPtr& action);
  void resetGroupNode(SeatData& seatData, SeatActionData& action);
  void resetRemainCardCount(SeatData& seatData, SeatActionData& action);
  void resetHandOutCardAnimate(SeatData& seatData, SeatActionData& action);

  // The children; a variant supplies its own.
  virtual std::shared_ptr<SeatManagerPlayerLayer> newManagerPlayerLayer();
  virtual std::shared_ptr<SeatTingGroupNode> newTingGroupNode();
  virtual std::shared_ptr<SeatPairGroupNode> newPairGroupNode();
  virtual std::shared_ptr<SeatActionMenuNode> newActionMenuNode();
  virtual std::shared_ptr<SeatCenterNode> newCenterNode();
  virtual std::shared_ptr<SeatHostNode> newHostNode();
  virtual std::shared_ptr<SeatEndAlertLayerBase> newSettleEndAlertLayer(int winStatus);
  virtual std::shared_ptr<AlertLayerBase> newSettleLayer(const SeatLocalSettleDataPtr& settleData);
  // From the result banner's push to working out its play delay.
  virtual float getSettleShowDelay() const { return kSettleShowDelay; }
  AlertRootLayer* getAlertRootLayer() const;
  // The side view of a direction, made on its first request; a variant's layer makes its own
  // side classes with makeSide. None for a direction without a side.
  virtual std::shared_ptr<PlayerCardsNodeBase> newPlayerCardsNode(int direction);
  // A new side with its animated hand, both on the bottom layer, the side at its direction's depth.
  template <class Side, class Hand>
  std::shared_ptr<PlayerCardsNodeBase> makeSide() {
    return addSide(PlayerCardsNodeBase::create<Side>(), HandNodeBase::create<Hand>(HandNodeBase::Options{.id = 1}));
  }
  // A tile with a ting mark has been selected since the last table action.
  bool hasTingDict() const { return winningTiles_.hasTingDict(); }

 private:
  std::shared_ptr<PlayerCardsNodeBase> addSide(std::shared_ptr<PlayerCardsNodeBase> side, std::shared_ptr<HandNodeBase> hand);
  void initChildren();
  // The auto-play bar as the round says: shown while the own seat is played for.
  void updateHostNode(const std::shared_ptr<SeatData>& seatData);
  // The controller of the table screen the seat layer sits on.
  TargetRef getController() const;
  ViewTargetPtr self();

  pf::Node& rootLayer_;
  std::shared_ptr<GameManagerBase> gameManager_;
  std::string settleCellName_;
  pf::NodePtr bottomLayer_, middleLayer_, topLayer_;
  DelayedReload delayedReload_{kReloadDelay, [this] { immediateReloadData(false); }};
  std::map<int, std::shared_ptr<PlayerCardsNodeBase>> sides_;
  bool exited_ = false;
  bool outCardAnimating_ = false;
  int immediateReloads_ = 0;
  SeatActionDataPtr lastOutActionData_;
  SeatWinningTiles winningTiles_{*this};
  SeatDeal deal_{*this};

  // The end of the deal starts the first turn's timer, a step of an applied action.
  friend class SeatDeal;

  std::shared_ptr<SeatCenterNode> centerNode_;
  std::shared_ptr<SeatActionMenuNode> actionMenuNode_;
  std::shared_ptr<SeatPairGroupNode> pairGroupNode_;
  std::shared_ptr<SeatTingGroupNode> tingGroupNode_;
  std::shared_ptr<SeatHostNode> hostNode_;
  std::shared_ptr<SeatManagerPlayerLayer> managerPlayerLayer_;
};

}  // namespace mj
