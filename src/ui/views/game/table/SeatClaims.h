#pragma once
#include <optional>

#include "rules/mahjongLogic/PairData.h"

namespace mj {

class GameSeatLayerBase;
class SeatActionMenuNode;

// The own seat's claims at the table: the claim menu's choice becomes a request to the seat driver,
// through the meld panel when a chow or kong can be made more than one way; ready first marks the
// tiles the hand may throw. Cancelling the panel brings the menu back.
class SeatClaims {
 public:
  explicit SeatClaims(GameSeatLayerBase& seat) : seat_(seat) {}

  void actionMenuNodeDidSelectedAction(SeatActionMenuNode& menu, int action);

 private:
  // Sends a claim of the own seat built from the round; nothing when it cannot be built.
  void sendClaim(int kind, const PairDataPtr& pair, int number);
  // The panel's melds for a chow or kong claim: one goes out at once, more open the panel.
  void chooseMeld(int kind, const std::optional<PairDataArr>& choices, int number);
  void reopenActionMenu();
  // The own side's kong choice is over: a kong went out, or none was chosen.
  void endKongChoice();

  GameSeatLayerBase& seat_;
};

}  // namespace mj
