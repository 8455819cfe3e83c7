#pragma once
#include <optional>

namespace mj {

// Which concrete action a seat's request becomes. The screen and the robots ask for the generic
// kong (kGang) and win (kWin); the kind they get depends on the meld chosen and on the round's last
// action. Every other request keeps its kind when a builder exists for it.
class SeatWillActionKind {
 public:
  struct Request {
    int action = 0;
    // kGang: the kind of the chosen meld (an MjPairType), none without a meld.
    std::optional<int> pairKind;
    // kWin: the requesting seat, the last action's actor and kind, and whether the actor's last
    // discard carries the kong flag (it came straight after a kong replacement draw).
    int uid = 0;
    int lastUid = 0;
    int lastAction = 0;
    bool lastDiscardAfterGang = false;
    bool isSiChuanGame = false;
    bool isGuiYangZhuoJiGame = false;
  };

  // The concrete kind, or none when the request has no builder (the concrete kong and win kinds
  // asked for directly included).
  static std::optional<int> resolve(const Request& request);
  // kWin on another seat's tile in the Guiyang game: whether the seat fed from (the robbed or
  // the kong-discarding seat) loses its chickens for the settlement.
  static bool stopsChickens(const Request& request, int winKind);

 private:
  static std::optional<int> resolveGang(const Request& request);
  static int resolveWin(const Request& request);
};

}  // namespace mj
