#pragma once
#include <memory>

#include "table/seat/SeatActionData.h"
#include "rules/mahjongLogic/CardData.h"
#include "rules/mahjongLogic/PairData.h"

namespace mj {

class SeatData;

// The proposed actions of a seat: the action records that the table screen, a robot or the
// developer tools build from the current round before the seat driver numbers and requests them.
// Each builder checks that the seat may take the action now and fills in who it takes from, its
// tiles, who acts next and who may still outrank it, and for a win its score; a failed check
// gives none and a warning line.
class SeatWillAction {
 public:
  // The entry point: picks the builder by kind and settles the generic kong and win requests.
  static SeatActionDataPtr createWillAction(SeatData* seat, int uid, int action, const CardDataPtr& card,
                                            const PairDataPtr& pair);

  static SeatActionDataPtr createWillDiscard(SeatData* seat, int uid, const CardDataPtr& card);
  static SeatActionDataPtr createWillTing(SeatData* seat, int uid, const CardDataPtr& card);
  static SeatActionDataPtr createWillDraw(SeatData* seat, int uid, const CardDataPtr& card);
  static SeatActionDataPtr createWillGangDraw(SeatData* seat, int uid, const CardDataPtr& card);
  static SeatActionDataPtr createWillChow(SeatData* seat, int uid, const PairDataPtr& pair);
  static SeatActionDataPtr createWillPeng(SeatData* seat, int uid, const PairDataPtr& pair);
  static SeatActionDataPtr createWillChowGang(SeatData* seat, int uid, const PairDataPtr& pair);
  static SeatActionDataPtr createWillMingGang(SeatData* seat, int uid, const PairDataPtr& pair);
  static SeatActionDataPtr createWillAnGang(SeatData* seat, int uid, const PairDataPtr& pair);
  static SeatActionDataPtr createWillDouble(SeatData* seat, int uid);
  static SeatActionDataPtr createWillChowWin(SeatData* seat, int uid);
  static SeatActionDataPtr createWillDrawWin(SeatData* seat, int uid);
  static SeatActionDataPtr createWillQiangGangWin(SeatData* seat, int uid);
  static SeatActionDataPtr createWillDiscardGangWin(SeatData* seat, int uid);
  static SeatActionDataPtr createWillGangDrawWin(SeatData* seat, int uid);
  static SeatActionDataPtr createWillPass(SeatData* seat, int uid);

 private:
  static SeatActionDataPtr createWillDrawKind(SeatData* seat, int uid, const CardDataPtr& card, int kind);
  static SeatActionDataPtr createWillMeld(SeatData* seat, int uid, const PairDataPtr& pair, int kind);
  static SeatActionDataPtr createWillWin(SeatData* seat, int uid, int kind);
  static SeatActionDataPtr createWillDiscardKind(SeatData* seat, int uid, const CardDataPtr& card, int kind);
};

}  // namespace mj
