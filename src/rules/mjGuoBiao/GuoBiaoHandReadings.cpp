#include "rules/mjGuoBiao/GuoBiaoHandReadings.h"

#include <algorithm>
#include <array>
#include <span>

#include "rules/mahjongLogic/MjCardId.h"
#include "rules/mahjongLogic/MjFenZu.h"
#include "rules/mahjongLogic/MjFenZuPatch.h"
#include "rules/mahjongLogic/MjFenZuTable.h"
#include "rules/mahjongLogic/MjKnittedStraight.h"
#include "rules/mahjongLogic/MjPairType.h"

namespace mj {

namespace {

constexpr int kOrphans[13] = {WAN_1,  WAN_9, SUO_1,  SUO_9,    TONG_1, TONG_9, ZI_DONG,
                              ZI_NAN, ZI_XI, ZI_BEI, ZI_ZHONG, ZI_FA,  ZI_BAI};

bool isOrphan(int id) {
  for (int orphan : kOrphans) {
    if (orphan == id) return true;
  }
  return false;
}

int sizeOf(const MjWinTest::Counts& counts) {
  int size = 0;
  for (int id = 1; id <= ZI_BAI; ++id) size += counts[static_cast<std::size_t>(id)];
  return size;
}

// Entry k: the number of ids held at least k times (k = 1-4).
std::array<int, 5> heldAtLeast(const MjWinTest::Counts& counts) {
  std::array<int, 5> levels{};
  for (int id = 1; id <= ZI_BAI; ++id) {
    for (int k = 1; k <= std::min(counts[static_cast<std::size_t>(id)], 4); ++k) ++levels[static_cast<std::size_t>(k)];
  }
  return levels;
}

int groupKind(MjFenZuTable::GroupKind kind) {
  switch (kind) {
    case MjFenZuTable::kPair:
      return MjPairType::kJiang;
    case MjFenZuTable::kTriplet:
      return MjPairType::kAnKe;
    case MjFenZuTable::kRun:
      break;
  }
  return MjPairType::kShunzi;
}

// The decompositions the table holds for one patch, and how far its numbers were moved down.
struct PatchEntries {
  std::span<const MjFenZuTable::Decomposition> entries;
  int shift = 0;
};

}  // namespace

GuoBiaoHandReadings GuoBiaoHandReadings::fromCounts(const MjWinTest::Counts& counts, int winId) {
  GuoBiaoHandReadings made;
  const int size = sizeOf(counts);
  made.readSpecialShapes(counts, size);
  if (made.isSpecial()) return made;
  made.addSevenPairs(counts, size, winId);
  made.addDecompositions(counts, Reading(), winId);
  made.addKnittedStraights(counts, size, winId);
  return made;
}

GuoBiaoHandReadings GuoBiaoHandReadings::fromAnalysis(MjHandDataExPtr hand, int winId) {
  GuoBiaoHandReadings made;
  made.thirteenOrphans_ = hand->getIsThirteenOrphans();
  made.honorsAndKnitted_ = hand->getIsGreaterHonorsAndKnittedCard()  ? 2
                           : hand->getIsLesserHonorsAndKnittedCard() ? 1
                                                                     : 0;
  if (!made.isSpecial()) {
    for (const PairDataArr& grouping : hand->getAllGroup()) {
      Reading reading;
      for (const PairDataPtr& group : grouping) reading.push_back(GuoBiaoGroup(*group, winId));
      made.readings_.push_back(reading);
    }
  }
  made.analysis_ = std::move(hand);
  return made;
}

// Thirteen different orphans and a second of one; or fourteen different tiles whose suits each
// keep to one knitted residue (number mod 3, 0 read as 3), all three suits held with three
// different residues: the greater form holds all seven honours.
void GuoBiaoHandReadings::readSpecialShapes(const MjWinTest::Counts& counts, int size) {
  if (size != 14) return;
  const std::array<int, 5> held = heldAtLeast(counts);
  const int distinct = held[1];
  if (distinct == 13 && held[2] == 1) {
    bool orphans = true;
    for (int id = 1; id <= ZI_BAI; ++id) {
      orphans = orphans && (counts[static_cast<std::size_t>(id)] == 0 || isOrphan(id));
    }
    thirteenOrphans_ = orphans;
    return;
  }
  if (distinct != 14) return;
  std::array<int, 3> residues{};
  for (int id = WAN_1; id <= TONG_9; ++id) {
    if (counts[static_cast<std::size_t>(id)] == 0) continue;
    const int num = (id - 1) % 9 + 1;
    const int residue = num % 3 == 0 ? 3 : num % 3;
    int& suit = residues[static_cast<std::size_t>((id - 1) / 9)];
    if (suit != 0 && suit != residue) return;
    suit = residue;
  }
  const bool allSuits = residues[0] && residues[1] && residues[2];
  const bool differ = residues[0] != residues[1] && residues[1] != residues[2] && residues[0] != residues[2];
  if (!allSuits || !differ) return;
  int honours = 0;
  for (int id = ZI_DONG; id <= ZI_BAI; ++id) honours += counts[static_cast<std::size_t>(id)];
  honorsAndKnitted_ = honours == ZI_BAI - ZI_DONG + 1 ? 2 : 1;
}

// Fourteen tiles of pairs only, a four counting as two pairs: the pairs by id, then the second
// pair of each four.
void GuoBiaoHandReadings::addSevenPairs(const MjWinTest::Counts& counts, int size, int winId) {
  if (size != 14) return;
  const std::array<int, 5> held = heldAtLeast(counts);
  if (held[1] != held[2] || held[3] != held[4]) return;
  Reading reading;
  for (int id = 1; id <= ZI_BAI; ++id) {
    if (counts[static_cast<std::size_t>(id)] >= 2) {
      reading.push_back(GuoBiaoGroup::concealed(MjPairType::kJiang, id, winId));
    }
  }
  for (int id = 1; id <= ZI_BAI; ++id) {
    if (counts[static_cast<std::size_t>(id)] == 4) {
      reading.push_back(GuoBiaoGroup::concealed(MjPairType::kJiang, id, winId));
    }
  }
  readings_.push_back(reading);
}

// The hand is cut into patches of touching tiles of one suit; each patch's decompositions come
// from the table, and the hand's are their products, the first patch varying slowest.
void GuoBiaoHandReadings::addDecompositions(const MjWinTest::Counts& counts, const Reading& prefix, int winId) {
  std::array<int, MjFenZuPatch::kMaxHandSize> ids{};
  std::size_t size = 0;
  for (int id = 1; id <= ZI_BAI; ++id) {
    for (int k = 0; k < counts[static_cast<std::size_t>(id)]; ++k) {
      if (size == ids.size()) return;
      ids[size++] = id;
    }
  }
  if (!MjFenZuPatch::isWinSize(size)) return;
  const MjFenZuTable& table = MjFenZu::getTable();
  GuoBiaoFactList<PatchEntries, MjFenZuPatch::kMaxHandSize> patches;
  int pairPatches = 0;
  const bool found = MjFenZuPatch::forEach(ids.data(), size, [&](const MjFenZuPatch& patch) {
    const std::size_t rest = patch.length % 3;
    if (rest == 1 || (rest == 2 && ++pairPatches > 1)) return false;
    patches.push_back({table.find(patch.key), patch.shift});
    return !patches[patches.size() - 1].entries.empty();
  });
  if (!found || pairPatches != 1) return;
  std::array<std::size_t, MjFenZuPatch::kMaxHandSize> at{};
  for (;;) {
    Reading reading = prefix;
    for (std::size_t p = 0; p < patches.size(); ++p) {
      const MjFenZuTable::Decomposition& entry = patches[p].entries[at[p]];
      for (std::size_t g = 0; g < entry.size; ++g) {
        const int id = entry.groups[g].num + patches[p].shift;
        reading.push_back(GuoBiaoGroup::concealed(groupKind(entry.groups[g].kind), id, winId));
      }
    }
    readings_.push_back(reading);
    std::size_t p = patches.size();
    while (p > 0 && ++at[p - 1] == patches[p - 1].entries.size()) at[--p] = 0;
    if (p == 0) return;
  }
}

// The nine tiles of a knitted straight held, and the rest of fourteen (or eleven) tiles standard.
void GuoBiaoHandReadings::addKnittedStraights(const MjWinTest::Counts& counts, int size, int winId) {
  if (size != 14 && size != 11) return;
  const auto& arrangements = MjKnittedStraight::getArrangements();
  for (std::size_t a = 0; a < arrangements.size(); ++a) {
    // Most hands hold no arrangement: the counts are copied only for one that is held.
    const auto& ids = arrangements[a];
    if (!std::all_of(ids.begin(), ids.end(), [&](int id) { return counts[static_cast<std::size_t>(id)] > 0; })) continue;
    MjWinTest::Counts rest = counts;
    for (int id : ids) --rest[static_cast<std::size_t>(id)];
    Reading prefix;
    prefix.push_back(GuoBiaoGroup::knitted(a, winId));
    const std::size_t before = readings_.size();
    addDecompositions(rest, prefix, winId);
    if (readings_.size() != before) knittedArrangement_ = static_cast<int>(a);
  }
}

PairDataArr GuoBiaoHandReadings::pairsOf(std::size_t reading) const {
  if (analysis_) return analysis_->getAllGroup()[reading];
  PairDataArr pairs;
  pairs.reserve(readings_[reading].size());
  for (const GuoBiaoGroup& group : readings_[reading]) {
    if (group.getAction() == MjPairType::kKnittedStraight) {
      const auto& ids = MjKnittedStraight::getArrangements()[static_cast<std::size_t>(knittedArrangement_)];
      pairs.push_back(PairData::createKnittedStraight({ids.begin(), ids.end()}));
    } else {
      pairs.push_back(MjHandDataEx::sharedGroup(group.getAction(), group.card().getId()));
    }
  }
  return pairs;
}

}  // namespace mj
