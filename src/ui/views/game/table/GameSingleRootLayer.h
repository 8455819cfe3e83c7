#pragma once
#include <memory>
#include <string>

#include "ui/views/game/table/GameRootLayerBase.h"

namespace mj {

// The root layer of the single-play table: the table base over the single-play mode manager, whose
// money is the player's beans. It offers the bean relief and the bean quick recharges, and tells a
// player to whom neither can be offered to pick another room.
class GameSingleRootLayer : public GameRootLayerBase {
 public:
  static constexpr const char* kBrokeReason = "常规-单机破产快充";
  static constexpr const char* kDownRoomReason = "常规-单机降场快充";

  // Registers the table's settlement card on first use.
  explicit GameSingleRootLayer(std::shared_ptr<GameManagerBase> gameManager);

  // True when a bean-relief dialog is showing after the call.
  bool showRelief() override;
  // The bean quick recharge for a player no room admits.
  bool showBrokeCharge(const RoomData& room) override;
  // The bean quick recharge for the shortfall of staying in the room.
  bool showDownRoomCharge(const RoomData& room) override;
  // With no relief left and no recharge to offer: the notice that sends the player to the room
  // picker of the room's hall.
  bool showBrokeNotice(const RoomData& room) override;
  // After a bean relief: the player's own head and seat record take the beans now held, so the
  // grant shows at once and not only when the next round starts.
  void reloadSelfBeans();

 protected:
  std::shared_ptr<GameUiLayerBase> newUiLayer() override;
  std::string getSettleCellName() const override { return "SingleSettleCell"; }
};

}  // namespace mj
