#pragma once
#include <functional>
#include <optional>

#include "rules/mahjongLogic/CardData.h"
#include "rules/mahjongLogic/MjHandDataEx.h"

namespace mj {

class MjActionSource;
class MjPlayerCardsSource;
class MjRoundSource;

// The facts of one win that every family scoring from the round reads the same way: the winner's
// hand state, the last action, the drawn and the winning tile, the tiles at the win analysed by
// the family's hand class, the win action and the paying seat. A family's winning-hand record
// reads them first and then adds its own flags.
class MjWinFacts {
 public:
  // The family's analysis of the tiles at the win for that winner.
  using HandMaker = std::function<MjHandDataExPtr(const CardDataArr& tiles, const MjPlayerCardsSource& winner)>;
  // Whether the family can score the analysed tiles; by default they need a decomposition.
  using HandCheck = std::function<bool(const MjHandDataEx& hand)>;

  // Reads the facts; none after logging the first failed step ("data == nil or winId == nil",
  // "winPlayerCards == nil", "handCardDataArr == nil", "lastAction == nil",
  // "winCardData == nil and drawCardData == nil", "allGroup == nil or #allGroup == 0").
  // A win action of 0 and a missing paying uid are taken from the last action.
  static std::optional<MjWinFacts> read(const MjRoundSource* data, std::optional<int> winUid,
                                        std::optional<int> fromUid, const CardDataPtr& winCard, int winAction,
                                        const HandMaker& makeHand, const HandCheck& isScorable = nullptr);
  // The same facts without the tiles at the win and their analysis, for a family that reads the
  // tiles itself (and logs the last step itself when they cannot be scored).
  static std::optional<MjWinFacts> readRound(const MjRoundSource* data, std::optional<int> winUid,
                                             std::optional<int> fromUid, const CardDataPtr& winCard, int winAction);

  const MjPlayerCardsSource* winPlayerCards = nullptr;
  const MjActionSource* lastAction = nullptr;
  int winUid = 0;
  // The seat that pays: the winner itself for a self-draw.
  int fromUid = 0;
  int winAction = 0;
  int lastActionKind = 0;
  bool isSelfDraw = false;
  bool isBanker = false;
  // No discard and no win of the winner in this round yet.
  bool isFirstTurn = false;
  // The tile won with: the one named, else the last action's tile, else the drawn tile.
  CardDataPtr winCardData;
  CardDataPtr drawCardData;
  // The concealed tiles as held at the call (the drawn tile included).
  CardDataArr handCardDataArr;
  // The tiles at the win: the hand less the drawn tile, plus the winning tile.
  CardDataArr tiles;
  MjHandDataExPtr hand;
};

}  // namespace mj
