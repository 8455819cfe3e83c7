#include "rules/mahjongLogic/MjHandDataEx.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "rules/mahjongLogic/MjKnittedStraight.h"
#include "rules/mahjongLogic/MjPairType.h"
#include "rules/mahjongLogic/MjWinTest.h"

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
    const int residue = tile->getNum() % 3 == 0 ? 3 : tile->getNum() % 3;
    int& suit = residues[static_cast<std::size_t>(tile->getType())];
    if (suit != 0 && suit != residue) return std::nullopt;
    suit = residue;
  }
  return residues;
}

bool residuesDiffer(const std::array<int, 4>& residues) {
  for (int a = kWanType; a <= kTongType; ++a) {
    for (int b = a + 1; b <= kTongType; ++b) {
      if (residues[a] != 0 && residues[a] == residues[b]) return false;
    }
  }
  return true;
}

}  // namespace

// A stable counting sort by id: the tiles are counted once and then copied straight into place.
void MjHandDataEx::initWithCardDataArr(const CardDataArr& cards) {
  std::optional<int> badId;
  for (const CardDataPtr& tile : cards) {
    const int id = tile->getId();
    if (id < 1 || id > kMaxCardId) {
      if (!badId || id < *badId) badId = id;  // the first one in id order
      continue;
    }
    const int count = ++countDict_[static_cast<std::size_t>(id)];
    if (count <= static_cast<int>(listLengths_.size()))
      ++listLengths_[static_cast<std::size_t>(count - 1)];
    ++typeCountDict_[static_cast<std::size_t>(tile->getType())]
                    [static_cast<std::size_t>(tile->getNum())];
  }
  if (badId) {
    throw std::invalid_argument("MjHandDataEx: tile id " + std::to_string(*badId) + " is no tile");
  }
  std::array<std::size_t, kMaxCardId + 1> next{};
  for (std::size_t id = 1, at = 0; id < next.size(); ++id) {
    next[id] = at;
    at += static_cast<std::size_t>(countDict_[id]);
  }
  cardDataArr_.resize(cards.size());
  for (const CardDataPtr& tile : cards) cardDataArr_[next[static_cast<std::size_t>(tile->getId())]++] = tile;
}

// The count lists and the suit lists follow from the sorted tiles; they are laid out when first
// asked for, which most records built for a wait search never are.
const std::array<CardDataArr, 4>& MjHandDataEx::getCountCardsDict() const {
  if (!countCardsDict_) {
    countCardsDict_.emplace();
    std::array<int, kMaxCardId + 1> seen{};
    for (const CardDataPtr& tile : cardDataArr_) {
      const int count = ++seen[static_cast<std::size_t>(tile->getId())];
      if (count <= static_cast<int>(countCardsDict_->size())) {
        (*countCardsDict_)[static_cast<std::size_t>(count - 1)].push_back(tile);
      }
    }
  }
  return *countCardsDict_;
}

MjHandDataExPtr MjHandDataEx::newHandData(const CardDataArr& cards) const {
  return create<MjHandDataEx>(cards);
}

int MjHandDataEx::getCount(int id) const {
  if (id < 0 || id > kMaxCardId) return 0;
  return countDict_[static_cast<std::size_t>(id)];
}

int MjHandDataEx::getTypeCount(int type, int num) const {
  if (type < 0 || type >= static_cast<int>(typeCountDict_.size()) || num < 0 || num > 9) return 0;
  return typeCountDict_[static_cast<std::size_t>(type)][static_cast<std::size_t>(num)];
}

const std::vector<int>& MjHandDataEx::getCardIdList() const {
  if (!cardIdList_) cardIdList_ = CardData::toIdList(cardDataArr_);
  return *cardIdList_;
}

const CardDataArr& MjHandDataEx::getCardsWithType(int type) const {
  static const CardDataArr kNone;
  if (!typeCardsDict_) {
    typeCardsDict_.emplace();
    for (const CardDataPtr& tile : cardDataArr_) {
      (*typeCardsDict_)[static_cast<std::size_t>(tile->getType())].push_back(tile);
    }
  }
  if (type < 0 || type >= static_cast<int>(typeCardsDict_->size())) return kNone;
  return (*typeCardsDict_)[static_cast<std::size_t>(type)];
}

CardDataArr MjHandDataEx::sortAndRemoveDuplicate(const CardDataArr& cards) {
  if (cards.size() <= 1) return cards;
  CardDataArr sorted = cards;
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

int MjHandDataEx::firstDifference(int a, int b) const {
  const CardDataArr& longer = getCountCardsDict()[static_cast<std::size_t>(a - 1)];
  const CardDataArr& shorter = getCountCardsDict()[static_cast<std::size_t>(b - 1)];
  std::size_t i = 0;
  while (i < shorter.size() && longer[i]->getId() == shorter[i]->getId()) ++i;
  return longer[i]->getId();
}

const PairDataArr& MjHandDataEx::getSevenPair() const {
  if (!sevenPair_) {
    sevenPair_ = PairDataArr{};
    if (size() == 14 && listLength(1) == listLength(2) && listLength(3) == listLength(4)) {
      for (const CardDataPtr& tile : getCountCardsDict()[1])
        sevenPair_->push_back(sharedGroup(MjPairType::kJiang, tile->getId()));
      for (const CardDataPtr& tile : getCountCardsDict()[3])
        sevenPair_->push_back(sharedGroup(MjPairType::kJiang, tile->getId()));
    }
  }
  return *sevenPair_;
}

CardDataArr MjHandDataEx::getEnableWinCardDataArrForSevenPair() const {
  if (size() != 13) return {};
  if (listLength(1) == listLength(2) + 1 && listLength(3) == listLength(4)) {
    return {CardData::create(firstDifference(1, 2))};  // the single tile waits for its pair
  }
  if (listLength(1) == listLength(2) && listLength(3) == listLength(4) + 1) {
    return {CardData::create(firstDifference(3, 4))};  // the fourth tile makes two pairs
  }
  return {};
}

bool MjHandDataEx::getIsThirteenOrphans() const {
  if (size() != 14 || listLength(1) != 13 || listLength(2) != 1) return false;
  const CardDataArr& distinct = getCountCardsDict()[0];
  return std::all_of(distinct.begin(), distinct.end(),
                     [](const CardDataPtr& tile) { return isOrphan(tile->getId()); });
}

CardDataArr MjHandDataEx::getEanbleWinCardDataArrForThirteenOrphans() const {
  const std::size_t distinct = listLength(1);
  if (size() != 13 || (distinct != 12 && distinct != 13) || listLength(2) > 1) return {};
  const CardDataArr& held = getCountCardsDict()[0];
  if (!std::all_of(held.begin(), held.end(),
                   [](const CardDataPtr& tile) { return isOrphan(tile->getId()); })) {
    return {};
  }
  std::vector<int> waits;
  for (int id : kOrphans) {
    if (distinct == 13 || getCount(id) == 0) waits.push_back(id);
  }
  return tilesOf(waits);
}

int MjHandDataEx::getHonorsAndKnittedCardMark() const {
  if (!honorsAndKnittedMark_) {
    honorsAndKnittedMark_ = 0;
    if (size() == 14 && listLength(1) == 14) {
      const auto residues = suitResidues(cardDataArr_);
      const bool allSuits =
          residues && (*residues)[kWanType] && (*residues)[kSuoType] && (*residues)[kTongType];
      if (allSuits && residuesDiffer(*residues)) {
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
  auto residues = suitResidues(cardDataArr_);
  if (!residues || !residuesDiffer(*residues)) return {};
  int absent = 0;
  int sum = 0;
  for (int suit = kWanType; suit <= kTongType; ++suit) {
    if ((*residues)[suit] == 0) {
      if (absent != 0) return {};
      absent = suit;
    }
    sum += (*residues)[suit];
  }
  if (absent != 0) (*residues)[absent] = 6 - sum;  // the residue the other two suits leave
  std::vector<int> waits;
  for (int suit = kWanType; suit <= kTongType; ++suit) {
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
  std::uint64_t candidates = 0;
  auto add = [&candidates](int id) {
    if (id >= 1 && id < 64) candidates |= std::uint64_t{1} << id;
  };
  for (int id : ids) {
    add(id);
    if (!isSuited(id)) continue;
    const int num = (id - 1) % 9 + 1;
    if (num > 1) add(id - 1);
    if (num < 9) add(id + 1);
  }
  std::vector<int> list;
  list.reserve(static_cast<std::size_t>(std::popcount(candidates)));
  for (std::uint64_t rest = candidates; rest != 0; rest &= rest - 1) {
    list.push_back(std::countr_zero(rest));
  }
  return list;
}

bool MjHandDataEx::isWinningWith(int candidate) const {
  if (!waitTester_) waitTester_.emplace(getCardIdList());
  return waitTester_->checkEnableWinWith(candidate);
}

CardDataArr MjHandDataEx::getEnableWinCardDataArrForNormal() const {
  CardDataArr waits;
  for (int candidate : getMayWinCardIdList(getCardIdList())) {
    if (!isWinningWith(candidate)) continue;
    if (auto tile = CardData::create(candidate)) waits.push_back(std::move(tile));
  }
  return waits;
}

CardDataArr MjHandDataEx::getEnableWinArr() const {
  if (!enableWinArr_) {
    CardDataArr waits;
    const std::size_t n = size();
    if (n == 1) {
      waits.push_back(
          CardData::create(cardDataArr_[0]->getId()));  // a lone tile waits for its pair
    } else if (n % 3 == 1) {
      bool special = false;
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
    enableWinArr_ = sortAndRemoveDuplicate(waits);
  }
  return *enableWinArr_;
}

bool MjHandDataEx::getEnableWinForNormalGroup() const {
  if (!enableWinForNormalGroup_) {
    if (fenZuList_) {
      enableWinForNormalGroup_ = !fenZuList_->empty();
    } else {
      const std::vector<int>& ids = getCardIdList();
      enableWinForNormalGroup_ = MjFenZu::checkEnableWinWithSortedCardIds(ids.data(), ids.size());
    }
  }
  return *enableWinForNormalGroup_;
}

bool MjHandDataEx::getEnableWin() const {
  if (!enableWin_) {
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
  if (n % 3 != 2 || n > 14) return std::nullopt;
  MjWinTest::Counts counts{};
  for (int id = 1; id <= kMaxCardId; ++id) {
    const int count = countDict_[static_cast<std::size_t>(id)];
    if (count == 0) continue;
    if (id > ZI_BAI) return std::nullopt;
    counts[static_cast<std::size_t>(id)] = count;
  }
  const int total = static_cast<int>(n);
  return MjWinTest::isStandard(counts) || (enableServerPair_ && MjWinTest::isSevenPairs(counts, total)) ||
         (enableThirteenOrphans_ && n == 14 && isThirteenOrphansByCounts()) ||
         (enableLesserHonorsAndKnitted_ && n == 14 && listLength(1) == 14 && isKnittedByCounts()) ||
         (enableKnittedStraight_ && MjWinTest::isKnittedStraight(counts, total));
}

// Thirteen different orphans and a second of one of them.
bool MjHandDataEx::isThirteenOrphansByCounts() const {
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
    int& suit = residues[static_cast<std::size_t>((id - 1) / 9 + kWanType)];
    if (suit != 0 && suit != residue) return false;
    suit = residue;
  }
  return residues[kWanType] && residues[kSuoType] && residues[kTongType] && residuesDiffer(residues);
}

bool MjHandDataEx::getEnableWinForKnittedStraight() const {
  if (size() != 14 && size() != 11) return false;
  for (const std::vector<int>& rest : MjKnittedStraight::splitSortedIds(getCardIdList())) {
    if (MjFenZu::checkEnableWinWithSortedCardIds(rest.data(), rest.size())) return true;
  }
  return false;
}

CardDataArr MjHandDataEx::getEnableWinCardDataArrForKnittedStraight() const {
  CardDataArr waits;
  if (size() != 13 && size() != 10) return waits;
  const std::vector<int>& ids = getCardIdList();
  // Only a hand short of at most one knitted tile can complete one.
  const auto& arrangements = MjKnittedStraight::getArrangements();
  bool near = std::any_of(arrangements.begin(), arrangements.end(), [&](const auto& arrangement) {
    return std::count_if(arrangement.begin(), arrangement.end(), [&](int id) { return getCount(id) > 0; }) >= 8;
  });
  if (!near) return waits;
  std::vector<int> with;
  for (int candidate = 1; candidate <= ZI_BAI; ++candidate) {
    with = ids;
    with.insert(std::upper_bound(with.begin(), with.end(), candidate), candidate);
    for (const std::vector<int>& rest : MjKnittedStraight::splitSortedIds(with)) {
      if (!MjFenZu::checkEnableWinWithSortedCardIds(rest.data(), rest.size())) continue;
      if (auto tile = CardData::create(candidate)) waits.push_back(std::move(tile));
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
    std::set_difference(all.begin(), all.end(), arrangement.begin(), arrangement.end(), std::back_inserter(rest));
    for (const MjSuitArr& decomposition : MjFenZu::getMatchSuitArrListWithCardIdList(rest)) {
      PairDataArr groups{PairData::createKnittedStraight({arrangement.begin(), arrangement.end()})};
      for (PairDataPtr& group : fenzuToGroup(decomposition)) groups.push_back(std::move(group));
      readings.push_back(std::move(groups));
    }
  }
  return readings;
}

CardDataArr MjHandDataEx::getMayTingCardIdList() const { return getCountCardsDict()[0]; }

const std::map<int, CardDataArr>& MjHandDataEx::getTingDict() const {
  if (!tingDict_) {
    tingDict_.emplace();
    if (size() % 3 == 2) {
      CardDataArr rest;
      rest.reserve(size());
      for (const CardDataPtr& discard : getMayTingCardIdList()) {
        // The hand without one tile of the discard's id.
        const auto at = std::find_if(
            cardDataArr_.begin(), cardDataArr_.end(),
            [&](const CardDataPtr& tile) { return tile->getId() == discard->getId(); });
        if (at == cardDataArr_.end()) continue;
        rest.assign(cardDataArr_.begin(), at);
        rest.insert(rest.end(), at + 1, cardDataArr_.end());
        CardDataArr waits = newHandData(rest)->getEnableWinArr();
        if (!waits.empty()) (*tingDict_)[discard->getId()] = std::move(waits);
      }
    }
  }
  return *tingDict_;
}

const MjSuitArrList& MjHandDataEx::getFenZuList() const {
  if (!fenZuList_) {
    // The count test turns away a hand of no standard reading before the table is searched.
    const std::vector<int>& held = getCardIdList();
    MjWinTest::Counts counts{};
    bool countable = true;
    for (int id : held) {
      if (id <= 0 || id > ZI_BAI) countable = false;
      if (countable) ++counts[static_cast<std::size_t>(id)];
    }
    if (countable && !MjWinTest::isStandard(counts)) {
      fenZuList_ = MjSuitArrList{};
    } else {
      std::vector<int> ids = held;
      fenZuList_ = MjFenZu::getMatchSuitArrListWithCardIdList(ids);
    }
  }
  return *fenZuList_;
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
        if (group) group->warmAnswers();
      }
    }
    return made;
  }();
  if (id <= 0 || id > kMaxCardId) return nullptr;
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
      pair = sharedGroup(MjPairType::kShunzi, group[1]);
    }
    if (pair) groups.push_back(std::move(pair));
  }
  return groups;
}

const std::vector<PairDataArr>& MjHandDataEx::getAllGroup() const {
  if (!allGroup_) {
    allGroup_.emplace();
    if (!getSevenPair().empty()) allGroup_->push_back(getSevenPair());
    for (const MjSuitArr& decomposition : getFenZuList())
      allGroup_->push_back(fenzuToGroup(decomposition));
    if (enableKnittedStraight_) {
      for (PairDataArr& reading : getKnittedStraightGroups()) allGroup_->push_back(std::move(reading));
    }
  }
  return *allGroup_;
}

}  // namespace mj
