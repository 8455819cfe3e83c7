/*
 * Turns an action's table form into a typed record and back. readTable() takes the raw fields,
 * refuses the table if a nested win record cannot be read, and then lets initDerived() build the
 * tiles and win records from them. toTable() writes just the raw fields, so a derived value
 * changed on its own does not reach the table. The first tile, the meld and the card text are
 * worked out on first request and kept until dropCardCaches() or, for the meld, setAction() or
 * setFromUid() clears them.
 */
#include "table/seat/SeatActionData.h"

#include <algorithm>

#include "table/seat/TileField.h"
#include "rules/mahjongLogic/MjAction.h"
#include "services/utils/DebugSwitches.h"

namespace mj {
namespace {

bool isOneOf(int action, std::initializer_list<int> kinds) {
  return std::find(kinds.begin(), kinds.end(), action) != kinds.end();
}

bool isMeldAction(int action) {
  return isOneOf(action, {MjAction::kChow, MjAction::kPeng, MjAction::kChowGang, MjAction::kMingGang,
                          MjAction::kAnGang});
}

std::string listText(const std::optional<std::vector<int>>& list) {
  return list ? pf::Table(*list).dump() : std::string("[]");
}

}  // namespace

// An absent table and a refused one both give null here; read() keeps the reason.
SeatActionDataPtr SeatActionData::create(const pf::Table& table) { return read(table).valueOr(nullptr); }

pf::Result<SeatActionDataPtr> SeatActionData::read(const pf::Table& table) {
  return pf::TableReader::build<SeatActionData>(table, "SeatActionData");
}

SeatActionDataPtr SeatActionData::createWithPair(const PairDataPtr& pair, int uid,
                                                 std::optional<int> fromPlayerUid) {
  if (!pair) return nullptr;
  auto record = std::make_shared<SeatActionData>();
  record->uid_ = uid;
  record->fromUid_ = fromPlayerUid;
  record->action_ = pair->getAction();
  record->nextUids_ = std::vector<int>{uid};
  record->setCards(pair->getCards());
  return record;
}

void SeatActionData::readTable(pf::TableReader& reader) {
  uid_ = reader.integer("uid");
  action_ = reader.integer("action");
  cards_ = TileField::readList(reader, "cards", true);
  fromUid_ = reader.integer("fromUid");
  nextUids_ = reader.intList("nextUids");
  competeUids_ = reader.intList("competeUids");
  hu_ = reader.object("hu");
  huList_ = reader.objectList("huList");
  number_ = reader.integer("number");
  doneTask_ = reader.boolean("doneTask");
  isWaitWin_ = reader.optBoolean("isWaitWin");
  if (hu_) {
    // A trial read only: the object is thrown away, and initDerived() creates it again once the
    // whole table is accepted. A null result is refused as well as an error.
    if (const auto win = SeatWinData::read(*hu_); !win.valueOr(nullptr)) reader.failNested("hu", win.error());
  }
  if (huList_) {
    for (const auto& entry : *huList_) {
      const auto win = SeatWinData::read(entry);
      if (win.valueOr(nullptr)) continue;
      reader.failNested("huList", win.error());
      break;
    }
  }
  if (reader.ok()) initDerived();
}

void SeatActionData::initDerived() {
  dropCardCaches();
  cardDataArr_.reset();
  if (cards_) cardDataArr_ = CardData::createArr(*cards_);

  winData_ = hu_ ? SeatWinData::create(*hu_) : nullptr;
  winDataArr_.reset();
  if (huList_ && !huList_->empty()) {
    // The winners of a resolved win share its kind and payer; a merged win names no actor, so
    // an entry keeps its own winner unless it has none.
    std::vector<SeatWinDataPtr> arr;
    // The entries are completed in place in huList_, so toTable() writes them back filled in. With
    // uid 3 and fromUid 7, an entry for uid 5 keeps 5 and one without a uid gets 3; both get
    // fromUid 7, replacing their own.
    for (auto& entry : *huList_) {
      if (fromUid_) entry["fromUid"] = *fromUid_; else entry.erase("fromUid");
      entry["action"] = action_;
      if ((!entry.contains("uid") || entry["uid"].is_null()) && uid_) entry["uid"] = *uid_;
      arr.push_back(SeatWinData::create(entry));
    }
    winDataArr_ = std::move(arr);
  } else if (winData_) {
    // A lone hu becomes a list of one, so readers of winDataArr_ need no separate case; when
    // huList has entries it takes precedence.
    winDataArr_ = std::vector<SeatWinDataPtr>{winData_};
  }
}

pf::Table SeatActionData::toTable() const {
  pf::Table out = pf::Table::object();
  if (uid_) out["uid"] = *uid_;
  out["action"] = action_;
  if (cards_) out["cards"] = *cards_;
  if (fromUid_) out["fromUid"] = *fromUid_;
  if (nextUids_) out["nextUids"] = *nextUids_;
  if (competeUids_) out["competeUids"] = *competeUids_;
  out["number"] = number_;
  if (hu_) out["hu"] = *hu_;
  if (huList_) out["huList"] = *huList_;
  out["doneTask"] = doneTask_;
  if (isWaitWin_) out["isWaitWin"] = *isWaitWin_;
  return out;
}

std::string SeatActionData::tostring() const {
  std::string huList;
  if (winDataArr_) {
    for (const auto& win : *winDataArr_) {
      if (!huList.empty()) huList += "; ";
      huList += win->tostring();
    }
  }
  // An action without a uid, such as a merged win, prints as uid 0.
  return "[uid:" + std::to_string(getUid()) + "][fromUid:" + std::to_string(getFromUid()) + "][" +
         getActionName() + ":" + std::to_string(action_) + "][cards:" + getCardsString() +
         "][next:" + listText(nextUids_) + "][compete:" + listText(competeUids_) +
         "][hu:" + (winData_ ? winData_->tostring() : "") + "][huList:" + huList +
         "][number:" + std::to_string(number_) + "]";
}

void SeatActionData::setAction(int action) {
  action_ = action;
  // The cached meld carries the action kind, so it would go stale.
  pairData_.reset();
}

void SeatActionData::setCards(std::optional<std::vector<int>> cards) {
  cards_ = std::move(cards);
  cardDataArr_.reset();
  if (cards_) cardDataArr_ = CardData::createArr(*cards_);
  dropCardCaches();
}

void SeatActionData::setCardDataArr(std::optional<CardDataArr> arr) {
  // Replaces the tiles only; cards_, and so the table form, keeps the ids it had.
  cardDataArr_ = std::move(arr);
  dropCardCaches();
}

void SeatActionData::setFromUid(std::optional<int> fromUid) {
  fromUid_ = fromUid;
  pairData_.reset();
}

// Resetting marks each cache as not worked out yet, which differs from a stored null meaning there
// is no tile or meld.
void SeatActionData::dropCardCaches() {
  firstCard_.reset();
  pairData_.reset();
  cardsString_.reset();
}

const std::vector<int>& SeatActionData::getNextUids() {
  if (!nextUids_) {
    // For a draw by uid 5 this gives {5}, for a discard an empty list. The default is stored, so
    // toTable() then includes nextUids.
    const bool again = isOneOf(action_, {MjAction::kGameStart, MjAction::kDraw, MjAction::kGangDraw,
                                         MjAction::kDouble}) ||
                       isMeldAction(action_);
    nextUids_ = again ? std::vector<int>{getUid()} : std::vector<int>{};
  }
  return *nextUids_;
}

bool SeatActionData::isWinAction() const {
  // The settlement and the claim merge in SeatActionApplier hinge on this list; a win kind left
  // out would be handed to the seats like an ordinary action.
  return isOneOf(action_, {MjAction::kChowWin, MjAction::kDrawWin, MjAction::kQiangGangWin,
                           MjAction::kDiscardGangWin, MjAction::kGangDrawWin});
}

bool SeatActionData::isGangAction() const {
  return isOneOf(action_, {MjAction::kChowGang, MjAction::kMingGang, MjAction::kAnGang});
}

bool SeatActionData::isDrawAction() const {
  return action_ == MjAction::kDraw || action_ == MjAction::kGangDraw;
}

bool SeatActionData::isGangDrawAction() const { return action_ == MjAction::kGangDraw; }

CardDataPtr SeatActionData::getFirstCard() const {
  if (!firstCard_) {
    firstCard_ = cardDataArr_ && !cardDataArr_->empty() ? cardDataArr_->front() : nullptr;
  }
  return *firstCard_;
}

PairDataPtr SeatActionData::getPairData() const {
  if (!pairData_) {
    // Stored first so that a kind other than a meld, or one without tiles, is remembered as none.
    pairData_ = nullptr;
    if (isMeldAction(action_) && cardDataArr_ && !cardDataArr_->empty()) {
      // The ids come from the tiles rather than cards_, so tiles set through setCardDataArr()
      // count.
      pairData_ = std::make_shared<PairData>(action_, CardData::toIdList(*cardDataArr_), getUid(),
                                             getFromUid());
    }
  }
  return *pairData_;
}

std::string SeatActionData::getActionName(int action) {
  switch (action) {
    case MjAction::kGameStart: return "开局";
    case MjAction::kDraw: return "摸";
    case MjAction::kGangDraw: return "杠摸";
    case MjAction::kDiscard: return "出";
    case MjAction::kTing: return "听";
    case MjAction::kChow: return "吃";
    case MjAction::kPeng: return "碰";
    case MjAction::kChowGang: return "吃杠";
    case MjAction::kMingGang: return "明杠";
    case MjAction::kAnGang: return "暗杠";
    case MjAction::kChowWin: return "吃胡";
    case MjAction::kDrawWin: return "自摸";
    case MjAction::kQiangGangWin: return "抢杠胡";
    case MjAction::kDouble: return "加倍";
    case MjAction::kPass: return "PASS";
    case MjAction::kDiscardGangWin: return "杠上炮";
    case MjAction::kGangDrawWin: return "杠上花";
    default: return "UNKNOWN";
  }
}

std::string SeatActionData::getCardsString() const {
  // The release switch comes before the cache, so card names are neither built nor stored there.
  if (kIsRelease) return "";
  if (!cardsString_) {
    std::string text;
    if (cardDataArr_) {
      for (const auto& card : *cardDataArr_) {
        if (!text.empty()) text += ", ";
        text += card->getName();
      }
    }
    cardsString_ = text;
  }
  return *cardsString_;
}

}  // namespace mj
