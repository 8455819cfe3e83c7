/*
 * Draws the tiles of one group rule. The card types give a pool of ids, which is narrowed by face
 * and then by free copies before one group is picked at random. The picked tiles are taken off the
 * caller's map, so the narrowing is repeated for every group. Drawing ends at the wanted number of
 * groups or when neither equal tiles nor runs can be formed.
 */
#include "table/ai/DealCardModelSubData.h"
#include "platform/base/TableReader.h"

#include <algorithm>
#include <set>

namespace mj {

namespace {

constexpr int kEqualTiles = 1;
constexpr int kRun = 2;
constexpr int kLastSuitId = 27;

// Ids 9, 10 and 27 give faces 9, 1 and 9. Ids 28 to 34 give 1 to 7, so a number list filters those
// tiles too.
int faceOf(int id) { return (id - 1) % 9 + 1; }

std::vector<int> intListIn(const pf::Table& value) {
  std::vector<int> list;
  if (!value.is_array()) return list;
  for (const pf::Table& item : value) {
    if (item.is_number()) list.push_back(item.get<int>());
  }
  return list;
}

bool contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

DealCardModelSubDataPtr DealCardModelSubData::create(const pf::Table& row) {
  auto data = std::make_shared<DealCardModelSubData>();
  if (!row.is_object()) return data;
  data->id_ = pf::TableReader::fieldOr(row, "id", 0);
  if (row.contains("cardTypes")) data->cardTypes_ = intListIn(row["cardTypes"]);
  data->pairType_ = pf::TableReader::fieldOr(row, "pairType", 0);
  // Without a list the field stays unset and every face is allowed, whereas an empty list allows
  // none.
  if (row.contains("numbers") && row["numbers"].is_array()) data->numbers_ = intListIn(row["numbers"]);
  data->count_ = pf::TableReader::fieldOr(row, "count", 0);
  data->repeatTimes_ = pf::TableReader::fieldOr(row, "repeatTimes", 0);
  return data;
}

std::vector<int> DealCardModelSubData::getCardIdListWithCardType(int cardType) {
  std::vector<int> ids;
  switch (cardType) {
    case 1:
    case 2:
    case 3:
      for (int face = 1; face <= 9; ++face) ids.push_back((cardType - 1) * 9 + face);
      break;
    case 4:
      for (int id = 28; id <= 34; ++id) ids.push_back(id);
      break;
    case kGreenType:
      ids = {11, 12, 13, 15, 17, 33};
      break;
    case kTerminalHonourType:
      ids = {1, 9, 10, 18, 19, 27, 28, 29, 30, 31, 32, 33, 34};
      break;
    default:
      break;
  }
  return ids;
}

std::vector<int> DealCardModelSubData::cardIdListWithCardTypes(const std::vector<int>& cardTypes) {
  const std::vector<int> types = cardTypes.empty() ? std::vector<int>{1, 2, 3, 4} : cardTypes;
  // The set keeps an id shared by two types from entering twice, which would double its chance.
  std::set<int> pool;
  for (int type : types) {
    for (int id : getCardIdListWithCardType(type)) pool.insert(id);
  }
  return {pool.begin(), pool.end()};
}

std::vector<int> DealCardModelSubData::filterCardIdListWithNumber(const std::vector<int>& pool, bool run) const {
  auto allowed = [&](int face) { return !numbers_ || contains(*numbers_, face); };
  std::vector<int> candidates;
  for (int id : pool) {
    const int face = faceOf(id);
    if (!run) {
      if (allowed(face)) candidates.push_back(id);
      continue;
    }
    // A run must end within its suit: with three tiles the last start is face 7, since 8 would
    // spill into the next suit's ids. Ids above 27 form no runs.
    if (id > kLastSuitId || face > 10 - count_) continue;
    // A run 7-8-9 holds an 8 and a 9 as well as its start.
    const bool endsHigh = face == 7 && numbers_ && (contains(*numbers_, 8) || contains(*numbers_, 9));
    if (allowed(face) || endsHigh) candidates.push_back(id);
  }
  return candidates;
}

std::vector<int> DealCardModelSubData::filterCardIdListWithCardIdMap(const std::vector<int>& candidates,
                                                                     const CardIdMap& map, bool run) const {
  auto freeOf = [&](int id) {
    auto it = map.find(id);
    return it == map.end() ? 0 : it->second;
  };
  std::vector<int> possible;
  const int count = std::max(count_, 1);
  for (int id : candidates) {
    if (run) {
      bool whole = true;
      // One free copy of every tile in the run is enough, and the start is listed once however
      // many copies there are.
      for (int i = 0; i < count && whole; ++i) whole = freeOf(id + i) > 0;
      if (whole) possible.push_back(id);
      continue;
    }
    // Listed once per group the free copies still allow.
    possible.insert(possible.end(), static_cast<std::size_t>(freeOf(id) / count), id);
  }
  return possible;
}

std::vector<int> DealCardModelSubData::getCardIdList(CardIdMap& map, const CardTypeTransform& transform,
                                                     pf::Random& random) const {
  std::vector<int> mappedTypes;
  for (int type : cardTypes_) {
    auto it = transform.find(type);
    // A type that the exchange does not mention stays as it is.
    mappedTypes.push_back(it == transform.end() ? type : it->second);
  }
  const std::vector<int> pool = cardIdListWithCardTypes(mappedTypes);
  const int count = std::max(count_, 1);
  // A single tile is always one of equal tiles.
  bool equalOpen = count == 1 || pairType_ != kRun;
  bool runOpen = count > 1 && pairType_ != kEqualTiles;

  std::vector<int> tiles;
  int groups = 0;
  while (equalOpen || runOpen) {
    // While both forms are open, each group tosses for its form; after one closes, the other is
    // used without a toss.
    const bool run = equalOpen && runOpen ? random.next(1, 2) == kRun : runOpen;
    const std::vector<int> candidates = filterCardIdListWithCardIdMap(filterCardIdListWithNumber(pool, run), map, run);
    if (candidates.empty()) {
      (run ? runOpen : equalOpen) = false;
      continue;
    }
    const int id = candidates[static_cast<std::size_t>(random.next(0, static_cast<int>(candidates.size()) - 1))];
    for (int i = 0; i < count; ++i) {
      const int tile = run ? id + i : id;
      tiles.push_back(tile);
      --map[tile];
    }
    // Tested after a group is drawn, so a repeat count of 0 still gives one group. If the copies
    // run out first, the result is shorter than the rule asks.
    if (++groups >= repeatTimes_) break;
  }
  return tiles;
}

}  // namespace mj
