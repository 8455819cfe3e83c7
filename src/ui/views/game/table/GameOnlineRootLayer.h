#pragma once
#include <memory>
#include <string>

#include "ui/views/game/table/GameRootLayerBase.h"

namespace mj {

// The root layer of the online gold table. After each round it offers relief, the broke and the
// down-room recharges in gold, and points a player whose gold fits a higher room to it: by a hint
// dialog once per visit of the table scene, after that by the start menu's up-room button alone.
class GameOnlineRootLayer : public GameRootLayerBase {
 public:
  static constexpr const char* kReliefClaimingToast = "正在领取救济";
  static constexpr const char* kBrokeReason = "常规-联机破产快充";
  static constexpr const char* kDownRoomReason = "常规-联机降场快充";

  // Registers the table's settlement card on first use.
  explicit GameOnlineRootLayer(std::shared_ptr<GameManagerBase> gameManager);

  // The base's after-round step, with the up-room candidate of the last round dropped first.
  void retsetGame() override;
  // True when the relief dialog is open, being claimed or has just opened.
  bool showRelief() override;
  // The bankruptcy package when due, else the plain broke quick charge; true when one opened.
  bool showBrokeCharge(const RoomData& room) override;
  // The down-room package when due, else the plain down-room quick charge for the shortfall.
  bool showDownRoomCharge(const RoomData& room) override;
  bool getIsShowedUpRoomHintAlert() const { return isShowedUpRoomHintAlert_; }

 protected:
  std::shared_ptr<GameUiLayerBase> newUiLayer() override;
  std::string getSettleCellName() const override { return "OnlineSettleCell"; }
  void offerUpRoom(const RoomData& room, long long gold) override;

 private:
  bool isShowedUpRoomHintAlert_ = false;
};

}  // namespace mj
