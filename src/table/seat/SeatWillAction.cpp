/*
 * Turns what a seat asks for into the action record that would carry it out, or into null when the
 * round does not allow it. The entry point gathers the facts of the last action, has them resolved
 * to one exact kind and hands over to the builder of that kind. A builder checks that the hand
 * offers the action, then fills in the feeding seat, the tiles, who acts next and who may still
 * compete for the last tile. Building a record does not apply it, though some requests already
 * change the round on the way, such as a pass.
 */
#include "table/seat/SeatWillAction.h"

#include "table/seat/SeatData.h"
#include "table/seat/SeatWillActionKind.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjCalculate.h"
#include "rules/mahjongLogic/MjDiscardStatus.h"
#include "services/utils/Log.h"

namespace mj {

namespace {

// Returns nothing, so the builders join it with a comma to the null they return.
void warn(const char* builder, const char* check) { printInfo("SeatActionData:%s refused: %s", builder, check); }

SeatActionDataPtr newRecord(int uid, int action) {
  SeatActionDataPtr record = SeatActionData::create(pf::Table{{"uid", uid}, {"action", action}});
  return record;
}

// A tile that is not known is written to the record as id 0.
int tileId(const CardDataPtr& card) { return card ? card->getId() : 0; }

// The seats other than the last actor and the requester whose answer to the last tile may still
// outrank (or, for wins, join) an answer of this kind.
std::vector<int> rivals(const SeatData* seat, const SeatActionData& last, int uid, int kind) {
  // The last actor is left out as the owner of the tile and the requester as exceptUid, so neither
  // competes with the answer.
  return seat->getOtherEnableShangUids(last.getUid(), last.getAction(), last.getFirstCard(), uid, kind);
}

// In these two wins no other seat fed the tile, so the record names no feeder and has no rivals.
bool isSelfDrawnWin(int kind) { return kind == MjAction::kDrawWin || kind == MjAction::kGangDrawWin; }

// The name serves the log only. A win after a kong replacement draw takes the default branch.
const char* winName(int kind) {
  switch (kind) {
    case MjAction::kChowWin: return "createWillChowWin";
    case MjAction::kDrawWin: return "createWillDrawWin";
    case MjAction::kQiangGangWin: return "createWillQiangGangWin";
    case MjAction::kDiscardGangWin: return "createWillDiscardGangWin";
    default: return "createWillGangDrawWin";
  }
}

}  // namespace

// The requested action is only a wish: the same request can become a different kind depending on
// the last action, its actor and the rule family. The resolved kind, not the requested one, picks
// the builder. Null comes back without a seat, without a matching kind or when the builder
// refuses.
SeatActionDataPtr SeatWillAction::createWillAction(SeatData* seat, int uid, int action, const CardDataPtr& card,
                                                   const PairDataPtr& pair) {
  if (!seat) return nullptr;
  SeatWillActionKind::Request request;
  request.action = action;
  if (pair) request.pairKind = pair->getAction();
  request.uid = uid;
  request.isSiChuanGame = seat->getIsSiChuanGame();
  request.isGuiYangZhuoJiGame = seat->getIsGuiYangZhuoJiGame();
  const SeatActionDataPtr& last = seat->getLastActionData();
  // Without a last action the request keeps its defaults for these fields.
  if (last) {
    request.lastUid = last->getUid();
    request.lastAction = last->getAction();
    if (auto actor = seat->getPlayerCardsDataWithUid(last->getUid())) {
      const SeatOutDataPtr out = actor->getLastOutCardData();
      // The status is a set of flags, so the kong flag is masked out. A ting discard after a kong,
      // stored as the sum of both flags, is recognised too.
      request.lastDiscardAfterGang = out && (out->getStatus() & MjDiscardStatus::kGang) != 0;
    }
  }
  const std::optional<int> kind = SeatWillActionKind::resolve(request);
  if (!kind) return nullptr;
  switch (*kind) {
    case MjAction::kDiscard: return createWillDiscard(seat, uid, card);
    case MjAction::kTing: return createWillTing(seat, uid, card);
    case MjAction::kDraw: return createWillDraw(seat, uid, card);
    case MjAction::kGangDraw: return createWillGangDraw(seat, uid, card);
    case MjAction::kChow: return createWillChow(seat, uid, pair);
    case MjAction::kPeng: return createWillPeng(seat, uid, pair);
    case MjAction::kChowGang: return createWillChowGang(seat, uid, pair);
    case MjAction::kMingGang: return createWillMingGang(seat, uid, pair);
    case MjAction::kAnGang: return createWillAnGang(seat, uid, pair);
    case MjAction::kDouble: return createWillDouble(seat, uid);
    case MjAction::kPass: return createWillPass(seat, uid);
    // The kinds not listed above are handled as wins below.
    default: break;
  }
  // A win; the seat fed from loses its chickens in the Guiyang game whether or not it is built.
  if (SeatWillActionKind::stopsChickens(request, *kind)) seat->stopCalculateJi(request.lastUid);
  return createWillWin(seat, uid, *kind);
}

// Shared by the plain discard and the ting discard, which differ in the offer they need, the flag
// on the tile and the waiting mark. The flag is set on the caller's own tile object, so it
// outlasts this call.
SeatActionDataPtr SeatWillAction::createWillDiscardKind(SeatData* seat, int uid, const CardDataPtr& card, int kind) {
  const char* name = kind == MjAction::kTing ? "createWillTing" : "createWillDiscard";
  if (!card) return warn(name, "no tile"), nullptr;
  auto cards = seat->getPlayerCardsDataWithUid(uid);
  if (!cards) return warn(name, "no hand"), nullptr;
  // The two offers are separate: a hand that may discard is not thereby allowed to declare ting.
  const bool enabled = kind == MjAction::kTing ? cards->getEnableTing() : cards->getEnableDiscard();
  if (!enabled) return warn(name, "not enabled"), nullptr;
  const SeatActionDataPtr& last = seat->getLastActionData();
  // The first discard of a round may have no action before it; the unknown kind then leads to the
  // flags without a kong.
  const int lastKind = last ? last->getAction() : MjAction::kUnkown;
  SeatActionDataPtr record = newRecord(uid, kind);
  record->setFromUid(0);
  record->setCards(std::vector<int>{card->getId()});
  if (kind == MjAction::kTing) {
    // Declaring ting means waiting by definition, whereas a plain discard has to ask the hand.
    record->setIsWaitWin(true);
    // The seats judge the ting discard by its flag, as they will when it is applied.
    card->setDiscardStatus(lastKind == MjAction::kGangDraw ? MjDiscardStatus::kGang + MjDiscardStatus::kTing
                                                           : MjDiscardStatus::kTing);
  } else {
    record->setIsWaitWin(cards->getIsWaitWinForDiscard(card));
    // A discard straight after a kong replacement draw carries the kong flag.
    card->setDiscardStatus(lastKind == MjAction::kGangDraw ? MjDiscardStatus::kGang : MjDiscardStatus::kNormal);
  }
  // Asked only after the flag is set, since the seats are shown this same tile. The kind passed is
  // that of the action before the discard. Both optional limits are empty, so each seat but the
  // discarder is considered, for whatever it could answer. If no seat can answer, the list is
  // empty.
  record->setNextUids(seat->getOtherEnableShangUids(uid, lastKind, card, std::nullopt, std::nullopt));
  return record;
}

SeatActionDataPtr SeatWillAction::createWillDiscard(SeatData* seat, int uid, const CardDataPtr& card) {
  return createWillDiscardKind(seat, uid, card, MjAction::kDiscard);
}

SeatActionDataPtr SeatWillAction::createWillTing(SeatData* seat, int uid, const CardDataPtr& card) {
  return createWillDiscardKind(seat, uid, card, MjAction::kTing);
}

// Shared by the normal draw and the kong replacement draw. Both need a last action, because the
// feeding seat and the possible rivals are taken from it.
SeatActionDataPtr SeatWillAction::createWillDrawKind(SeatData* seat, int uid, const CardDataPtr& card, int kind) {
  const char* name = kind == MjAction::kGangDraw ? "createWillGangDraw" : "createWillDraw";
  auto cards = seat->getPlayerCardsDataWithUid(uid);
  const SeatActionDataPtr& last = seat->getLastActionData();
  if (!cards || !last) return warn(name, "no hand or no last action"), nullptr;
  const bool enabled = kind == MjAction::kGangDraw ? cards->getEnableGangDraw() : cards->getEnableDraw();
  if (!enabled) return warn(name, "not enabled"), nullptr;
  SeatActionDataPtr record = newRecord(uid, kind);
  record->setFromUid(last->getUid());
  // The tile may still be unknown when the draw is requested, which gives a list holding 0 rather
  // than an empty one.
  record->setCards(std::vector<int>{tileId(card)});
  // The drawing seat acts next itself, as it now has to discard, win or declare a kong.
  record->setNextUids(std::vector<int>{uid});
  // After a win or a concealed kong there is no tile left for others to contest, so the draw need
  // not wait. After another kind of kong the replacement draw still lists the seats that may
  // answer the kong tile.
  const bool noRivals = last->isWinAction() || (kind == MjAction::kGangDraw && last->getAction() == MjAction::kAnGang);
  if (!noRivals) {
    record->setCompeteUids(rivals(seat, *last, uid, kind));
  }
  return record;
}

SeatActionDataPtr SeatWillAction::createWillDraw(SeatData* seat, int uid, const CardDataPtr& card) {
  return createWillDrawKind(seat, uid, card, MjAction::kDraw);
}

SeatActionDataPtr SeatWillAction::createWillGangDraw(SeatData* seat, int uid, const CardDataPtr& card) {
  return createWillDrawKind(seat, uid, card, MjAction::kGangDraw);
}

// Covers the five melds in two groups. Chow, peng and the kong on a discard answer the last tile,
// so they need a last action and may have rivals. The other two kongs are made in the seat's own
// turn and need neither.
SeatActionDataPtr SeatWillAction::createWillMeld(SeatData* seat, int uid, const PairDataPtr& pair, int kind) {
  const char* name = "createWillMeld";
  if (!pair) return warn(name, "no meld"), nullptr;
  auto cards = seat->getPlayerCardsDataWithUid(uid);
  if (!cards) return warn(name, "no hand"), nullptr;
  const bool ownTurn = kind == MjAction::kMingGang || kind == MjAction::kAnGang;
  const SeatActionDataPtr& last = seat->getLastActionData();
  if (!ownTurn && !last) return warn("createWillMeld", "no last action"), nullptr;
  // The three kinds of kong share one offer on the hand, while chow and peng have their own.
  bool enabled = false;
  if (kind == MjAction::kChow) enabled = cards->getEnableChow();
  else if (kind == MjAction::kPeng) enabled = cards->getEnablePeng();
  else enabled = cards->getEnableGang();
  if (!enabled) return warn("createWillMeld", "not enabled"), nullptr;

  SeatActionDataPtr record = newRecord(uid, kind);
  record->setCards(pair->getCards());
  record->setNextUids(std::vector<int>{uid});
  if (ownTurn) {
    record->setFromUid(0);
    if (kind == MjAction::kMingGang) {
      // The seat itself comes first, followed by the seats that could win on the added tile. If
      // seat 3 makes the kong and seat 1 can win on it, the list is 3, 1; with no such seat it is
      // just 3.
      std::vector<int> next{uid};
      for (int robber : seat->getOtherEnableWinUids(uid, pair->getCardData(), MjAction::kMingGang)) next.push_back(robber);
      record->setNextUids(std::move(next));
    }
    return record;
  }
  record->setFromUid(last->getUid());
  // Seats with an equal or better claim on the same tile are listed, so that this meld can be held
  // back until they have answered.
  record->setCompeteUids(rivals(seat, *last, uid, kind));
  return record;
}

SeatActionDataPtr SeatWillAction::createWillChow(SeatData* seat, int uid, const PairDataPtr& pair) {
  return createWillMeld(seat, uid, pair, MjAction::kChow);
}

SeatActionDataPtr SeatWillAction::createWillPeng(SeatData* seat, int uid, const PairDataPtr& pair) {
  return createWillMeld(seat, uid, pair, MjAction::kPeng);
}

SeatActionDataPtr SeatWillAction::createWillChowGang(SeatData* seat, int uid, const PairDataPtr& pair) {
  return createWillMeld(seat, uid, pair, MjAction::kChowGang);
}

SeatActionDataPtr SeatWillAction::createWillMingGang(SeatData* seat, int uid, const PairDataPtr& pair) {
  return createWillMeld(seat, uid, pair, MjAction::kMingGang);
}

SeatActionDataPtr SeatWillAction::createWillAnGang(SeatData* seat, int uid, const PairDataPtr& pair) {
  return createWillMeld(seat, uid, pair, MjAction::kAnGang);
}

// Doubling concerns the tile of the last action, so without one there is nothing to double on. The
// tile is copied into the record, and the same seat stays next to act because it has yet to make
// its real move.
SeatActionDataPtr SeatWillAction::createWillDouble(SeatData* seat, int uid) {
  auto cards = seat->getPlayerCardsDataWithUid(uid);
  const SeatActionDataPtr& last = seat->getLastActionData();
  if (!cards || !last || !last->getFirstCard()) return warn("createWillDouble", "no hand or no tile"), nullptr;
  if (!cards->getEnableDouble()) return warn("createWillDouble", "not enabled"), nullptr;
  SeatActionDataPtr record = newRecord(uid, MjAction::kDouble);
  record->setFromUid(last->getUid());
  record->setCards(std::vector<int>{last->getFirstCard()->getId()});
  record->setNextUids(std::vector<int>{uid});
  return record;
}

// Shared by all five wins. The hand's offer alone is not enough: the round also has to score the
// tiles, and the record carries that score.
SeatActionDataPtr SeatWillAction::createWillWin(SeatData* seat, int uid, int kind) {
  const char* name = winName(kind);
  auto cards = seat->getPlayerCardsDataWithUid(uid);
  const SeatActionDataPtr& last = seat->getLastActionData();
  if (!cards || !last) return warn(name, "no hand or no last action"), nullptr;
  if (!cards->getEnableWin()) return warn(name, "not enabled"), nullptr;
  const bool selfDrawn = isSelfDrawnWin(kind);
  const CardDataPtr tile = last->getFirstCard();
  // A self-drawn win passes the winner as its own feeder for scoring, but the record stores 0.
  // Seat 2 winning on a tile of seat 4 is scored with 2 and 4 and stored with feeder 4; a drawn
  // win of seat 2 is scored with 2 and 2 and stored with feeder 0.
  const std::shared_ptr<MjData> score = seat->newMjData(uid, selfDrawn ? uid : last->getUid(), tile, kind);
  if (!score) return warn(name, "the tiles score nothing"), nullptr;

  SeatActionDataPtr record = newRecord(uid, kind);
  record->setFromUid(selfDrawn ? 0 : last->getUid());
  // The winning tile comes from the last action in each case, be it a discard, a drawn tile or the
  // tile of a kong.
  record->setCards(std::vector<int>{tileId(tile)});
  // No seat is named to follow a win, so the list is set but empty.
  record->setNextUids(std::vector<int>{});
  // A tile fed by one seat may let several seats win, so the others that can still answer are
  // listed.
  if (!selfDrawn) {
    record->setCompeteUids(rivals(seat, *last, uid, kind));
  }
  std::vector<int> points;
  // The record keeps the ids of the scored patterns beside the total, which is stored as it is and
  // not added up again from the ids.
  points = MjCalculate::getAllPointId(score->getPointDataArr());
  const pf::Table hu = {{"action", kind},   {"uid", uid}, {"fromUid", selfDrawn ? 0 : last->getUid()},
                        {"points", points}, {"allPoint", score->getAllPoint()}};
  // The raw table and the parsed win data come from the same values and so agree. The list of wins
  // starts with this one entry.
  record->setHu(hu);
  record->setWinData(SeatWinData::create(hu));
  record->setWinDataArr(std::vector<SeatWinDataPtr>{record->getWinData()});
  return record;
}

SeatActionDataPtr SeatWillAction::createWillChowWin(SeatData* seat, int uid) {
  return createWillWin(seat, uid, MjAction::kChowWin);
}

SeatActionDataPtr SeatWillAction::createWillDrawWin(SeatData* seat, int uid) {
  return createWillWin(seat, uid, MjAction::kDrawWin);
}

SeatActionDataPtr SeatWillAction::createWillQiangGangWin(SeatData* seat, int uid) {
  return createWillWin(seat, uid, MjAction::kQiangGangWin);
}

SeatActionDataPtr SeatWillAction::createWillDiscardGangWin(SeatData* seat, int uid) {
  return createWillWin(seat, uid, MjAction::kDiscardGangWin);
}

SeatActionDataPtr SeatWillAction::createWillGangDrawWin(SeatData* seat, int uid) {
  return createWillWin(seat, uid, MjAction::kGangDrawWin);
}

// Declining clears the seat's offers; what is then due for it (its draw, or the discard of the drawn
// tile when that is all it may let go) is the answer, else a claim window needs an explicit pass.
SeatActionDataPtr SeatWillAction::createWillPass(SeatData* seat, int uid) {
  // The one builder that accepts a missing seat table and treats it like a missing hand.
  auto cards = seat ? seat->getPlayerCardsDataWithUid(uid) : nullptr;
  if (!cards) return warn("createWillPass", "no hand"), nullptr;
  // Read before pass(), because declining clears the offers that the answer may depend on.
  const bool needSendPass = cards->getNeedSendPass();
  cards->pass();
  // Has to follow pass(): asked earlier, the decision would still see the offers being declined.
  // The hand therefore changes even when no record comes back.
  if (SeatActionDataPtr decided = seat->getAiActionWithUid(uid)) return decided;
  if (needSendPass) return newRecord(uid, MjAction::kPass);
  // Null here is no refusal and is not logged: the seat has declined, and there is nothing to
  // send.
  return nullptr;
}

}  // namespace mj
