/*
 * Turns a requested action into the concrete one to build, from the request's fields alone and
 * with no state kept. Most kinds pass through, while the generic kong follows the chosen meld and
 * the generic win follows the last action. An empty result means no builder applies.
 */
#include "table/seat/SeatWillActionKind.h"

#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjPairType.h"

namespace mj {

std::optional<int> SeatWillActionKind::resolve(const Request& request) {
  switch (request.action) {
    case MjAction::kDiscard:
    case MjAction::kTing:
    case MjAction::kDraw:
    case MjAction::kGangDraw:
    case MjAction::kChow:
    case MjAction::kPeng:
    case MjAction::kDouble:
    case MjAction::kPass:
      return request.action;
    case MjAction::kGang:
      return resolveGang(request);
    case MjAction::kWin:
      return resolveWin(request);
    default:
      return std::nullopt;
  }
}

std::optional<int> SeatWillActionKind::resolveGang(const Request& request) {
  if (!request.pairKind) return std::nullopt;
  switch (*request.pairKind) {
    case MjPairType::kChowGang:
      return MjAction::kChowGang;
    case MjPairType::kMingGang:
      return MjAction::kMingGang;
    case MjPairType::kAnGang:
      return MjAction::kAnGang;
    default:
      return std::nullopt;
  }
}

// Gives a kind for every input, falling back to a plain win on a discard. With uid 7, lastUid 9
// and lastAction kMingGang it returns kQiangGangWin, whatever the game.
int SeatWillActionKind::resolveWin(const Request& request) {
  // A lastUid of 0 counts as the seat's own turn, so the tests below always concern another seat's
  // tile.
  if (request.lastUid == request.uid || request.lastUid == 0) {
    // A win on the seat's own turn; only the Sichuan family scores the kong-draw win apart.
    if (request.isSiChuanGame && request.lastAction == MjAction::kGangDraw) return MjAction::kGangDrawWin;
    return MjAction::kDrawWin;
  }
  if (request.lastAction == MjAction::kMingGang) return MjAction::kQiangGangWin;
  if ((request.isSiChuanGame || request.isGuiYangZhuoJiGame) && request.lastDiscardAfterGang) {
    return MjAction::kDiscardGangWin;
  }
  return MjAction::kChowWin;
}

bool SeatWillActionKind::stopsChickens(const Request& request, int winKind) {
  return request.isGuiYangZhuoJiGame &&
         (winKind == MjAction::kQiangGangWin || winKind == MjAction::kDiscardGangWin);
}

}  // namespace mj
