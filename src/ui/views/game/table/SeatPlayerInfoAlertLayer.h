#pragma once
#include <memory>

#include "ui/views/friend/PlayerInfoAlertLayer.h"
#include "platform/base/Table.h"

namespace mj {

class SeatPlayerData;

// The player card of the table screens, opened for a seated player: the own card by uid, beans at a
// single-player table, the add-friend button for a stranger and the delete-friend button for a
// friend, a close button, and a block layer under it that closes the card when touched. The table
// lays a clear block layer and places the card beside the touched head; the arena dims the screen
// and centres it. Pushed on the dialog stack, the card's target is the table's controller.
class SeatPlayerInfoAlertLayer : public PlayerInfoAlertLayer {
 public:
  enum class Backdrop { kClear, kDimmed };

  SeatPlayerInfoAlertLayer(const pf::Table& params, std::shared_ptr<SeatPlayerData> player);
  static std::shared_ptr<SeatPlayerInfoAlertLayer> create(std::shared_ptr<SeatPlayerData> player, bool single,
                                                          Backdrop backdrop = Backdrop::kClear);
  // The card's parameters for that seated player, with the record the card reads as playerData.
  static pf::Table paramsFor(SeatPlayerData& player, bool single, Backdrop backdrop);

  const std::shared_ptr<SeatPlayerData>& getSeatPlayer() const { return player_; }

 private:
  std::shared_ptr<SeatPlayerData> player_;
};

}  // namespace mj
