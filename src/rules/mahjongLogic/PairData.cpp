/*
 * Builds groups of tiles from ids and derives everything else about them from the kind and the
 * stored ids. Construction turns the ids into tiles and picks one representative tile; the tile
 * lists and yes/no tests build on these. Lists and answers are kept on first request, inside const
 * methods, and neither setAction nor setCardData clears them, so those setters belong before the
 * first query. warmAnswers fills everything ahead of read-only sharing.
 */
#include "rules/mahjongLogic/PairData.h"

#include <algorithm>
#include <numeric>

#include "rules/mahjongLogic/MjCardId.h"
#include "rules/mahjongLogic/MjPairType.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

// A suited id of number 2-8 can be the middle of a run.
bool isRunMiddle(int id) {
  // An id without a row is refused. Numbers 1 and 9 are refused because a run around them would
  // need a neighbour outside the suit.
  const CardConfigRow* row = CardConfig::getRowWithId(id);
  return row && row->type >= kWanType && row->type <= kTongType && row->num >= 2 && row->num <= 8;
}

// Closed list: an id not named here counts as not reversible. isReversible asks it for each tile
// of a run but only once for a set.
bool isReversibleId(int id) {
  switch (id) {
    case TONG_1:
    case TONG_2:
    case TONG_3:
    case TONG_4:
    case TONG_5:
    case TONG_8:
    case TONG_9:
    case SUO_2:
    case SUO_4:
    case SUO_5:
    case SUO_6:
    case SUO_8:
    case SUO_9:
    case ZI_BAI:
      return true;
    default:
      return false;
  }
}

std::string kindName(int action) {
  switch (action) {
    case MjPairType::kChow:
      return "吃";
    case MjPairType::kPeng:
      return "碰";
    case MjPairType::kChowGang:
      return "吃杠";
    case MjPairType::kMingGang:
      return "明杠";
    case MjPairType::kAnGang:
      return "暗杠";
    case MjPairType::kShunzi:
      return "顺子";
    case MjPairType::kAnKe:
      return "暗刻";
    case MjPairType::kJiang:
      return "将";
    case MjPairType::kKnittedStraight:
      return "组合龙";
    default:
      return "未知组合";
  }
}

// How many times the one tile of a set kind lies in the group, comes from the own hand, and
// leaves the hand when the meld is made.
struct SetShape {
  std::size_t all, self, remove;
};
// Runs and the knitted straight have no shape, as their tiles differ; callers handle them first.
// An unknown action also gives nullopt and ends as an empty tile list.
std::optional<SetShape> setShape(int action) {
  switch (action) {
    case MjPairType::kPeng:
      // One of the three was claimed from another seat, so two are own and two leave the hand.
      return SetShape{3, 2, 2};
    case MjPairType::kAnKe:
      return SetShape{3, 3, 3};
    case MjPairType::kChowGang:
      return SetShape{4, 3, 3};
    case MjPairType::kMingGang:
      // One of the four was claimed for that pung, so three count as own, yet just the fourth is
      // still in the hand to be removed.
      return SetShape{4, 3, 1};  // the pung already lies open
    case MjPairType::kAnGang:
      return SetShape{4, 4, 4};
    case MjPairType::kJiang:
      return SetShape{2, 2, 2};
    default:
      return std::nullopt;
  }
}

}  // namespace

// A claimedId that is neither the middle nor the high tile, including the default 0, leaves the
// ascending order, so the low tile then stands as the claimed one. For a valid middle id 15,
// claiming 16 stores {16, 14, 15}. ownTiles relies on this order.
PairDataPtr PairData::createChow(int middleId, int claimedId) {
  if (!isRunMiddle(middleId)) return nullptr;
  const int low = middleId - 1;
  const int high = middleId + 1;
  std::vector<int> cards{low, middleId, high};
  if (claimedId == middleId) {
    cards = {middleId, low, high};
  } else if (claimedId == high) {
    cards = {high, low, middleId};
  }
  return std::make_shared<PairData>(MjPairType::kChow, std::move(cards));
}

// Stored ascending, since no tile of this kind is claimed and ownTiles gives back all three.
PairDataPtr PairData::createShunzi(int middleId) {
  if (!isRunMiddle(middleId)) return nullptr;
  return std::make_shared<PairData>(MjPairType::kShunzi,
                                    std::vector<int>{middleId - 1, middleId, middleId + 1});
}

// Stores the id once whatever the size of the group; setShape later supplies the number of copies.
// Here the id is tested just for being positive.
PairDataPtr PairData::createSet(int action, int id) {
  if (id <= 0) return nullptr;
  return std::make_shared<PairData>(action, std::vector<int>{id});
}

PairDataPtr PairData::createPeng(int id) { return createSet(MjPairType::kPeng, id); }
PairDataPtr PairData::createChowGang(int id) { return createSet(MjPairType::kChowGang, id); }
PairDataPtr PairData::createMingGang(int id) { return createSet(MjPairType::kMingGang, id); }
PairDataPtr PairData::createAnGang(int id) { return createSet(MjPairType::kAnGang, id); }
PairDataPtr PairData::createAnKe(int id) { return createSet(MjPairType::kAnKe, id); }
PairDataPtr PairData::createJiang(int id) { return createSet(MjPairType::kJiang, id); }

// Checks the count alone; that the nine ids form the pattern is up to the caller.
PairDataPtr PairData::createKnittedStraight(const std::vector<int>& ids) {
  if (ids.size() != 9) return nullptr;
  return std::make_shared<PairData>(MjPairType::kKnittedStraight, ids);
}

// Lenient reader: missing or non-array cards give an empty group, and entries that are not numbers
// are skipped. The order is kept and not checked, so a chow must arrive with its claimed tile
// first.
PairDataPtr PairData::create(const pf::Table& table) {
  if (!table.is_object()) return nullptr;
  std::vector<int> cards;
  auto it = table.find("cards");
  if (it != table.end() && it->is_array()) {
    for (const auto& id : *it) {
      if (id.is_number()) cards.push_back(id.get<int>());
    }
  }
  std::optional<std::string> name;
  auto nameIt = table.find("name");
  // Without a string here the name stays unset, and getName later derives it from the action.
  if (nameIt != table.end() && nameIt->is_string()) name = nameIt->get<std::string>();
  return std::make_shared<PairData>(pf::TableReader::fieldOr(table, "action", 0), std::move(cards),
                                    pf::TableReader::fieldOr(table, "uid", 0),
                                    pf::TableReader::fieldOr(table, "fromUid", 0), std::move(name));
}

PairData::PairData(int action, std::vector<int> cards, int uid, int fromUid,
                   std::optional<std::string> name)
    : action_(action),
      cards_(std::move(cards)),
      uid_(uid),
      fromUid_(fromUid),
      name_(std::move(name)) {
  cardDataArr_ = CardData::createArr(cards_);
  // The mean of a run is its middle tile in any storage order: {16, 14, 15} sums to 45, and 45 / 3
  // = 15. A single id is its own mean. A mean that is not whole leaves no representative. The
  // knitted straight is left out because the mean of its nine ids would stand for nothing.
  if (!isKnitted() && !cards_.empty()) {
    const int sum = std::accumulate(cards_.begin(), cards_.end(), 0);
    const int count = static_cast<int>(cards_.size());
    if (sum % count == 0) cardData_ = CardData::create(sum / count);
  }
}

// The name is not written, so a custom one is lost on a round trip through create.
pf::Table PairData::toTable() const {
  return pf::Table{{"action", action_}, {"cards", cards_}, {"uid", uid_}, {"fromUid", fromUid_}};
}

std::string PairData::tostring() const {
  std::string text = getName() + ": ";
  if (isRun() || isKnitted()) {
    const CardDataArr& tiles = getAllCardData();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      if (i > 0) text += " | ";
      text += tiles[i]->getName();
    }
    return text;
  }
  // One tile name is enough here, as the kind already tells how many copies there are.
  return text + (cardData_ ? cardData_->getName() : std::string());
}

const std::string& PairData::getName() const {
  // A name set earlier wins. Once derived, the name stays as it is even if the action changes
  // afterwards.
  if (!name_) name_ = kindName(action_);
  return *name_;
}

bool PairData::isRun() const {
  return action_ == MjPairType::kShunzi || action_ == MjPairType::kChow;
}

bool PairData::isKnitted() const { return action_ == MjPairType::kKnittedStraight; }

// Sorts a copy, because cardDataArr_ must keep the claimed tile of a chow in front.
CardDataArr PairData::sortedTiles() const {
  CardDataArr tiles = cardDataArr_;
  std::stable_sort(tiles.begin(), tiles.end(), [](const CardDataPtr& a, const CardDataPtr& b) {
    return a->getId() < b->getId();
  });
  return tiles;
}

// The entries all point to the same tile object.
CardDataArr PairData::repeatTile(std::size_t times) const {
  if (!cardData_) return {};
  return CardDataArr(times, cardData_);
}

// forRemoval matters to the set kinds alone: an open kong made from a pung gives one tile with it
// and three without.
CardDataArr PairData::ownTiles(bool forRemoval) const {
  if (action_ == MjPairType::kChow) {
    // The claimed tile is stored first; the other two came from the hand.
    if (cardDataArr_.size() < 2) return {};
    // Skips the claimed tile: {16, 14, 15} leaves 14 and 15.
    return CardDataArr(cardDataArr_.begin() + 1, cardDataArr_.end());
  }
  if (isRun() || isKnitted()) return getAllCardData();
  if (auto shape = setShape(action_)) return repeatTile(forRemoval ? shape->remove : shape->self);
  return {};
}

// An unknown kind keeps an empty list, so it is not worked out again. The reference points into
// this record and must not outlive it.
const CardDataArr& PairData::getAllCardData() const {
  if (!allCardData_) {
    if (isRun() || isKnitted()) {
      allCardData_ = sortedTiles();
    } else if (auto shape = setShape(action_)) {
      allCardData_ = repeatTile(shape->all);
    } else {
      allCardData_ = CardDataArr{};
    }
  }
  return *allCardData_;
}

const CardDataArr& PairData::getAllSelfCardData() const {
  if (!allSelfCardData_) allSelfCardData_ = ownTiles(false);
  return *allSelfCardData_;
}

const CardDataArr& PairData::getAllNeedRemoveCardData() const {
  if (!allNeedRemoveCardData_) allNeedRemoveCardData_ = ownTiles(true);
  return *allNeedRemoveCardData_;
}

// Searches the stored ids, so it also works for a knitted straight and ignores a tile given by
// setCardData.
bool PairData::containCardId(int id) const {
  return std::find(cards_.begin(), cards_.end(), id) != cards_.end();
}

// 0 means "no number" to containOrdinalNum and positionTest, which both answer false on it.
int PairData::suitedNum() const {
  if (isKnitted() || !cardData_ || !cardData_->isOrdinalCard()) return 0;
  return cardData_->getNum();
}

bool PairData::containOrdinalNum(int num) const {
  if (suitedNum() == 0) return false;
  // Goes through the full list, since a run 4-5-6 also contains 4 and 6 while its representative
  // is 5.
  const CardDataArr& tiles = getAllCardData();
  return std::any_of(tiles.begin(), tiles.end(),
                     [num](const CardDataPtr& card) { return card->getNum() == num; });
}

bool PairData::containTerminal() const {
  return answers_.get(kContainTerminal, [this] {
    if (isKnitted()) return false;
    const CardDataArr& tiles = getAllCardData();
    // The representative alone would miss a run 1-2-3, whose middle is 2.
    return std::any_of(tiles.begin(), tiles.end(),
                       [](const CardDataPtr& card) { return card->isTerminalCard(); });
  });
}

bool PairData::containHonor() const {
  // The representative is enough, because a set repeats a single tile.
  return answers_.get(kContainHonor,
                      [this] { return !isKnitted() && cardData_ && cardData_->isHonorCard(); });
}

bool PairData::isGreen() const {
  return answers_.get(kGreen, [this] {
    if (isKnitted()) return false;
    const CardDataArr& tiles = getAllCardData();
    // all_of is true for an empty list, so a group without tiles has to be ruled out first.
    return !tiles.empty() && std::all_of(tiles.begin(), tiles.end(),
                                         [](const CardDataPtr& card) { return card->isGreen(); });
  });
}

// Bounds are inclusive and apply to the representative number. For a run that is the middle, so
// its bounds lie one further in than the tiles they allow.
bool PairData::positionTest(int runLow, int runHigh, int setLow, int setHigh) const {
  const int r = suitedNum();
  if (r == 0) return false;
  return isRun() ? (r >= runLow && r <= runHigh) : (r >= setLow && r <= setHigh);
}

bool PairData::isLowerFour() const {
  // A run may have middle 3 at most, as 2-3-4 still fits within 1-4 and 3-4-5 does not; a set may
  // be 4 itself.
  return answers_.get(kLowerFour, [this] { return positionTest(1, 3, 1, 4); });
}
bool PairData::isUpperFour() const {
  // A run 6-7-8 has middle 7 and passes; 5-6-7 has middle 6 and fails.
  return answers_.get(kUpperFour, [this] { return positionTest(7, 9, 6, 9); });
}
bool PairData::isLower() const {
  return answers_.get(kLower, [this] { return positionTest(1, 2, 1, 3); });
}
bool PairData::isMiddle() const {
  // 4-5-6 is the one run that fits, hence the single middle 5.
  return answers_.get(kMiddle, [this] { return positionTest(5, 5, 4, 6); });
}
bool PairData::isUpper() const {
  return answers_.get(kUpper, [this] { return positionTest(8, 9, 7, 9); });
}

bool PairData::isReversible() const {
  return answers_.get(kReversible, [this] {
    if (isKnitted()) return false;
    if (isRun()) {
      // The size test keeps an incomplete run from passing on the tiles it has.
      return cardDataArr_.size() == 3 &&
             std::all_of(cardDataArr_.begin(), cardDataArr_.end(),
                         [](const CardDataPtr& card) { return isReversibleId(card->getId()); });
    }
    return cardData_ && isReversibleId(cardData_->getId());
  });
}

// Changes the caller's hand in place. What is taken follows the remove count of the kind, not the
// number of tiles in the group.
CardDataArr PairData::removeNeedRemoveCardDataArrFromArr(CardDataArr& hand) const {
  if (hand.empty()) return {};
  return CardData::removeCardDataArrFromArr(hand, getAllNeedRemoveCardData());
}

// The results are dropped on purpose; the calls matter for filling the mutable members. Call it
// after the last setter, and extend it when a new kept answer is added.
void PairData::warmAnswers() const {
  getName();
  getAllCardData();
  getAllSelfCardData();
  getAllNeedRemoveCardData();
  containTerminal();
  containHonor();
  isGreen();
  isLowerFour();
  isUpperFour();
  isLower();
  isMiddle();
  isUpper();
  isReversible();
  // Tiles keep answers of their own and are shared between the lists, so they are warmed as well;
  // repeating a tile does no harm.
  auto warm = [](const CardDataPtr& card) {
    if (!card) return;
    card->isOrdinalCard();
    card->isHonorCard();
    card->isWindCard();
    card->isDragonCard();
    card->isTerminalCard();
    card->isGreen();
  };
  warm(cardData_);
  for (const CardDataArr* cards : {&cardDataArr_, &getAllCardData(), &getAllSelfCardData(), &getAllNeedRemoveCardData()}) {
    for (const auto& card : *cards) warm(card);
  }
}

}  // namespace mj
