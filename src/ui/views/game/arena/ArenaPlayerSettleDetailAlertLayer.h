#pragma once
#include <memory>

#include "services/models/arena/ArenaMemberData.h"
#include "table/seat/SeatLocalSettlePlayerData.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/views/public/HeadButtonNode.h"

namespace mj {

class ArenaPlayerSettleDetailAlertLayer;

class ArenaSettleDetailTarget : public virtual ViewTarget {
 public:
  virtual void clickedSituationPlayerHeadNode(ArenaPlayerSettleDetailAlertLayer& alert, HeadButtonNode& head) = 0;
};

// Interim: the settlement detail dialog's interface until its view lands.
class ArenaPlayerSettleDetailAlertLayer : public AlertLayerBase {
 public:
  static std::shared_ptr<ArenaPlayerSettleDetailAlertLayer> create(std::shared_ptr<SeatLocalSettlePlayerData> playerSettleData,
                                                                    int gameType, ArenaMemberDataPtr playerData) {
    (void)playerSettleData;
    (void)gameType;
    auto layer = LayerBase::create<ArenaPlayerSettleDetailAlertLayer>();
    layer->player_ = std::move(playerData);
    return layer;
  }
  const ArenaMemberDataPtr& getPlayerData() const { return player_; }
  ArenaMemberDataPtr player_;
};

}  // namespace mj
