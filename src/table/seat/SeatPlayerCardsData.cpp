#include "table/seat/SeatPlayerCardsData.h"

#include <algorithm>

#include "services/configs/IdConfig.h"
#include "table/seat/ChargeStatusConfig.h"
#include "table/seat/SeatIdentity.h"
#include "table/seat/TileField.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjDiscardStatus.h"
#include "rules/mahjongLogic/MjPairType.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/Log.h"
#include "services/utils/VKData.h"

namespace mj {
namespace {

namespace A = MjAction;
namespace S = MjDiscardStatus;

bool isMeldKind(int kind) {
  return kind == MjPairType::kChow || kind == MjPairType::kPeng || kind == MjPairType::kChowGang ||
         kind == MjPairType::kMingGang || kind == MjPairType::kAnGang;
}

// Developer builds can end every round without a winner.
bool isFlowForced() {
  if (kIsRelease) return false;
  const pf::Table& data = VKData();
  if (!data.is_object()) return false;
  auto it = data.find("debugFlowOpen");
  if (it == data.end()) return false;
  return it->is_boolean() ? it->get<bool>() : it->is_number() && it->get<double>() != 0;
}

int cardId(const CardDataPtr& card) { return card ? card->getId() : 0; }

std::vector<int> sortedIds(const CardDataArr& cards) {
  std::vector<int> ids = CardData::toIdList(cards);
  std::sort(ids.begin(), ids.end());
  return ids;
}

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
  aiParams_ = reader.object("aiParams");
  isBeWin_ = reader.boolean("isBeWin");
  if (!reader.ok()) return;

  initData();
  // The opening rule: a 14-tile hand that may discard freely shows its highest tile as drawn.
  if (handCardDataArr_ && handCardDataArr_->size() == 14 &&
      (!drawCardData_ || !getOnlyEnableDiscardDrawCard())) {
    drawCardData_ = CardData::create(handCardDataArr_->back()->getId());
  }
}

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
    if (meldKindsOnly && meld.ok() && !isMeldKind(kind)) meld.fail("action " + std::to_string(kind) + " is not a meld");
    if (meld.ok() && (!cards || cards->empty())) meld.fail("cards are missing");
    if (!meld.ok()) {
      reader.failNested(key, meld.error());
      return std::nullopt;
    }
    pairs.push_back(std::make_shared<PairData>(kind, *cards, uid, fromUid));
  }
  return pairs;
}

void SeatPlayerCardsData::initData() {
  printInfo("SeatPlayerCardsData:initData");
  drawCardData_ = CardData::create(draw_);
  handCardDataArr_ = tilesOf(handList_);
  if (handCardDataArr_) {
    std::stable_sort(handCardDataArr_->begin(), handCardDataArr_->end(),
                     [](const CardDataPtr& a, const CardDataPtr& b) { return a->getId() < b->getId(); });
  }
  outDataArr_.reset();
  if (outList_ && !outList_->empty()) outDataArr_ = outList_;
  pairDataArr_.reset();
  if (pairList_ && !pairList_->empty()) pairDataArr_ = pairList_;
  dealCardDataArr_ = tilesOf(dealCards_);
  dealWinCardDataArr_ = tilesOf(dealWinCards_);
  tmpChangeActionData_ = tmpChangeAction_;
  if (!isRobot_ && uid_ != kSelfRobotId) isRobot_ = isRobotUid(uid_);
}

pf::Table SeatPlayerCardsData::toTable() const {
  pf::Table out{{"uid", uid_}, {"host", host_}, {"ready", ready_}, {"ting", ting_}};
  if (drawCardData_) out["draw"] = drawCardData_->getId();
  if (handCardDataArr_) out["handList"] = sortedIds(*handCardDataArr_);
  if (outDataArr_) {
    pf::Table outs = pf::Table::array();
    for (const auto& discard : *outDataArr_) outs.push_back(discard->toTable());
    out["outList"] = outs;
  }
  if (pairDataArr_) {
    pf::Table pairs = pf::Table::array();
    for (const auto& pair : *pairDataArr_) pairs.push_back(pair->toTable());
    out["pairList"] = pairs;
  }
  if (tmpChangeActionData_) out["tmpChangeAction"] = tmpChangeActionData_->toTable();
  out["isRobot"] = isRobot_;
  if (dealCards_) out["dealCards"] = *dealCards_;
  if (dealWinCards_) out["dealWinCards"] = *dealWinCards_;
  if (drawWinCards_) out["drawWinCards"] = *drawWinCards_;
  if (lack_) out["lack"] = *lack_;
  if (didWinCardDataArr_) out["didWinCards"] = CardData::toIdList(*didWinCardDataArr_);
  out["chargeStatus"] = chargeStatus_;
  out["double"] = double_;
  out["doneTask"] = doneTask_;
  out["maxDouble"] = maxDouble_;
  if (aiParams_) out["aiParams"] = *aiParams_;
  return out;
}

std::string SeatPlayerCardsData::tostring() const {
  auto names = [](const CardDataArr& cards) {
    pf::Table list = pf::Table::array();
    for (const auto& card : cards) list.push_back(card->getName());
    return list;
  };
  pf::Table outs = pf::Table::array();
  if (outDataArr_) {
    for (const auto& discard : *outDataArr_) {
      outs.push_back(discard->getCardData() ? discard->getCardData()->getName() : "");
    }
  }
  pf::Table pairs = pf::Table::array();
  for (const auto& pair : getPairDataArr()) pairs.push_back(pair->tostring());
  pf::Table text{{"uid", uid_}, {"host", host_}, {"ready", ready_}, {"ting", ting_}};
  text["draw"] = drawCardData_ ? pf::Table(drawCardData_->getName()) : pf::Table(0);
  text["handList"] = names(handCardDataArr_.value_or(CardDataArr{}));
  text["outList"] = outs;
  text["pairList"] = pairs;
  return text.dump(-1, ' ', false, pf::Table::error_handler_t::replace);
}

void SeatPlayerCardsData::logOperation(const char* name) const {
  printInfo("        SeatPlayerCardsData:%s uid:%d", name, uid_);
}

// ---------------------------------------------------------------- primitives

void SeatPlayerCardsData::setHandCardDataArr(std::optional<CardDataArr> hand) {
  handCardDataArr_ = std::move(hand);
  cardCountDict_.reset();
  tingDict_.reset();
  enableWinCardDataArr_.reset();
}

void SeatPlayerCardsData::setOutDataArr(std::optional<OutDataArr> outs) {
  outDataArr_ = std::move(outs);
  showOutDataArr_.reset();
}

bool SeatPlayerCardsData::removeHandCard(const CardDataPtr& card) {
  if (!card) return false;
  if (!handCardDataArr_) {
    printInfo("没手牌");
    return false;
  }
  auto it = std::find_if(handCardDataArr_->begin(), handCardDataArr_->end(),
                         [&](const CardDataPtr& held) { return held->getId() == card->getId(); });
  if (it == handCardDataArr_->end()) {
    printInfo("找不到出的牌 %s", card->tostring());
    for (const auto& held : *handCardDataArr_) printInfo("%s", held->tostring());
    return false;
  }
  handCardDataArr_->erase(it);
  removeCardCount(card->getId());
  return true;
}

bool SeatPlayerCardsData::addHandCard(const CardDataPtr& card) {
  if (!card || !handCardDataArr_ || handCardDataArr_->empty()) return false;
  auto behind = std::upper_bound(handCardDataArr_->begin(), handCardDataArr_->end(), card->getId(),
                                 [](int id, const CardDataPtr& held) { return id < held->getId(); });
  handCardDataArr_->insert(behind, card);
  addCardCount(card->getId());
  return true;
}

bool SeatPlayerCardsData::addOutCard(const CardDataPtr& card) {
  if (!card) return false;
  auto out = std::make_shared<SeatOutData>(card->getId(), card->getDiscardStatus());
  if (!outDataArr_) outDataArr_.emplace();
  outDataArr_->push_back(out);
  if (showOutDataArr_) showOutDataArr_->push_back(out);
  return true;
}

bool SeatPlayerCardsData::addPair(const PairDataPtr& pair) {
  if (!pair) return false;
  if (!pairDataArr_) pairDataArr_.emplace();
  if (pair->getAction() == MjPairType::kMingGang) {
    // An added gang takes the place of its peng.
    for (auto& held : *pairDataArr_) {
      if (held->getAction() == MjPairType::kPeng && cardId(held->getCardData()) == cardId(pair->getCardData())) {
        held = pair;
        return true;
      }
    }
  }
  pairDataArr_->push_back(pair);
  return true;
}

const SeatPlayerCardsData::CardCountDict& SeatPlayerCardsData::getCardCountDict() const {
  if (!cardCountDict_) {
    cardCountDict_.emplace();
    cardCountDict_->fill(0);
    if (handCardDataArr_) {
      for (const auto& card : *handCardDataArr_) {
        if (card->getId() > 0 && card->getId() <= kMaxCardId) ++(*cardCountDict_)[card->getId()];
      }
    }
  }
  return *cardCountDict_;
}

int SeatPlayerCardsData::getCardCountWithId(int id) const {
  if (id <= 0 || id > kMaxCardId) return 0;
  return getCardCountDict()[static_cast<std::size_t>(id)];
}

void SeatPlayerCardsData::addCardCount(int id, int amount) {
  if (!cardCountDict_ || id <= 0 || id > kMaxCardId) return;
  (*cardCountDict_)[static_cast<std::size_t>(id)] += amount;
}

void SeatPlayerCardsData::removeCardCount(int id, int amount) {
  if (!cardCountDict_ || id <= 0 || id > kMaxCardId) return;
  int& count = (*cardCountDict_)[static_cast<std::size_t>(id)];
  count = std::max(0, count - amount);
}

// ---------------------------------------------------------------- queries

std::size_t SeatPlayerCardsData::getDidWinCardDataCount() const {
  return didWinCardDataArr_ ? didWinCardDataArr_->size() : 0;
}

CardDataArr SeatPlayerCardsData::getUIHandCardDataArr() const {
  CardDataArr hand = handCardDataArr_.value_or(CardDataArr{});
  if (drawCardData_ && !isStart_) {
    // The drawn tile is shown apart, at the end.
    auto it = std::find_if(hand.begin(), hand.end(),
                           [&](const CardDataPtr& card) { return card->getId() == drawCardData_->getId(); });
    if (it != hand.end()) std::rotate(it, it + 1, hand.end());
  }
  return hand;
}

bool SeatPlayerCardsData::isNeedShowOutData(const SeatOutData& out) const {
  return !out.isHasStatus(S::kBeChow) && !out.isHasStatus(S::kBePeng) && !out.isHasStatus(S::kBeGang);
}

const SeatPlayerCardsData::OutDataArr& SeatPlayerCardsData::getShowOutDataArr() {
  if (!showOutDataArr_) {
    showOutDataArr_.emplace();
    if (outDataArr_) {
      for (const auto& out : *outDataArr_) {
        if (isNeedShowOutData(*out)) showOutDataArr_->push_back(out);
      }
    }
  }
  return *showOutDataArr_;
}

int SeatPlayerCardsData::getDiscardBreakpoint() {
  if (discardBreakpoint_) return *discardBreakpoint_;
  const int shown = static_cast<int>(getShowOutDataArr().size());
  const int won = static_cast<int>(getDidWinCardDataCount());
  const int value = std::min(24 - won, 21);
  // Once the discard area overflows the breakpoint stops moving.
  if (shown + won > 24 || shown > 21) discardBreakpoint_ = tmpDiscardBreakpoint_.value_or(value);
  tmpDiscardBreakpoint_ = value;
  return value;
}

SeatOutDataPtr SeatPlayerCardsData::getLastOutCardData() const {
  return outDataArr_ && !outDataArr_->empty() ? outDataArr_->back() : nullptr;
}

CardDataArr SeatPlayerCardsData::getAllShowCardData() const {
  CardDataArr tiles;
  if (outDataArr_) {
    for (const auto& out : *outDataArr_) {
      if (out->getCardData()) tiles.push_back(out->getCardData());
    }
  }
  for (const auto& pair : getPairDataArr()) {
    const CardDataArr& own = pair->getAllSelfCardData();
    tiles.insert(tiles.end(), own.begin(), own.end());
  }
  if (drawWinCards_) {
    const CardDataArr won = CardData::createArr(*drawWinCards_);
    tiles.insert(tiles.end(), won.begin(), won.end());
  }
  return tiles;
}

CardDataArr SeatPlayerCardsData::getAllCardData() const {
  CardDataArr tiles = handCardDataArr_.value_or(CardDataArr{});
  const CardDataArr shown = getAllShowCardData();
  tiles.insert(tiles.end(), shown.begin(), shown.end());
  return tiles;
}

std::string SeatPlayerCardsData::getFromName() const { return getSeatDirectionName(direction_); }

MjHandDataExPtr SeatPlayerCardsData::newHandData(const CardDataArr& cards) const {
  return MjHandDataEx::create(cards);
}

// ---------------------------------------------------------------- claim tests

bool SeatPlayerCardsData::getOnlyEnableDiscardDrawCard() const {
  return ting_ || (isDidWin() && !getEnableChangeWin());
}

bool SeatPlayerCardsData::getEnableControlHandCard() const {
  return !host_ && !getOnlyEnableDiscardDrawCard();
}

bool SeatPlayerCardsData::anyOfferSet() const {
  return enableChow_ || enablePeng_ || enableGang_ || enableTing_ || enableDouble_ || enableWin_;
}

bool SeatPlayerCardsData::getEnableClickDiscard() const {
  return enableDiscard_ && getEnableControlHandCard();
}

bool SeatPlayerCardsData::getNeedAutoDiscard() const {
  return enableDiscard_ && !getEnableControlHandCard() && !anyOfferSet();
}

bool SeatPlayerCardsData::getNeedSendPass() const { return !enableDiscard_ && anyOfferSet(); }

std::vector<int> SeatPlayerCardsData::getEnableActionArr() const {
  std::vector<int> buttons;
  if (chargeStatus_ != ChargeStatus::kInit || host_ || willActionNumber_ > 0) return buttons;
  if (enableChow_) buttons.push_back(A::kChow);
  if (enablePeng_) buttons.push_back(A::kPeng);
  if (enableGang_) buttons.push_back(A::kAnGang);
  if (enableTing_) buttons.push_back(A::kTing);
  if (enableDouble_) buttons.push_back(A::kDouble);
  if (enableWin_) buttons.push_back(A::kDrawWin);
  if (!buttons.empty()) buttons.push_back(A::kPass);
  return buttons;
}

std::optional<PairDataArr> SeatPlayerCardsData::getChowArr(const CardDataPtr& card) const {
  if (!getEnableControlHandCard() || !card) return std::nullopt;
  PairDataArr chows;
  if (!card->isOrdinalCard()) return chows;
  const int t = card->getId();
  auto held = [&](int id) { return isHasHandCardWithId(id); };
  // Tile ids run on from one suit into the next; the chow maker refuses a middle tile outside
  // 2..8 of a suit, which keeps every chow inside one suit.
  const struct {
    int low, high, middle;
  } shapes[] = {{t - 2, t - 1, t - 1}, {t - 1, t + 1, t}, {t + 1, t + 2, t + 1}};
  for (const auto& shape : shapes) {
    if (!held(shape.low) || !held(shape.high)) continue;
    if (auto chow = PairData::createChow(shape.middle, t)) chows.push_back(chow);
  }
  return chows;
}

PairDataPtr SeatPlayerCardsData::getPeng(const CardDataPtr& card) const {
  if (!card || !getEnableControlHandCard()) return nullptr;
  if (getCardCountWithId(card->getId()) < 2) return nullptr;
  return PairData::createPeng(card->getId());
}

PairDataPtr SeatPlayerCardsData::getChowGang(const CardDataPtr& card) const {
  if (!card || !getEnableControlHandCard()) return nullptr;
  if (getCardCountWithId(card->getId()) < 3) return nullptr;
  return PairData::createChowGang(card->getId());
}

PairDataPtr SeatPlayerCardsData::getMingGang(const CardDataPtr& card) const {
  if (!card) return nullptr;
  for (const auto& pair : getPairDataArr()) {
    if (pair->getAction() == MjPairType::kPeng && cardId(pair->getCardData()) == card->getId()) {
      return PairData::createMingGang(card->getId());
    }
  }
  return nullptr;
}

std::optional<PairDataArr> SeatPlayerCardsData::getMingGangArr() {
  if (!drawCardData_) return std::nullopt;
  PairDataArr gangs;
  const bool control = getEnableControlHandCard();
  for (const auto& pair : getPairDataArr()) {
    const int id = cardId(pair->getCardData());
    if (pair->getAction() != MjPairType::kPeng || getCardCountWithId(id) == 0) continue;
    if (!control && id != drawCardData_->getId()) continue;
    printInfo("minggang cardId = %d", id);
    if (auto gang = PairData::createMingGang(id)) gangs.push_back(gang);
  }
  return gangs;
}

std::optional<PairDataArr> SeatPlayerCardsData::getAnGangArr() const {
  if (!getEnableControlHandCard()) return std::nullopt;
  PairDataArr gangs;
  const CardCountDict& counts = getCardCountDict();
  for (int id = 1; id <= kMaxCardId; ++id) {
    if (counts[static_cast<std::size_t>(id)] == 4) gangs.push_back(PairData::createAnGang(id));
  }
  return gangs;
}

std::optional<PairDataArr> SeatPlayerCardsData::getGangArr(const CardDataPtr& card) {
  if (drawCardData_) {
    PairDataArr gangs = getAnGangArr().value_or(PairDataArr{});
    const PairDataArr added = getMingGangArr().value_or(PairDataArr{});
    gangs.insert(gangs.end(), added.begin(), added.end());
    return gangs;
  }
  if (auto gang = getChowGang(card)) return PairDataArr{gang};
  return std::nullopt;
}

const SeatPlayerCardsData::TingDict& SeatPlayerCardsData::getTingDict() {
  if (!tingDict_) {
    tingDict_.emplace();
    if (handCardDataArr_ && handCardDataArr_->size() % 3 == 2) {
      tingDict_ = newHandData(*handCardDataArr_)->getTingDict();
    }
  }
  return *tingDict_;
}

CardDataArr SeatPlayerCardsData::getEnableTingCardDataArr() {
  CardDataArr tiles;
  for (const auto& [id, waits] : getTingDict()) tiles.push_back(CardData::create(id));
  return tiles;
}

const CardDataArr& SeatPlayerCardsData::getEnableWinCardDataArr() {
  if (!enableWinCardDataArr_) {
    enableWinCardDataArr_.emplace();
    if (handCardDataArr_) {
      CardDataArr hand = *handCardDataArr_;
      // A self-drawn tile wins exactly when it is a wait of the hand without it.
      if (hand.size() % 3 == 2 && drawCardData_) drawCardData_->removeFromArr(hand);
      if (hand.size() % 3 == 1) enableWinCardDataArr_ = newHandData(hand)->getEnableWinArr();
    }
  }
  return *enableWinCardDataArr_;
}

bool SeatPlayerCardsData::getIsWaitWinForDiscard(const CardDataPtr& card) {
  if (!card) return false;
  const TingDict& dict = getTingDict();
  auto it = dict.find(card->getId());
  return it != dict.end() && !it->second.empty();
}

bool SeatPlayerCardsData::getCanWin(const CardDataPtr& card, int /*action*/) {
  const CardDataPtr& tile = card ? card : drawCardData_;
  if (!tile) {
    printInfo("getCanWin without a tile, uid:%d", uid_);
    return false;
  }
  if (isFlowForced()) return false;
  const CardDataArr& waits = getEnableWinCardDataArr();
  return std::any_of(waits.begin(), waits.end(),
                     [&](const CardDataPtr& wait) { return wait->getId() == tile->getId(); });
}

bool SeatPlayerCardsData::getCanQiangGangWin(const CardDataPtr& card) {
  return getCanWin(card, A::kMingGang);
}

bool SeatPlayerCardsData::isEnableWin(int /*uid*/, const CardDataPtr& card, int action) {
  if (isFlowForced() || chargeStatus_ != ChargeStatus::kInit) return false;
  return getCanWin(card, action);
}

bool SeatPlayerCardsData::isEnableShang(int uid, int lastActionKind, const CardDataPtr& card,
                                        std::optional<int> kind) {
  if (!getIsPlaying()) return false;
  if (!kind) {
    return isLeftUid(uid) || getPeng(card) || getChowGang(card) || getCanWin(card, A::kDiscard);
  }
  switch (*kind) {
    case A::kDraw:
    case A::kGangDraw:
    case A::kChow:
      return getPeng(card) || getChowGang(card) || getCanWin(card, lastActionKind);
    case A::kPeng:
    case A::kChowGang:
    case A::kChowWin:
    case A::kQiangGangWin:
    case A::kDiscardGangWin:
      return getCanWin(card, lastActionKind);
    default:
      return false;
  }
}

bool SeatPlayerCardsData::isInNextUids(const std::vector<int>& uids) const {
  return std::find(uids.begin(), uids.end(), uid_) != uids.end();
}

bool SeatPlayerCardsData::isLeftUid(std::optional<int> uid) const {
  return uid && *uid != uid_ && leftUid_ && *leftUid_ == *uid;
}

bool SeatPlayerCardsData::firstOutCardIsTing() const {
  return outDataArr_ && !outDataArr_->empty() && outDataArr_->front()->isHasStatus(S::kTing);
}

bool SeatPlayerCardsData::firstOutCardIsBeenShang() const {
  if (!outDataArr_ || outDataArr_->empty()) return false;
  const SeatOutData& first = *outDataArr_->front();
  return first.isHasStatus(S::kBeChow) || first.isHasStatus(S::kBePeng) || first.isHasStatus(S::kBeGang);
}

// ---------------------------------------------------------------- enable flags

void SeatPlayerCardsData::clearEnableFlags() {
  enableDiscard_ = enableDraw_ = enableGangDraw_ = false;
  enableChow_ = enablePeng_ = enableGang_ = enableTing_ = enableDouble_ = enableWin_ = false;
}

void SeatPlayerCardsData::offerWin() {
  enableWin_ = true;
  if (getEnableRequestDouble() && (maxDouble_ < 0 || double_ < maxDouble_)) enableDouble_ = true;
}

void SeatPlayerCardsData::offerTing() {
  if (getEnableRequestTing() && !ting_ && !getTingDict().empty()) enableTing_ = true;
}

void SeatPlayerCardsData::offerClaims(const CardDataPtr& card, int discarderUid) {
  auto chows = getChowArr(card);
  if (getEnableRequestChow() && isLeftUid(discarderUid) && chows && !chows->empty()) enableChow_ = true;
  if (getPeng(card)) enablePeng_ = true;
  auto gangs = getGangArr(card);
  if (gangs && !gangs->empty()) enableGang_ = true;
}

void SeatPlayerCardsData::didAction(SeatActionData* action, bool clearOnly) {
  willActionNumber_ = 0;
  if (!action) return;
  tmpChangeActionData_ = nullptr;
  clearEnableFlags();
  if (clearOnly) return;
  if (seatStatus_ != kSeatPlaying || chargeStatus_ != ChargeStatus::kInit) return;
  const std::vector<int>& next = action->getNextUids();
  if (!isInNextUids(next)) {
    printInfo("not isInNextUids");
    return;
  }

  int kind = action->getAction();
  isStart_ = kind == A::kGameStart;
  if (isStart_) kind = A::kDraw;
  if (action->isWinAction()) {
    if (!next.empty() && next.front() == uid_) enableDraw_ = true;
    return;
  }

  const CardDataPtr tile = action->getFirstCard();
  const bool self = action->getUid() == uid_;
  switch (kind) {
    case A::kDraw:
    case A::kGangDraw:
      if (!self) return;
      enableDiscard_ = true;
      if (!host_) {
        offerTing();
        auto gangs = getGangArr(tile);
        if (gangs && !gangs->empty()) enableGang_ = true;
      }
      if (getCanWin(nullptr, kind)) offerWin();
      return;
    case A::kChow:
    case A::kPeng:
      if (!self) return;
      enableDiscard_ = true;
      if (!host_) offerTing();
      return;
    case A::kChowGang:
    case A::kMingGang:
    case A::kAnGang:
      if (self) {
        enableGangDraw_ = true;
      } else if (kind == A::kMingGang && getCanQiangGangWin(tile)) {
        offerWin();
      }
      return;
    case A::kDouble: {
      if (!self) return;
      const int from = action->getFromUid();
      if (from == 0 || from == uid_) {
        enableDiscard_ = true;
        if (!host_) {
          offerTing();
          auto gangs = getGangArr(tile);
          if (gangs && !gangs->empty()) enableGang_ = true;
        }
      } else {
        enableDraw_ = isLeftUid(from);
        if (!host_) offerClaims(tile, from);
      }
      return;
    }
    case A::kDiscard:
    case A::kTing:
      if (self) return;
      enableDraw_ = isLeftUid(action->getUid());
      if (!host_) offerClaims(tile, action->getUid());
      if (getCanWin(tile, kind)) offerWin();
      return;
    default:
      return;
  }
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
  willActionNumber_ = number;
}

void SeatPlayerCardsData::actionFailed(const SeatActionData* /*action*/) {
  logOperation("actionFailed");
  willActionNumber_ = 0;
}

bool SeatPlayerCardsData::action(SeatActionData* action, const SeatActionData* previous) {
  if (!action) return false;
  if (chargeStatus_ != ChargeStatus::kInit) return true;
  const int kind = action->getAction();
  const int previousKind = previous ? previous->getAction() : A::kUnkown;
  const CardDataPtr tile = action->getFirstCard();
  const bool actor = action->hasUid() && action->getUid() == uid_;
  const bool source = action->getFromUid() != 0 && action->getFromUid() == uid_;
  bool result = true;

  if (action->isWinAction()) {
    bool winner = false;
    if (action->getWinDataArr()) {
      for (const auto& win : *action->getWinDataArr()) winner = winner || win->getUid() == uid_;
    }
    // A winner is never its own payer, whatever the source says.
    if (winner) {
      this->win(tile, kind, previous);
      if (action->getDoneTask()) doneTask_ = true;
    } else if (source) {
      beWin(tile, previous);
    }
  } else if (actor) {
    if (action->getDoneTask()) doneTask_ = true;
    switch (kind) {
      case A::kDraw: result = draw(tile); break;
      case A::kGangDraw: result = gangdraw(tile); break;
      case A::kDiscard:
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

  if (result) {
    tmpChangeActionData_ = nullptr;
    clearEnableFlags();
  }
  printInfo("        SeatPlayerCardsData:action %s uid:%d %s", action->getActionName(), uid_,
            result ? "true" : "false");
  return result;
}

bool SeatPlayerCardsData::discardCard(const CardDataPtr& card, bool declareTing, const char* failLine) {
  if (!removeHandCard(card)) {
    printInfo("%s", failLine);
    return false;
  }
  if (declareTing) ting_ = true;
  if (drawCardData_ && drawCardData_->getId() != card->getId()) {
    // The hand without the drawn tile changed: its waits are those the ting table gives.
    auto entry = tingDict_ ? tingDict_->find(card->getId()) : TingDict::iterator{};
    if (tingDict_ && entry != tingDict_->end()) {
      enableWinCardDataArr_ = entry->second;
    } else {
      enableWinCardDataArr_.reset();
    }
  }
  addOutCard(card);
  drawCardData_ = nullptr;
  tingDict_ = TingDict{};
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
  // A draw without a tile: the wall has run out.
  if (!card) return true;
  if (!addHandCard(card)) return false;
  drawCardData_ = card;
  tingDict_.reset();
  return true;
}

bool SeatPlayerCardsData::gangdraw(const CardDataPtr& card) {
  logOperation("gangdraw");
  return draw(card);
}

bool SeatPlayerCardsData::shang(const PairDataPtr& pair) {
  logOperation("shang");
  if (!pair || !handCardDataArr_) return false;
  const CardDataArr removed = pair->removeNeedRemoveCardDataArrFromArr(*handCardDataArr_);
  if (removed.empty()) return false;
  for (const auto& card : removed) removeCardCount(card->getId());
  addPair(pair);
  drawCardData_ = nullptr;
  const CardDataArr shown = getUIHandCardDataArr();
  if (shown.size() % 3 == 2) drawCardData_ = shown.back();
  enableWinCardDataArr_.reset();
  tingDict_.reset();
  return true;
}

bool SeatPlayerCardsData::beShang(const PairDataPtr& pair) {
  logOperation("beShang");
  if (!pair) return false;
  bool result = false;
  if (auto last = getLastOutCardData()) {
    const int kind = pair->getAction();
    const int flag = kind == MjPairType::kChow       ? S::kBeChow
                     : kind == MjPairType::kPeng     ? S::kBePeng
                     : kind == MjPairType::kChowGang ? S::kBeGang
                                                     : 0;
    if (flag != 0) {
      last->addStatus(flag);
      result = true;
    }
  }
  if (showOutDataArr_ && !showOutDataArr_->empty()) showOutDataArr_->pop_back();
  return result;
}

bool SeatPlayerCardsData::win(const CardDataPtr& /*card*/, int /*action*/, const SeatActionData* /*previous*/) {
  logOperation("win");
  return true;
}

bool SeatPlayerCardsData::beWin(const CardDataPtr& /*card*/, const SeatActionData* /*previous*/) {
  logOperation("beWin");
  auto last = getLastOutCardData();
  if (!last) return false;
  last->addStatus(S::kBeWin);
  return true;
}

bool SeatPlayerCardsData::doDouble() {
  logOperation("double");
  ++double_;
  return true;
}

bool SeatPlayerCardsData::pass() {
  logOperation("pass");
  enableChow_ = enablePeng_ = enableGang_ = enableTing_ = enableDouble_ = enableWin_ = false;
  return true;
}

bool SeatPlayerCardsData::lack(int suitType) {
  logOperation("lack");
  lack_ = suitType;
  enableWinCardDataArr_.reset();
  tingDict_.reset();
  return true;
}

bool SeatPlayerCardsData::confirmLose(bool lose) {
  logOperation("confirmLose");
  chargeStatus_ = lose ? ChargeStatus::kGiveUp : ChargeStatus::kInit;
  return true;
}

}  // namespace mj
