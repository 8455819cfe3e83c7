#pragma once
#include <memory>

#include "services/models/arena/ArenaMemberData.h"
#include "table/seat/SeatLocalSettlePlayerData.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/views/game/settle/PlayerSettleDetailNodeBase.h"
#include "ui/views/public/HeadButtonNode.h"

namespace mj {

class ArenaPlayerSettleDetailAlertLayer;
class PlayerSettleDetailHeadNode;

// What the dialog's target (or, without one that offers it, its alert target) may offer: the
// member's head was tapped.
class ArenaSettleDetailTarget : public virtual ViewTarget {
 public:
  virtual void clickedSituationPlayerHeadNode(ArenaPlayerSettleDetailAlertLayer& alert, HeadButtonNode& head) = 0;
};

// One arena team member's settlement detail in a dialog: the detail panel of the table's game type
// shown in place, and the member's head on its top-left corner. The back key, a touch outside the
// panel and the panel's own close button close it.
class ArenaPlayerSettleDetailAlertLayer : public AlertLayerBase, public PlayerSettleDetailNodeCallback {
 public:
  static constexpr int kNicknameWidth = 90;

  // Builds the dialog and pops it in.
  static std::shared_ptr<ArenaPlayerSettleDetailAlertLayer> create(std::shared_ptr<SeatLocalSettlePlayerData> playerSettleData,
                                                                   int gameType, ArenaMemberDataPtr playerData);
  ArenaPlayerSettleDetailAlertLayer(std::shared_ptr<SeatLocalSettlePlayerData> playerSettleData, int gameType,
                                    ArenaMemberDataPtr playerData);

  const SeatLocalSettlePlayerDataPtr& getSettleData() const { return settleData_; }
  void setSettleData(SeatLocalSettlePlayerDataPtr data) { settleData_ = std::move(data); }
  const ArenaMemberDataPtr& getPlayerData() const { return playerData_; }
  int getGameType() const { return gameType_; }
  const PlayerSettleDetailNodeBasePtr& getDetailNode() const { return detailNode_; }
  const std::shared_ptr<PlayerSettleDetailHeadNode>& getHeadNode() const { return headNode_; }

  // The detail panel of the game type (the plain one for an unknown type).
  static PlayerSettleDetailNodeBasePtr newPlayerSettleDetailNode(int gameType,
                                                                 const PlayerSettleDetailNodeBase::Params& params);
  // Tells the target (else the alert target) of the tap when it listens.
  void clickedHeadNode(HeadButtonNode& head);
  void cellOnClicked(PlayerSettleDetailNodeBase& detail, pf::Node* sender) override;
  void settleDetailOnClosed(pf::Node* sender) override;

 private:
  void initLayout();
  void addHead(const pf::Size& body);
  void swallowBodyTouches();

  SeatLocalSettlePlayerDataPtr settleData_;
  int gameType_ = 0;
  ArenaMemberDataPtr playerData_;
  PlayerSettleDetailNodeBasePtr detailNode_;
  std::shared_ptr<PlayerSettleDetailHeadNode> headNode_;
};

}  // namespace mj
