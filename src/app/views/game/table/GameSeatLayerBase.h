#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/uikit/LayerBase.h"
#include "app/views/game/seat/PlayerCardsNodeBase.h"

namespace mj {

class GameManagerBase;
class GameSeatLayerBase;
class SeatData;
class GameRoomData;

// What the seat layer tells its target (the table root layer).
struct SeatLayerCallback : public virtual ViewTarget {
  virtual void seatLayerDidFinishedDealAction(GameSeatLayerBase& seatLayer) { (void)seatLayer; }
  virtual void seatLayerDidShowedSettle(GameSeatLayerBase& seatLayer) { (void)seatLayer; }
};

// The playing surface of one table: the four sides' tiles. It re-reads the round model through the
// table's mode manager at every reload; reloads coalesce to one per 1/30 s, a deal reload runs at
// once, and while a discard is being thrown every immediate reload is dropped and the end of the
// throw reloads once. Its three sub-layers live on the root layer so that they interleave with the
// table overlay. Each rule variant derives its own layer and answers its game type.
class GameSeatLayerBase : public LayerBase, public PlayerCardsNodeCallback {
 public:
  static constexpr float kReloadDelay = 1.0f / 30;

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
  bool getIsExited() const { return exited_; }
  bool getIsOutCardAnimating() const { return outCardAnimating_; }
  int getImmediateReloadCount() const { return immediateReloads_; }

  // A reload request from the root layer; `isDealing` for the reload that starts a deal.
  void reloadData(bool isDealing);
  void immediateReloadData(bool isDealing);
  // The side view of a direction, created on first request; nothing without a direction.
  std::shared_ptr<PlayerCardsNodeBase> getPlayerCardsNode(std::optional<int> direction);
  // Throws a side's discard; reloads are held back until the tile lands, then one follows.
  void playOutCardAnim(int direction, const CardDataPtr& tile);
  // Takes the sub-layers off the root layer before the root drops this layer.
  void clearLayer();
  virtual void clear();

  void playerCardsNodeDidOutCardAnim(PlayerCardsNodeBase& area) override;
  void onExitTransitionStart() override;

 protected:
  virtual void initLayout();
  virtual void resetSeatData(const std::shared_ptr<SeatData>& seatData, bool isDealing);
  void updateSeatPlayerCards(const std::shared_ptr<SeatData>& seatData);
  // The end of the deal: sides filled from the model, the target told at once (no deal animation yet).
  void finishDeal();

 private:
  template <class Side, class Hand>
  std::shared_ptr<PlayerCardsNodeBase> makeSide(int zorder);

  pf::Node& rootLayer_;
  std::shared_ptr<GameManagerBase> gameManager_;
  std::string settleCellName_;
  pf::NodePtr bottomLayer_, middleLayer_, topLayer_;
  pf::NodePtr reloadTimer_;
  std::map<int, std::shared_ptr<PlayerCardsNodeBase>> sides_;
  bool exited_ = false;
  bool reloadPending_ = false;
  bool outCardAnimating_ = false;
  int immediateReloads_ = 0;
};

}  // namespace mj
