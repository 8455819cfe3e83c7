/*
 * Analyses a hand from two sources: tile counts per id, filled once when the record is built, and
 * the tile objects, sorted only when a reader needs them. The win question goes to the counts
 * first and falls back to the table search when they cannot decide. Waits are gathered shape by
 * shape and merged, and the ready-hand table asks a fresh record for the waits left after each
 * discard. Answers are cached in optionals, some in the record and the larger ones in Lists, so
 * the tiles and switches have to be settled before the first question.
 */
#include "rules/mahjongLogic/MjHandDataEx.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "rules/mahjongLogic/CardConfig.h"
#include "rules/mahjongLogic/MjFenZuWaitTester.h"
#include "rules/mahjongLogic/MjKnittedStraight.h"
#include "rules/mahjongLogic/MjPairType.h"

namespace mj {

namespace {

constexpr std::array<int, 13> kOrphans = {WAN_1,  WAN_9, SUO_1,  SUO_9,    TONG_1, TONG_9, ZI_DONG,
                                          ZI_NAN, ZI_XI, ZI_BEI, ZI_ZHONG, ZI_FA,  ZI_BAI};
constexpr int kHonourCount = ZI_BAI - ZI_DONG + 1;

bool isOrphan(int id) { return std::find(kOrphans.begin(), kOrphans.end(), id) != kOrphans.end(); }

bool isSuited(int id) { return id >= WAN_1 && id <= TONG_9; }

CardDataArr tilesOf(const std::vector<int>& ids) { return CardData::createArr(ids); }

// The knitted residue of each suit held (index = suit type; 0 when the suit is absent): a number's
// residue is number mod 3 with 0 read as 3. Nothing when two tiles of one suit differ in residue.
std::optional<std::array<int, 4>> suitResidues(const CardDataArr& tiles) {
  std::array<int, 4> residues{};
  for (const CardDataPtr& tile : tiles) {
    if (!tile->isOrdinalCard()) continue;
    // Reading 0 as 3 leaves 0 free to mark a suit not seen yet: 6 gives 3, 7 gives 1.
    const int residue = tile->getNum() % 3 == 0 ? 3 : tile->getNum() % 3;
    int& suit = residues[static_cast<std::size_t>(tile->getType())];
    if (suit != 0 && suit != residue) return std::nullopt;
    suit = residue;
  }
  return residues;
}

// Absent suits (0) are passed over, so a hand of two suits can succeed here; callers that need all
// three suits test that themselves.
bool residuesDiffer(const std::array<int, 4>& residues) {
  for (int a = kWanType; a <= kTongType; ++a) {
    for (int b = a + 1; b <= kTongType; ++b) {
      if (residues[a] != 0 && residues[a] == residues[b]) return false;
    }
  }
  return true;
}

// The id of each suit type and number, from the tile table (0 where no tile has them).
const std::array<std::array<int, 10>, 6>& idsByTypeAndNumber() {
  // Built once, on the first call; the entries no row fills stay 0, which getTypeCount reads as no
  // such tile.
  static const auto table = [] {
    std::array<std::array<int, 10>, 6> ids{};
    for (const CardConfigRow& row : CardConfig::getRows()) {
      if (row.type >= 0 && row.type < 6 && row.num >= 0 && row.num < 10) {
        ids[static_cast<std::size_t>(row.type)][static_cast<std::size_t>(row.num)] = row.id;
      }
    }
    return ids;
  }();
  return table;
}

}  // namespace

// An unset optional means not worked out yet, while a set but empty list is a finished answer and
// is not computed again.
struct MjHandDataEx::Lists {
  std::optional<std::array<CardDataArr, 4>> countCardsDict;
  std::optional<std::array<CardDataArr, 6>> typeCardsDict;
  std::optional<std::vector<int>> cardIdList;
  std::optional<MjSuitArrList> fenZuList;
  std::optional<std::vector<PairDataArr>> allGroup;
  std::optional<PairDataArr> sevenPair;
  std::optional<std::map<int, CardDataArr>> tingDict;
};

MjHandDataEx::MjHandDataEx() = default;
// Defined here because the unique_ptr needs the complete Lists type to delete it, and the header
// only declares that type.
MjHandDataEx::~MjHandDataEx() = default;

// The block stays at one address once made, so a method may hold a reference to its own list while
// it calls others that fill theirs.
MjHandDataEx::Lists& MjHandDataEx::lists() const {
  if (!lists_) lists_ = std::make_unique<Lists>();
  return *lists_;
}

// The tiles are counted and kept as given; the sort waits for the first reader of the tiles, which
// a record asked only whether it wins never has.
void MjHandDataEx::initWithCardDataArr(const CardDataArr& cards) {
  std::optional<int> badId;
  for (const CardDataPtr& tile : cards) {
    const int id = tile->getId();
    if (id < 1 || id > kMaxCardId) {
      if (!badId || id < *badId) badId = id;  // the first one in id order
      continue;
    }
    // Each copy raises the list of its rank: for tiles 5 5 7 the lengths become 2, 1, 0, 0. A
    // fifth copy is counted but enters no list.
    const int count = ++countDict_[static_cast<std::size_t>(id)];
    if (count <= static_cast<int>(listLengths_.size()))
      ++listLengths_[static_cast<std::size_t>(count - 1)];
  }
  // Thrown only after the whole loop, so that the message names the lowest bad id whatever order
  // the tiles came in.
  if (badId) {
    throw std::invalid_argument("MjHandDataEx: tile id " + std::to_string(*badId) + " is no tile");
  }
  size_ = cards.size();
  // A hand that fits given_ needs no vector until it is sorted; sortTiles makes the same size test
  // to find where the tiles are.
  if (size_ <= given_.size()) {
    std::copy(cards.begin(), cards.end(), given_.begin());
  } else {
    cardDataArr_ = cards;
  }
}

// A stable counting sort by id: the tiles are moved straight into place.
void MjHandDataEx::sortTiles() const {
  // next[id] is the slot for the next tile of that id. With two tiles of id 3 and one of id 5, id
  // 3 starts at 0 and id 5 at 2.
  std::array<std::size_t, kMaxCardId + 1> next{};
  for (std::size_t id = 1, at = 0; id < next.size(); ++id) {
    next[id] = at;
    at += static_cast<std::size_t>(countDict_[id]);
  }
  CardDataArr sorted(size_);
  auto place = [&](CardDataPtr& tile) {
    const auto id = static_cast<std::size_t>(tile->getId());
    // The move empties the source, so this may run only once per record; sorted_ guards that in
    // getCardDataArr.
    sorted[next[id]++] = std::move(tile);
  };
  if (size_ <= given_.size()) {
    std::for_each(given_.begin(), given_.begin() + static_cast<std::ptrdiff_t>(size_), place);
  } else {
    std::for_each(cardDataArr_.begin(), cardDataArr_.end(), place);
  }
  // Assigned only now because cardDataArr_ is itself the source for a larger hand.
  cardDataArr_ = std::move(sorted);
  sorted_ = true;
}

const CardDataArr& MjHandDataEx::getCardDataArr() const {
  if (!sorted_) sortTiles();
  return cardDataArr_;
}

// The count lists and the suit lists follow from the sorted tiles; they are laid out when first
// asked for, which most records built for a wait search never are.
const std::array<CardDataArr, 4>& MjHandDataEx::getCountCardsDict() const {
  auto& countCardsDict = lists().countCardsDict;
  if (!countCardsDict) {
    countCardsDict.emplace();
    std::array<int, kMaxCardId + 1> seen{};
    for (const CardDataPtr& tile : getCardDataArr()) {
      // The tiles come in id order, so each list ascends too. Tiles 5 5 7 give 5 7 in the first
      // list and 5 in the second.
      const int count = ++seen[static_cast<std::size_t>(tile->getId())];
      if (count <= static_cast<int>(countCardsDict->size())) {
        (*countCardsDict)[static_cast<std::size_t>(count - 1)].push_back(tile);
      }
    }
  }
  return *countCardsDict;
}

// The new record takes its switches from the initConfig of the class named here, not from this
// record, so a family with its own class has to override this for the ready-hand table to follow
// its rules.
MjHandDataExPtr MjHandDataEx::newHandData(const CardDataArr& cards) const {
  return create<MjHandDataEx>(cards);
}

int MjHandDataEx::getCount(int id) const {
  // Ids outside the table count as not held, so callers can probe without a range check.
  if (id < 0 || id > kMaxCardId) return 0;
  return countDict_[static_cast<std::size_t>(id)];
}

// A tile's suit type and number are those of its id's table row, so the count of a kind is the
// count of its id.
int MjHandDataEx::getTypeCount(int type, int num) const {
  const auto& ids = idsByTypeAndNumber();
  if (type < 0 || type >= static_cast<int>(ids.size()) || num < 0 || num > 9) return 0;
  const int id = ids[static_cast<std::size_t>(type)][static_cast<std::size_t>(num)];
  return id == 0 ? 0 : countDict_[static_cast<std::size_t>(id)];
}

const std::vector<int>& MjHandDataEx::getCardIdList() const {
  auto& cardIdList = lists().cardIdList;
  // Taken from the counts, so asking for the ids does not force the tiles to be sorted.
  if (!cardIdList) cardIdList = sortedIds();
  return *cardIdList;
}

const CardDataArr& MjHandDataEx::getCardsWithType(int type) const {
  // The result is a reference, so an unknown type needs an empty list that outlives the call.
  static const CardDataArr kNone;
  auto& typeCardsDict = lists().typeCardsDict;
  if (!typeCardsDict) {
    typeCardsDict.emplace();
    for (const CardDataPtr& tile : getCardDataArr()) {
      (*typeCardsDict)[static_cast<std::size_t>(tile->getType())].push_back(tile);
    }
  }
  if (type < 0 || type >= static_cast<int>(typeCardsDict->size())) return kNone;
  return (*typeCardsDict)[static_cast<std::size_t>(type)];
}

CardDataArr MjHandDataEx::sortAndRemoveDuplicate(const CardDataArr& cards) {
  if (cards.size() <= 1) return cards;
  CardDataArr sorted = cards;
  // The stable sort followed by unique keeps the first tile given for each id: 7 3 7 becomes 3 and
  // the first 7.
  std::stable_sort(sorted.begin(), sorted.end(), [](const CardDataPtr& a, const CardDataPtr& b) {
    return a->getId() < b->getId();
  });
  sorted.erase(std::unique(sorted.begin(), sorted.end(),
                           [](const CardDataPtr& a, const CardDataPtr& b) {
                             return a->getId() == b->getId();
                           }),
               sorted.end());
  return sorted;
}

// Needs list a to be longer than list b. Every id in b is also in a, so the first mismatch is an
// id that b lacks: 2 2 5 8 8 gives lists 2 5 8 and 2 8, and the answer is 5.
int MjHandDataEx::firstDifference(int a, int b) const {
  const CardDataArr& longer = getCountCardsDict()[static_cast<std::size_t>(a - 1)];
  const CardDataArr& shorter = getCountCardsDict()[static_cast<std::size_t>(b - 1)];
  std::size_t i = 0;
  while (i < shorter.size() && longer[i]->getId() == shorter[i]->getId()) ++i;
  return longer[i]->getId();
}

const PairDataArr& MjHandDataEx::getSevenPair() const {
  auto& sevenPair = lists().sevenPair;
  if (!sevenPair) {
    sevenPair = PairDataArr{};
    // Equal first and second lists mean no id is held just once, and equal third and fourth lists
    // mean none is held exactly three times. A four with five pairs gives lengths 6, 6, 1, 1 and
    // so 6 + 1 = 7 groups.
    if (size() == 14 && listLength(1) == listLength(2) && listLength(3) == listLength(4)) {
      for (const CardDataPtr& tile : getCountCardsDict()[1])
        sevenPair->push_back(sharedGroup(MjPairType::kJiang, tile->getId()));
      for (const CardDataPtr& tile : getCountCardsDict()[3])
        sevenPair->push_back(sharedGroup(MjPairType::kJiang, tile->getId()));
    }
  }
  return *sevenPair;
}

CardDataArr MjHandDataEx::getEnableWinCardDataArrForSevenPair() const {
  if (size() != 13) return {};
  // Six pairs and a single give lengths 7, 6, 0, 0.
  if (listLength(1) == listLength(2) + 1 && listLength(3) == listLength(4)) {
    return {CardData::create(firstDifference(1, 2))};  // the single tile waits for its pair
  }
  // Five pairs and a triplet give lengths 6, 6, 1, 0.
  if (listLength(1) == listLength(2) && listLength(3) == listLength(4) + 1) {
    return {CardData::create(firstDifference(3, 4))};  // the fourth tile makes two pairs
  }
  return {};
}

bool MjHandDataEx::getIsThirteenOrphans() const {
  // Thirteen different ids, all of them orphans, must be the whole set, and the one id in the
  // second list is the pair.
  if (size() != 14 || listLength(1) != 13 || listLength(2) != 1) return false;
  const CardDataArr& distinct = getCountCardsDict()[0];
  return std::all_of(distinct.begin(), distinct.end(),
                     [](const CardDataPtr& tile) { return isOrphan(tile->getId()); });
}

CardDataArr MjHandDataEx::getEanbleWinCardDataArrForThirteenOrphans() const {
  const std::size_t distinct = listLength(1);
  if (size() != 13 || (distinct != 12 && distinct != 13) || listLength(2) > 1) return {};
  for (int id = 1; id <= kMaxCardId; ++id) {
    if (countDict_[static_cast<std::size_t>(id)] != 0 && !isOrphan(id)) return {};
  }
  std::vector<int> waits;
  for (int id : kOrphans) {
    // With all thirteen kinds held, any of them can become the pair, so there are thirteen waits.
    // With twelve kinds one is already paired and only the missing kind wins.
    if (distinct == 13 || getCount(id) == 0) waits.push_back(id);
  }
  return tilesOf(waits);
}

int MjHandDataEx::getHonorsAndKnittedCardMark() const {
  if (!honorsAndKnittedMark_) {
    // Stored before the tests so that a hand that fails them keeps 0 as its answer.
    honorsAndKnittedMark_ = 0;
    if (size() == 14 && listLength(1) == 14) {
      const auto residues = suitResidues(getCardDataArr());
      const bool allSuits =
          residues && (*residues)[kWanType] && (*residues)[kSuoType] && (*residues)[kTongType];
      if (allSuits && residuesDiffer(*residues)) {
        // With every tile different, a full set of honours makes the greater hand; fewer honours
        // make the lesser.
        honorsAndKnittedMark_ = getCardsWithType(kZiType).size() == kHonourCount ? 2 : 1;
      }
    }
  }
  return *honorsAndKnittedMark_;
}

bool MjHandDataEx::getIsLesserHonorsAndKnittedCard() const {
  return getHonorsAndKnittedCardMark() == 1;
}

bool MjHandDataEx::getIsGreaterHonorsAndKnittedCard() const {
  return getHonorsAndKnittedCardMark() == 2;
}

CardDataArr MjHandDataEx::getEnableWinCardDataArrForKnittedCard() const {
  if (size() != 13 || listLength(1) != 13) return {};
  auto residues = suitResidues(getCardDataArr());
  if (!residues || !residuesDiffer(*residues)) return {};
  int absent = 0;
  int sum = 0;
  for (int suit = kWanType; suit <= kTongType; ++suit) {
    if ((*residues)[suit] == 0) {
      // Two absent suits leave no way to tell which residue belongs to which suit.
      if (absent != 0) return {};
      absent = suit;
    }
    sum += (*residues)[suit];
  }
  // The residues are 1, 2 and 3, which add up to 6: with 1 and 3 held, the absent suit gets 6 - 4
  // = 2.
  if (absent != 0) (*residues)[absent] = 6 - sum;  // the residue the other two suits leave
  std::vector<int> waits;
  for (int suit = kWanType; suit <= kTongType; ++suit) {
    // Steps through the numbers of one residue: 2 gives 2, 5 and 8. In the second suit, number 5
    // is id 9 * 1 + 5 = 14.
    for (int num = (*residues)[suit]; num <= 9; num += 3) {
      const int id = 9 * (suit - 1) + num;
      if (getCount(id) == 0) waits.push_back(id);
    }
  }
  for (int id = ZI_DONG; id <= ZI_BAI; ++id) {
    if (getCount(id) == 0) waits.push_back(id);
  }
  std::sort(waits.begin(), waits.end());
  return tilesOf(waits);
}

std::vector<int> MjHandDataEx::getMayWinCardIdList(const std::vector<int>& ids) const {
  // One bit per id drops repeats and yields the list in ascending order without a sort.
  std::uint64_t candidates = 0;
  auto add = [&candidates](int id) {
    if (id >= 1 && id < 64) candidates |= std::uint64_t{1} << id;
  };
  for (int id : ids) {
    add(id);
    if (!isSuited(id)) continue;
    // The number within the suit stops neighbours from crossing into another suit: id 9 is number
    // 9 and adds 8 but not 10, while id 10 is number 1 and adds 11 but not 9.
    const int num = (id - 1) % 9 + 1;
    if (num > 1) add(id - 1);
    if (num < 9) add(id + 1);
  }
  std::vector<int> list;
  list.reserve(static_cast<std::size_t>(std::popcount(candidates)));
  // rest & (rest - 1) clears the lowest set bit, the one just read.
  for (std::uint64_t rest = candidates; rest != 0; rest &= rest - 1) {
    list.push_back(std::countr_zero(rest));
  }
  return list;
}

std::vector<int> MjHandDataEx::sortedIds() const {
  std::vector<int> ids;
  ids.reserve(size());
  for (int id = 1; id <= kMaxCardId; ++id) {
    ids.insert(ids.end(), static_cast<std::size_t>(countDict_[static_cast<std::size_t>(id)]), id);
  }
  return ids;
}

CardDataArr MjHandDataEx::getEnableWinCardDataArrForNormal() const {
  std::vector<int> ids = sortedIds();
  // A winning tile has to join held tiles in a pair, triplet or run, so only held ids and their
  // neighbours are tried. The candidates must be drawn before ids is moved into the tester.
  const std::vector<int> candidates = getMayWinCardIdList(ids);
  const MjFenZuWaitTester tester(std::move(ids));
  CardDataArr waits;
  for (int candidate : candidates) {
    if (!tester.checkEnableWinWith(candidate)) continue;
    if (auto tile = CardData::create(candidate)) waits.push_back(std::move(tile));
  }
  return waits;
}

CardDataArr MjHandDataEx::getEnableWinArr() const {
  if (!enableWinArr_) {
    CardDataArr waits;
    const std::size_t n = size();
    // Tested ahead of the general case because 1 also leaves remainder 1 when divided by 3.
    if (n == 1) {
      waits.push_back(
          CardData::create(getCardDataArr()[0]->getId()));  // a lone tile waits for its pair
    } else if (n % 3 == 1) {
      bool special = false;
      // The two special shapes are tried in turn, and the first to yield waits settles the answer:
      // the shapes below are then not searched.
      if (n == 13 && enableThirteenOrphans_) {
        waits = getEanbleWinCardDataArrForThirteenOrphans();
        special = !waits.empty();
      }
      if (n == 13 && !special && enableLesserHonorsAndKnitted_) {
        waits = getEnableWinCardDataArrForKnittedCard();
        special = !waits.empty();
      }
      if (!special) {
        if (n == 13 && enableServerPair_) waits = getEnableWinCardDataArrForSevenPair();
        CardDataArr normal = getEnableWinCardDataArrForNormal();
        waits.insert(waits.end(), normal.begin(), normal.end());
        if (enableKnittedStraight_) {
          CardDataArr knitted = getEnableWinCardDataArrForKnittedStraight();
          waits.insert(waits.end(), knitted.begin(), knitted.end());
        }
      }
    }
    // Shapes can share a wait, so the merged list is sorted and thinned: 2233445566778 in one suit
    // waits on 8 both for seven pairs and for runs with a pair.
    enableWinArr_ = sortAndRemoveDuplicate(waits);
  }
  return *enableWinArr_;
}

bool MjHandDataEx::getEnableWinForNormalGroup() const {
  if (!enableWinForNormalGroup_) {
    // If the decompositions are already there, their presence answers the question; otherwise the
    // plain yes or no test avoids building them.
    if (lists_ && lists_->fenZuList) {
      enableWinForNormalGroup_ = !lists_->fenZuList->empty();
    } else {
      const std::vector<int>& ids = getCardIdList();
      enableWinForNormalGroup_ = MjFenZu::checkEnableWinWithSortedCardIds(ids.data(), ids.size());
    }
  }
  return *enableWinForNormalGroup_;
}

bool MjHandDataEx::getEnableWin() const {
  if (!enableWin_) {
    // An empty optional means the counts cannot decide, which is different from a counted no; only
    // then is the longer route taken.
    if (auto counted = winsByCounts()) {
      enableWin_ = *counted;
    } else {
      enableWin_ = (enableServerPair_ && !getSevenPair().empty()) ||
                   (enableThirteenOrphans_ && getIsThirteenOrphans()) ||
                   (enableLesserHonorsAndKnitted_ && getHonorsAndKnittedCardMark() != 0) ||
                   getEnableWinForNormalGroup() || (enableKnittedStraight_ && getEnableWinForKnittedStraight());
    }
  }
  return *enableWin_;
}

// The same answer from the tile counts alone, for a hand of a winning size and of suit and honour
// tiles only; none otherwise (the table search then answers, and logs a wrong size).
std::optional<bool> MjHandDataEx::winsByCounts() const {
  const std::size_t n = size();
  // A knitted or orphan hand has 14 tiles, but the standard and knitted straight shapes can also
  // have fewer, so smaller hands of 3k + 2 tiles stay in.
  if (n % 3 != 2 || n > 14) return std::nullopt;
  const auto beyondHonours = countDict_.begin() + ZI_BAI + 1;
  if (std::any_of(beyondHonours, countDict_.end(), [](int count) { return count != 0; })) return std::nullopt;
  MjWinTest::Counts counts;
  // The entries after ZI_BAI were just found to be zero, so the shorter array loses no tile.
  std::copy_n(countDict_.begin(), counts.size(), counts.begin());
  const int total = static_cast<int>(n);
  // The standard shape has no switch; each other shape is tested only when its switch is on.
  return MjWinTest::isStandard(counts) || (enableServerPair_ && MjWinTest::isSevenPairs(counts, total)) ||
         (enableThirteenOrphans_ && n == 14 && isThirteenOrphansByCounts()) ||
         (enableLesserHonorsAndKnitted_ && n == 14 && listLength(1) == 14 && isKnittedByCounts()) ||
         (enableKnittedStraight_ && MjWinTest::isKnittedStraight(counts, total));
}

// Thirteen different orphans and a second of one of them.
bool MjHandDataEx::isThirteenOrphansByCounts() const {
  // The caller has checked for 14 tiles. Thirteen different ids with every orphan present leave no
  // room for another kind.
  if (listLength(1) != 13 || listLength(2) != 1) return false;
  return std::all_of(kOrphans.begin(), kOrphans.end(),
                     [this](int id) { return countDict_[static_cast<std::size_t>(id)] > 0; });
}

// Fourteen different tiles whose suits each keep to one knitted residue, all three suits held
// with three different residues.
bool MjHandDataEx::isKnittedByCounts() const {
  std::array<int, 4> residues{};
  for (int id = WAN_1; id <= TONG_9; ++id) {
    if (countDict_[static_cast<std::size_t>(id)] == 0) continue;
    const int num = (id - 1) % 9 + 1;
    const int residue = num % 3 == 0 ? 3 : num % 3;
    // Suit and number come from the id alone: 14 gives (14 - 1) / 9 = 1, the second suit, and
    // number 13 % 9 + 1 = 5, residue 2.
    int& suit = residues[static_cast<std::size_t>((id - 1) / 9 + kWanType)];
    if (suit != 0 && suit != residue) return false;
    suit = residue;
  }
  // A residue of 0 means the suit is absent. Lesser and greater hands both pass, since either one
  // wins.
  return residues[kWanType] && residues[kSuoType] && residues[kTongType] && residuesDiffer(residues);
}

bool MjHandDataEx::getEnableWinForKnittedStraight() const {
  // The straight takes nine tiles, which leaves a set and a pair (5) or a pair alone (2).
  if (size() != 14 && size() != 11) return false;
  for (const std::vector<int>& rest : MjKnittedStraight::splitSortedIds(getCardIdList())) {
    if (MjFenZu::checkEnableWinWithSortedCardIds(rest.data(), rest.size())) return true;
  }
  return false;
}

CardDataArr MjHandDataEx::getEnableWinCardDataArrForKnittedStraight() const {
  CardDataArr waits;
  if (size() != 13 && size() != 10) return waits;
  // Only a hand short of at most one knitted tile can complete one.
  const auto& arrangements = MjKnittedStraight::getArrangements();
  bool near = std::any_of(arrangements.begin(), arrangements.end(), [&](const auto& arrangement) {
    // Eight held tiles of an arrangement leave the ninth as the wait; with all nine held, the wait
    // lies in the rest of the hand.
    return std::count_if(arrangement.begin(), arrangement.end(), [&](int id) { return getCount(id) > 0; }) >= 8;
  });
  if (!near) return waits;
  const std::vector<int>& ids = getCardIdList();
  std::vector<int> with;
  // Every suit and honour id is tried, because the missing knitted tile need not be next to a held
  // one.
  for (int candidate = 1; candidate <= ZI_BAI; ++candidate) {
    with = ids;
    with.insert(std::upper_bound(with.begin(), with.end(), candidate), candidate);
    for (const std::vector<int>& rest : MjKnittedStraight::splitSortedIds(with)) {
      if (!MjFenZu::checkEnableWinWithSortedCardIds(rest.data(), rest.size())) continue;
      if (auto tile = CardData::create(candidate)) waits.push_back(std::move(tile));
      // One winning split is enough; going on could add the same candidate again.
      break;
    }
  }
  return waits;
}

std::vector<PairDataArr> MjHandDataEx::getKnittedStraightGroups() const {
  std::vector<PairDataArr> readings;
  if (size() != 14 && size() != 11) return readings;
  const auto& arrangements = MjKnittedStraight::getArrangements();
  for (const auto& arrangement : arrangements) {
    if (!std::all_of(arrangement.begin(), arrangement.end(), [&](int id) { return getCount(id) > 0; })) continue;
    const std::vector<int>& all = getCardIdList();
    std::vector<int> rest;
    // Removes one copy for each tile of the arrangement, so a second 5 stays in the rest. Both
    // ranges have to be ascending for this.
    std::set_difference(all.begin(), all.end(), arrangement.begin(), arrangement.end(), std::back_inserter(rest));
    for (const MjSuitArr& decomposition : MjFenZu::getMatchSuitArrListWithCardIdList(rest)) {
      // The straight comes first in each reading, followed by the groups of the rest; a rest with
      // no decomposition adds no reading.
      PairDataArr groups{PairData::createKnittedStraight({arrangement.begin(), arrangement.end()})};
      for (PairDataPtr& group : fenzuToGroup(decomposition)) groups.push_back(std::move(group));
      readings.push_back(std::move(groups));
    }
  }
  return readings;
}

// One tile per id is enough, since discarding any copy leaves the same ids in hand.
CardDataArr MjHandDataEx::getMayTingCardIdList() const { return getCountCardsDict()[0]; }

const std::map<int, CardDataArr>& MjHandDataEx::getTingDict() const {
  auto& tingDict = lists().tingDict;
  if (!tingDict) {
    // Filled before the size test, so a hand of another size gets an empty table that is kept as
    // its answer.
    tingDict.emplace();
    if (size() % 3 == 2) {
      const CardDataArr& tiles = getCardDataArr();
      CardDataArr rest;
      rest.reserve(size());
      for (const CardDataPtr& discard : getMayTingCardIdList()) {
        // The hand without one tile of the discard's id.
        const auto at = std::find_if(
            tiles.begin(), tiles.end(),
            [&](const CardDataPtr& tile) { return tile->getId() == discard->getId(); });
        // An override of getMayTingCardIdList may name a tile that is not held; it is passed over.
        if (at == tiles.end()) continue;
        rest.assign(tiles.begin(), at);
        rest.insert(rest.end(), at + 1, tiles.end());
        // newHandData is virtual, so the remaining tiles are judged by the rules of the class it
        // builds.
        CardDataArr waits = newHandData(rest)->getEnableWinArr();
        if (!waits.empty()) (*tingDict)[discard->getId()] = std::move(waits);
      }
    }
  }
  return *tingDict;
}

const MjSuitArrList& MjHandDataEx::getFenZuList() const {
  auto& fenZuList = lists().fenZuList;
  if (!fenZuList) {
    // The count test turns away a hand of no standard reading before the table is searched.
    const std::vector<int>& held = getCardIdList();
    MjWinTest::Counts counts{};
    bool countable = true;
    for (int id : held) {
      // Once an id does not fit the count array, countable stays false and the table search
      // decides alone.
      if (id <= 0 || id > ZI_BAI) countable = false;
      if (countable) ++counts[static_cast<std::size_t>(id)];
    }
    if (countable && !MjWinTest::isStandard(counts)) {
      fenZuList = MjSuitArrList{};
    } else {
      std::vector<int> ids = held;
      fenZuList = MjFenZu::getMatchSuitArrListWithCardIdList(ids);
    }
  }
  return *fenZuList;
}

// The groups the analysis hands out are read only, so one record per kind and tile serves every
// hand; its answers are all worked out when the table is made.
PairDataPtr MjHandDataEx::sharedGroup(int kind, int id) {
  static const auto table = [] {
    std::array<std::array<PairDataPtr, kMaxCardId + 1>, 3> made{};
    for (int tile = 1; tile <= kMaxCardId; ++tile) {
      const auto index = static_cast<std::size_t>(tile);
      made[0][index] = PairData::createJiang(tile);
      made[1][index] = PairData::createAnKe(tile);
      made[2][index] = PairData::createShunzi(tile);
      for (const auto& group : {made[0][index], made[1][index], made[2][index]}) {
        // A kind may have no group for some tile, so the entry is tested before it is used.
        if (group) group->warmAnswers();
      }
    }
    return made;
  }();
  if (id <= 0 || id > kMaxCardId) return nullptr;
  // Any kind other than kJiang and kAnKe reads the run row, where the id is the middle tile.
  const std::size_t row = kind == MjPairType::kJiang ? 0 : kind == MjPairType::kAnKe ? 1 : 2;
  return table[row][static_cast<std::size_t>(id)];
}

PairDataArr MjHandDataEx::fenzuToGroup(const MjSuitArr& decomposition) {
  PairDataArr groups;
  groups.reserve(decomposition.size());
  for (const MjSuit& group : decomposition) {
    PairDataPtr pair;
    if (group.size() == 2) {
      pair = sharedGroup(MjPairType::kJiang, group[0]);
    } else if (group.size() == 3 && group[0] == group[1]) {
      pair = sharedGroup(MjPairType::kAnKe, group[0]);
    } else if (group.size() == 3) {
      // Runs are looked up by their middle tile: 4 5 6 uses the shared run of 5.
      pair = sharedGroup(MjPairType::kShunzi, group[1]);
    }
    if (pair) groups.push_back(std::move(pair));
  }
  return groups;
}

const std::vector<PairDataArr>& MjHandDataEx::getAllGroup() const {
  auto& allGroup = lists().allGroup;
  if (!allGroup) {
    allGroup.emplace();
    // All readings are kept side by side: 22334455667788 in one suit is listed as seven pairs and
    // again as runs with a pair.
    if (!getSevenPair().empty()) allGroup->push_back(getSevenPair());
    for (const MjSuitArr& decomposition : getFenZuList())
      allGroup->push_back(fenzuToGroup(decomposition));
    if (enableKnittedStraight_) {
      for (PairDataArr& reading : getKnittedStraightGroups()) allGroup->push_back(std::move(reading));
    }
  }
  return *allGroup;
}

}  // namespace mj
