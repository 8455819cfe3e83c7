/*
 * Keeps one seat's cards through a round: reads them from a table, applies actions to them and
 * writes them back. readTable fills the raw fields, then initData turns them into tiles inside
 * hand_, which from then on holds the live hand, discards and melds that toTable writes. Questions
 * about possible claims are passed to offers_. During play, action() works out whether the seat is
 * the actor, a winner or the source of the tile, runs the matching step, and on success clears the
 * pending offers.
 */
#include "table/seat/SeatPlayerCardsData.h"

#include <algorithm>
#include <map>

#include "services/configs/IdConfig.h"
#include "table/seat/ChargeStatusConfig.h"
#include "table/seat/SeatIdentity.h"
#include "table/seat/TileField.h"
#include "table/ai/AiSeatHand.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjDiscardStatus.h"
#include "rules/mahjongLogic/MjPairType.h"
#include "services/utils/Log.h"

namespace mj {
namespace {

namespace A = MjAction;
namespace S = MjDiscardStatus;

bool isMeldKind(int kind) {
  return kind == MjPairType::kChow || kind == MjPairType::kPeng || kind == MjPairType::kChowGang ||
         kind == MjPairType::kMingGang || kind == MjPairType::kAnGang;
}

// Sorts a list of ids rather than the tiles, so writing a hand out never changes the order of the
// hand itself.
std::vector<int> sortedIds(const CardDataArr& cards) {
  std::vector<int> ids = CardData::toIdList(cards);
  std::sort(ids.begin(), ids.end());
  return ids;
}

// An empty list and an absent one both become none, so callers have a single "no tiles" case to
// test.
std::optional<CardDataArr> tilesOf(const std::optional<std::vector<int>>& ids) {
  if (!ids || ids->empty()) return std::nullopt;
  return CardData::createArr(*ids);
}

}  // namespace

SeatPlayerCardsDataPtr SeatPlayerCardsData::create(const pf::Table& table) { return read(table).valueOr(nullptr); }

pf::Result<SeatPlayerCardsDataPtr> SeatPlayerCardsData::read(const pf::Table& table) {
  return pf::TableReader::build<SeatPlayerCardsData>(table, "SeatPlayerCardsData");
}

// ---------------------------------------------------------------- building

void SeatPlayerCardsData::readTable(pf::TableReader& reader) {
  uid_ = reader.integer("uid");
  host_ = reader.boolean("host");
  ready_ = reader.boolean("ready");
  ting_ = reader.boolean("ting");
  draw_ = TileField::read(reader, "draw");
  handList_ = TileField::readList(reader, "handList");
  outList_ = readOutList(reader);
  pairList_ = readMeldList(reader, "pairList");
  // The nested answer is checked by its own reader; its error is passed up under this key, so a
  // malformed answer refuses the whole seat record.
  if (auto answer = reader.object("tmpChangeAction")) {
    const auto checked = SeatActionData::read(*answer);
    tmpChangeAction_ = checked.valueOr(nullptr);
    if (!tmpChangeAction_) reader.failNested("tmpChangeAction", checked.error());
  }
  isRobot_ = reader.boolean("isRobot");
  dealCards_ = TileField::readList(reader, "dealCards");
  dealWinCards_ = TileField::readList(reader, "dealWinCards");
  drawWinCards_ = TileField::readList(reader, "drawWinCards");
  direction_ = reader.integer("direction");
  position_ = reader.integer("position");
  lack_ = reader.optInteger("lack");
  didWinCards_ = TileField::readList(reader, "didWinCards");
  chargeStatus_ = reader.integer("chargeStatus");
  double_ = reader.integer("double");
  maxDouble_ = reader.integer("maxDouble");
  doneTask_ = reader.boolean("doneTask");
  setAiParams(reader.object("aiParams"));
  isBeWin_ = reader.boolean("isBeWin");
  // After a refused field the values are incomplete, so no tiles are derived from them.
  if (!reader.ok()) return;

  initData();
  // The opening rule: a 14-tile hand that may discard freely shows its highest tile as drawn.
  const std::optional<CardDataArr>& hand = hand_.peekHandCardDataArr();
  // initData has sorted the hand by id, so back() is the highest tile. A draw sent with 14 tiles
  // survives only when the seat may discard nothing but its drawn tile; otherwise the highest tile
  // replaces it.
  if (hand && hand->size() == 14 && (!hand_.getDrawCardData() || !getOnlyEnableDiscardDrawCard())) {
    hand_.setDrawCardData(CardData::create(hand->back()->getId()));
  }
}

// One malformed entry refuses the whole list and reports its error to the outer reader; an absent
// list is none and no error.
std::optional<SeatPlayerCardsData::OutDataArr> SeatPlayerCardsData::readOutList(pf::TableReader& reader) {
  std::optional<std::vector<pf::Table>> list = reader.objectList("outList");
  if (!list) return std::nullopt;
  OutDataArr outs;
  for (const auto& entry : *list) {
    const auto checked = SeatOutData::read(entry);
    auto out = checked.valueOr(nullptr);
    if (!out) {
      reader.failNested("outList", checked.error());
      return std::nullopt;
    }
    outs.push_back(std::move(out));
  }
  return outs;
}

// Each entry gets a reader of its own, so its error can be reported under the list's key. The
// first bad entry ends the reading and no partial list is returned.
std::optional<PairDataArr> SeatPlayerCardsData::readMeldList(pf::TableReader& reader, const std::string& key,
                                                             bool meldKindsOnly) {
  std::optional<std::vector<pf::Table>> list = reader.objectList(key);
  if (!list) return std::nullopt;
  PairDataArr pairs;
  for (const auto& entry : *list) {
    pf::TableReader meld(entry, "PairData");
    const int kind = meld.integer("action");
    std::optional<std::vector<int>> cards = TileField::readList(meld, "cards");
    const int uid = meld.integer("uid");
    const int fromUid = meld.integer("fromUid");
    // The ok() tests here and below let an entry's earlier field error stand, and the kind is
    // judged only once it has been read properly.
    if (meldKindsOnly && meld.ok() && !isMeldKind(kind)) meld.fail("action " + std::to_string(kind) + " is not a meld");
    // The dereference of cards further down relies on this check, since an absent list passes the
    // field reading without an error.
    if (meld.ok() && (!cards || cards->empty())) meld.fail("cards are missing");
    if (!meld.ok()) {
      reader.failNested(key, meld.error());
      return std::nullopt;
    }
    pairs.push_back(std::make_shared<PairData>(kind, *cards, uid, fromUid));
  }
  return pairs;
}

// Rebuilds the tile objects from the raw fields, so it must run after they are filled. Empty
// discard and meld lists are stored as none, like an empty hand.
void SeatPlayerCardsData::initData() {
  printInfo("SeatPlayerCardsData:initData");
  hand_.setDrawCardData(CardData::create(draw_));
  std::optional<CardDataArr> hand = tilesOf(handList_);
  if (hand) {
    // The order matters beyond display: readTable takes the last tile of this list as the highest
    // one.
    std::stable_sort(hand->begin(), hand->end(),
                     [](const CardDataPtr& a, const CardDataPtr& b) { return a->getId() < b->getId(); });
  }
  hand_.setHandCardDataArr(std::move(hand));
  hand_.setOutDataArr(outList_ && !outList_->empty() ? outList_ : std::nullopt);
  hand_.setPairDataArr(pairList_ && !pairList_->empty() ? pairList_ : std::nullopt);
  dealCardDataArr_ = tilesOf(dealCards_);
  dealWinCardDataArr_ = tilesOf(dealWinCards_);
  tmpChangeActionData_ = tmpChangeAction_;
  // A robot flag sent as true is kept. One sent as false is worked out again from the uid, except
  // for kSelfRobotId, which stays as sent.
  if (!isRobot_ && uid_ != kSelfRobotId) isRobot_ = isRobotUid(uid_);
}

// The drawn tile, hand, discards, melds and won tiles come from hand_, so the table shows play
// since loading and not the raw fields first read. The deal lists are written as they were read.
// Optional parts are left out when there is none, rather than written as null.
pf::Table SeatPlayerCardsData::toTable() const {
  pf::Table out{{"uid", uid_}, {"host", host_}, {"ready", ready_}, {"ting", ting_}};
  if (const CardDataPtr& drawn = hand_.getDrawCardData()) out["draw"] = drawn->getId();
  if (const auto& hand = hand_.peekHandCardDataArr()) out["handList"] = sortedIds(*hand);
  if (const auto& discards = hand_.getOutDataArr()) {
    pf::Table outs = pf::Table::array();
    for (const auto& discard : *discards) outs.push_back(discard->toTable());
    out["outList"] = outs;
  }
  if (const auto& melds = hand_.peekPairDataArr()) {
    pf::Table pairs = pf::Table::array();
    for (const auto& pair : *melds) pairs.push_back(pair->toTable());
    out["pairList"] = pairs;
  }
  if (tmpChangeActionData_) out["tmpChangeAction"] = tmpChangeActionData_->toTable();
  out["isRobot"] = isRobot_;
  if (dealCards_) out["dealCards"] = *dealCards_;
  if (dealWinCards_) out["dealWinCards"] = *dealWinCards_;
  if (drawWinCards_) out["drawWinCards"] = *drawWinCards_;
  if (lack_) out["lack"] = *lack_;
  if (const auto& won = hand_.getDidWinCardDataArr()) out["didWinCards"] = CardData::toIdList(*won);
  out["chargeStatus"] = chargeStatus_;
  out["double"] = double_;
  out["doneTask"] = doneTask_;
  out["maxDouble"] = maxDouble_;
  if (aiParams_) out["aiParams"] = *aiParams_;
  return out;
}

// Gives a readable form for logs, with tile names in place of ids. No drawn tile shows as 0, and a
// discard without a tile as an empty name.
std::string SeatPlayerCardsData::tostring() const {
  auto names = [](const CardDataArr& cards) {
    pf::Table list = pf::Table::array();
    for (const auto& card : cards) list.push_back(card->getName());
    return list;
  };
  pf::Table outs = pf::Table::array();
  if (const auto& discards = hand_.getOutDataArr()) {
    for (const auto& discard : *discards) {
      outs.push_back(discard->getCardData() ? discard->getCardData()->getName() : "");
    }
  }
  pf::Table pairs = pf::Table::array();
  for (const auto& pair : getPairDataArr()) pairs.push_back(pair->tostring());
  pf::Table text{{"uid", uid_}, {"host", host_}, {"ready", ready_}, {"ting", ting_}};
  const CardDataPtr& drawn = hand_.getDrawCardData();
  text["draw"] = drawn ? pf::Table(drawn->getName()) : pf::Table(0);
  text["handList"] = names(hand_.peekHandCardDataArr().value_or(CardDataArr{}));
  text["outList"] = outs;
  text["pairList"] = pairs;
  // The replace handler substitutes invalid UTF-8 in a name; the default strict handler would
  // throw, and a log text should not end the call.
  return text.dump(-1, ' ', false, pf::Table::error_handler_t::replace);
}

void SeatPlayerCardsData::logOperation(const char* name) const {
  printInfo("        SeatPlayerCardsData:%s uid:%d", name, uid_);
}

// Sets the raw parameters and their parsed form together so that the two cannot disagree; passing
// none clears both.
void SeatPlayerCardsData::setAiParams(std::optional<pf::Table> params) {
  aiParams_ = std::move(params);
  aiParamsData_ = aiParams_ ? AiParamsData::create(*aiParams_) : nullptr;
}

// ---------------------------------------------------------------- queries

CardDataArr SeatPlayerCardsData::getUIHandCardDataArr() const {
  CardDataArr hand = hand_.peekHandCardDataArr().value_or(CardDataArr{});
  const CardDataPtr& drawn = hand_.getDrawCardData();
  // While isStart_ is set the hand stays in its stored order, with no tile set apart.
  if (drawn && !isStart_) {
    // The drawn tile is shown apart, at the end.
    auto it = std::find_if(hand.begin(), hand.end(),
                           [&](const CardDataPtr& card) { return card->getId() == drawn->getId(); });
    // Moves one matching tile to the end and keeps the order of the rest: ids 3, 5, 7, 9 with 5
    // drawn become 3, 7, 9, 5. Only the returned copy changes. A drawn tile that is not in the
    // hand leaves the order alone.
    if (it != hand.end()) std::rotate(it, it + 1, hand.end());
  }
  return hand;
}

// A discard taken by chow, peng or gang is hidden. kBeWin is not tested, so a discard that was
// only won on still shows.
bool SeatPlayerCardsData::isNeedShowOutData(const SeatOutData& out) const {
  return !out.isHasStatus(S::kBeChow) && !out.isHasStatus(S::kBePeng) && !out.isHasStatus(S::kBeGang);
}

std::string SeatPlayerCardsData::getFromName() const { return getSeatDirectionName(direction_); }

MjHandDataExPtr SeatPlayerCardsData::newHandData(const CardDataArr& cards) const {
  return MjHandDataEx::create(cards);
}

// ---------------------------------------------------------------- robot counts

int SeatPlayerCardsData::ai_duiziCount() const {
  const CardDataArr hand = peekHandCardDataArr().value_or(CardDataArr{});
  // A hand this short cannot be a full concealed one, so it counts as having no pairs.
  if (hand.size() < 13) return 0;
  std::map<int, int> counts;
  for (const CardDataPtr& card : hand) {
    if (!ai_isLack(card)) ++counts[card->getId()];
  }
  int pairs = 0;
  // Four of a kind counts as two pairs, and three as one. Counts of 4, 3, 2 and four single tiles
  // give 2 + 1 + 1 = 4.
  for (const auto& [id, count] : counts) pairs += count == 4 ? 2 : (count >= 2 ? 1 : 0);
  return pairs;
}

// Estimates how many tiles are missing for a hand of four triplets and a pair. An exposed chow
// rules that hand out, so 100 stands for out of reach.
int SeatPlayerCardsData::ai_pengpenghuNeedCount() const {
  const PairDataArr melds = getPairDataArr();
  for (const PairDataPtr& pair : melds) {
    if (pair->getAction() == MjPairType::kChow) return 100;
  }
  std::map<int, int> counts;
  for (const CardDataPtr& card : peekHandCardDataArr().value_or(CardDataArr{})) {
    if (!ai_isLack(card)) ++counts[card->getId()];
  }
  // Melds already on the table count as finished sets; triplets and fours in the hand are added to
  // them.
  int sets = static_cast<int>(melds.size());
  int pairs = 0;
  for (const auto& [id, count] : counts) {
    sets += count >= 3 ? 1 : 0;
    pairs += count == 2 ? 1 : 0;
  }
  // Each missing set costs two tiles, each pair saves one, and one more is needed for the closing
  // pair. One meld, one triplet and two pairs give (4 - 2) * 2 - 2 + 1 = 3; four sets and a pair
  // give 0.
  return (4 - sets) * 2 - pairs + 1;
}

// ---------------------------------------------------------------- claim tests

bool SeatPlayerCardsData::getOnlyEnableDiscardDrawCard() const {
  // A seat that declared ting, or has won and may not change its win, can only throw the tile it
  // has just drawn.
  return ting_ || (isDidWin() && !getEnableChangeWin());
}

bool SeatPlayerCardsData::getEnableControlHandCard() const {
  return !host_ && !getOnlyEnableDiscardDrawCard();
}

std::vector<int> SeatPlayerCardsData::getEnableActionArr() const { return offers_.getEnableActionArr(); }

std::optional<PairDataArr> SeatPlayerCardsData::getChowArr(const CardDataPtr& card) const {
  return offers_.getChowArr(card);
}

PairDataPtr SeatPlayerCardsData::getPeng(const CardDataPtr& card) const { return offers_.getPeng(card); }

PairDataPtr SeatPlayerCardsData::getChowGang(const CardDataPtr& card) const { return offers_.getChowGang(card); }

PairDataPtr SeatPlayerCardsData::getMingGang(const CardDataPtr& card) const { return offers_.getMingGang(card); }

std::optional<PairDataArr> SeatPlayerCardsData::getAnGangArr() const { return offers_.getAnGangArr(); }

bool SeatPlayerCardsData::getCanWin(const CardDataPtr& card, int /*action*/) { return offers_.getCanWin(card); }

bool SeatPlayerCardsData::getCanQiangGangWin(const CardDataPtr& card) { return offers_.getCanQiangGangWin(card); }

bool SeatPlayerCardsData::isEnableWin(int /*uid*/, const CardDataPtr& card, int action) {
  return offers_.isEnableWin(card, action);
}

bool SeatPlayerCardsData::isInNextUids(const std::vector<int>& uids) const {
  return std::find(uids.begin(), uids.end(), uid_) != uids.end();
}

// False for no uid, for the seat's own uid, and while the left neighbour is not yet set.
bool SeatPlayerCardsData::isLeftUid(std::optional<int> uid) const {
  return uid && *uid != uid_ && leftUid_ && *leftUid_ == *uid;
}

// The announced number is reset even for a null action; the pending answer and the offers change
// only when there is an action.
void SeatPlayerCardsData::didAction(SeatActionData* action, bool clearOnly) {
  willActionNumber_ = 0;
  if (!action) return;
  tmpChangeActionData_ = nullptr;
  offers_.didAction(*action, clearOnly);
}

// ---------------------------------------------------------------- applying actions

bool SeatPlayerCardsData::ready() {
  logOperation("ready");
  ready_ = true;
  return true;
}

bool SeatPlayerCardsData::host() {
  logOperation("host");
  host_ = true;
  return true;
}

bool SeatPlayerCardsData::nohost() {
  logOperation("nohost");
  host_ = false;
  return true;
}

void SeatPlayerCardsData::willAction(const SeatActionData* /*action*/, int number) {
  logOperation("willAction");
  // The number stays until didAction or actionFailed sets it back to 0; action() does not touch
  // it.
  willActionNumber_ = number;
}

void SeatPlayerCardsData::actionFailed(const SeatActionData* /*action*/) {
  logOperation("actionFailed");
  willActionNumber_ = 0;
}

// Applies one table action from this seat's point of view, so it may also be called for seats that
// take no part in it. A null action returns false. previous should be the action just before this
// one, as it decides whether a discard follows a gang draw.
bool SeatPlayerCardsData::action(SeatActionData* action, const SeatActionData* previous) {
  if (!action) return false;
  // A seat whose charge status has left kInit reports success but changes nothing, so its hand,
  // pending answer and offers stay as they are.
  if (chargeStatus_ != ChargeStatus::kInit) return true;
  const int kind = action->getAction();
  const int previousKind = previous ? previous->getAction() : A::kUnkown;
  const CardDataPtr tile = action->getFirstCard();
  bool actor = action->hasUid() && action->getUid() == uid_;
  // A source uid of 0 means no source, so it must not match a seat whose own uid is still 0.
  const bool source = action->getFromUid() != 0 && action->getFromUid() == uid_;
  bool result = true;

  if (action->isWinAction()) {
    bool winner = false;
    // One tile can have several winners, so the whole win list is searched instead of relying on
    // the action's uid.
    if (action->getWinDataArr()) {
      for (const auto& win : *action->getWinDataArr()) winner = winner || win->getUid() == uid_;
    }
    // A winner is never its own payer, whatever the source says.
    actor = actor || winner;
    if (winner) {
      this->win(tile, kind, previous);
      if (action->getDoneTask()) doneTask_ = true;
    } else if (source) {
      // The outcome of the marking is not taken into result, so a win always goes on to clear the
      // offers below.
      beWin(tile, previous);
    }
  } else if (actor) {
    if (action->getDoneTask()) doneTask_ = true;
    switch (kind) {
      case A::kDraw: result = draw(tile); break;
      case A::kGangDraw: result = gangdraw(tile); break;
      case A::kDiscard:
        // The status has to be set before discard() hands the tile over. A discard right after a
        // gang draw carries kGang, any other kNormal; the ting case adds kTing in the same way.
        if (tile) tile->setDiscardStatus(previousKind == A::kGangDraw ? S::kGang : S::kNormal);
        result = discard(tile);
        break;
      case A::kTing:
        if (tile) tile->setDiscardStatus(previousKind == A::kGangDraw ? S::kGang + S::kTing : S::kTing);
        result = ting(tile);
        break;
      case A::kChow:
      case A::kPeng:
      case A::kChowGang:
      case A::kMingGang:
      case A::kAnGang: result = shang(action->getPairData()); break;
      case A::kDouble: doDouble(); break;
      case A::kPass: pass(); break;
      default: break;
    }
  } else if (source && (kind == A::kChow || kind == A::kPeng || kind == A::kChowGang)) {
    result = beShang(action->getPairData());
  }

  // A failed step keeps the pending answer and the offers. A seat that took no part still has
  // result true, so its offers end here too.
  if (result) {
    tmpChangeActionData_ = nullptr;
    offers_.clearEnableFlags();
    // A robot takes its special-hand decisions again after each of its own moves, a pass or a
    // double included.
    if (actor) {
      // lock() gives null when no shared_ptr owns this seat, and the reset is then skipped;
      // shared_from_this would throw instead.
      if (auto self = weak_from_this().lock()) AiSeatHand(self).ai_clearSpecialPointMark();
    }
  }
  printInfo("        SeatPlayerCardsData:action %s uid:%d %s", action->getActionName(), uid_,
            result ? "true" : "false");
  return result;
}

bool SeatPlayerCardsData::discardCard(const CardDataPtr& card, bool declareTing, const char* failLine) {
  if (!hand_.discardTile(card)) {
    printInfo("%s", failLine);
    return false;
  }
  // Set only after the tile has left the hand, so a failed declaration does not bind the seat to
  // its drawn tile.
  if (declareTing) ting_ = true;
  return true;
}

bool SeatPlayerCardsData::discard(const CardDataPtr& card) {
  logOperation("discard");
  return discardCard(card, false, "出牌失败");
}

bool SeatPlayerCardsData::ting(const CardDataPtr& card) {
  logOperation("ting");
  return discardCard(card, true, "听牌失败");
}

bool SeatPlayerCardsData::draw(const CardDataPtr& card) {
  logOperation("draw");
  return hand_.drawTile(card);
}

// Handled like a plain draw; the difference shows at the next discard, when action() sees
// kGangDraw as the previous kind.
bool SeatPlayerCardsData::gangdraw(const CardDataPtr& card) {
  logOperation("gangdraw");
  return draw(card);
}

bool SeatPlayerCardsData::shang(const PairDataPtr& pair) {
  logOperation("shang");
  return hand_.takeMeld(pair);
}

bool SeatPlayerCardsData::beShang(const PairDataPtr& pair) {
  logOperation("beShang");
  if (!pair) return false;
  const int kind = pair->getAction();
  const int flag = kind == MjPairType::kChow       ? S::kBeChow
                   : kind == MjPairType::kPeng     ? S::kBePeng
                   : kind == MjPairType::kChowGang ? S::kBeGang
                                                   : 0;
  // Any other meld kind maps to 0, which skips the marking and returns false.
  const bool result = flag != 0 && hand_.markLastOutCard(flag);
  hand_.popShowOutData();
  return result;
}

bool SeatPlayerCardsData::win(const CardDataPtr& /*card*/, int /*action*/, const SeatActionData* /*previous*/) {
  logOperation("win");
  return true;
}

bool SeatPlayerCardsData::beWin(const CardDataPtr& /*card*/, const SeatActionData* /*previous*/) {
  logOperation("beWin");
  return hand_.markLastOutCard(S::kBeWin);
}

bool SeatPlayerCardsData::doDouble() {
  logOperation("double");
  ++double_;
  return true;
}

bool SeatPlayerCardsData::pass() {
  logOperation("pass");
  offers_.pass();
  return true;
}

bool SeatPlayerCardsData::lack(int suitType) {
  logOperation("lack");
  lack_ = suitType;
  // Waits worked out under the earlier lack suit must not outlive the change, so they are dropped.
  hand_.clearWaits();
  return true;
}

bool SeatPlayerCardsData::confirmLose(bool lose) {
  logOperation("confirmLose");
  // kGiveUp makes action() return early from now on; confirming with false restores kInit, and
  // actions are applied again.
  chargeStatus_ = lose ? ChargeStatus::kGiveUp : ChargeStatus::kInit;
  return true;
}

}  // namespace mj
