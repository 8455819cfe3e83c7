/*
 * Splits hands into a pair, triplets and runs by looking up number patterns in a prepared table. A
 * hand is sorted, cut into patches and each patch is looked up by its key; a yes or no answer
 * needs an entry for each patch, while the full answer multiplies the decompositions of the
 * patches together. The lookups share one installed table, which getTable builds on first need and
 * a later load or generator run can replace. Long work runs as step tasks whose runners are held
 * in the same static state.
 */
#include "rules/mahjongLogic/MjFenZu.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "rules/mahjongLogic/FenzuConfig.h"
#include "rules/mahjongLogic/MjFenZuGenerator.h"
#include "rules/mahjongLogic/MjFenZuLoad.h"
#include "rules/mahjongLogic/MjFenZuPatch.h"
#include "rules/mahjongLogic/MjFenZuTable.h"
#include "rules/mahjongLogic/MjHostValues.h"
#include "rules/mahjongLogic/MjRulesLog.h"
#include "rules/mahjongLogic/MjStepScheduler.h"

namespace mj {

namespace {

using Patch = MjFenZuPatch;
constexpr int kMaxHandSize = Patch::kMaxHandSize;
constexpr int kMaxSameTiles = Patch::kMaxSameTiles;

// Owns the installed table and the runners. gTable points at the table owned here, so the two have
// to change together.
struct State {
  std::unique_ptr<MjFenZuTable> table;
  std::vector<std::unique_ptr<pf::StepRunner>> runners;  // of the step tasks; ended ones go lazily
};

State& state() {
  static State s;
  return s;
}

// The table as the hot path reads it; null until one is installed.
const MjFenZuTable* gTable = nullptr;

// Sorts tile ids ascending. Hands are small and ids are small, so they are counted and written
// back without a data-dependent branch; lists this does not fit take the plain sort.
void sortCardIds(std::vector<int>& ids) {
  constexpr int kCountedIds = 48;
  const std::size_t size = ids.size();
  std::array<std::uint8_t, kCountedIds> counts{};
  int low = kCountedIds;
  int high = -1;
  // A list longer than kMaxHandSize would not fit the fixed array below.
  bool plain = size > static_cast<std::size_t>(kMaxHandSize);
  for (std::size_t i = 0; i < size && !plain; ++i) {
    const int id = ids[i];
    // The range test comes before the increment, so counts is not indexed outside its bounds.
    plain = id < 0 || id >= kCountedIds || ++counts[static_cast<std::size_t>(id)] > kMaxSameTiles;
    low = std::min(low, id);
    high = std::max(high, id);
  }
  if (plain) {
    std::sort(ids.begin(), ids.end());
    return;
  }
  // Each id is written kMaxSameTiles times, but out moves on only by its real count, so the next
  // id overwrites the surplus. For 5, 3, 5 the 3s start at 0, the 4s and then the 5s at 1, which
  // leaves 3, 5, 5 in front. The extra kMaxSameTiles slots take the surplus of the last id.
  std::array<int, kMaxHandSize + kMaxSameTiles> sorted;
  std::size_t out = 0;
  for (int id = low; id <= high; ++id) {
    for (int k = 0; k < kMaxSameTiles; ++k) sorted[out + static_cast<std::size_t>(k)] = id;
    out += counts[static_cast<std::size_t>(id)];
  }
  std::copy(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(size), ids.begin());
}

bool isWinSize(std::size_t count) { return Patch::isWinSize(count); }

void logWrongSize(std::size_t count) {
  MjRulesLog::writeInfo({"Error:MjFenZu:getMatchSuitArrListWithCardIdList 牌数量不对 ",
                         std::to_string(static_cast<int>(count))});
}

// The table stores numbers from 1 to 9, and shift moves them back to tile ids. For a run num is
// the middle, so num 2 with shift 9 becomes 10, 11, 12.
MjSuit toSuit(const MjFenZuTable::Group& group, int shift) {
  const int n = group.num + shift;
  switch (group.kind) {
    case MjFenZuTable::kPair:
      return {n, n};
    case MjFenZuTable::kTriplet:
      return {n, n, n};
    case MjFenZuTable::kRun:
      break;
  }
  return {n - 1, n, n + 1};
}

MjSuitArrList toSuitArrList(std::span<const MjFenZuTable::Decomposition> entries, int shift) {
  MjSuitArrList list;
  list.reserve(entries.size());
  for (const auto& entry : entries) {
    MjSuitArr decomposition;
    decomposition.reserve(entry.size);
    for (std::size_t g = 0; g < entry.size; ++g)
      decomposition.push_back(toSuit(entry.groups[g], shift));
    list.push_back(std::move(decomposition));
  }
  return list;
}

// The table key of a list of numbers, or 0 when they are no pattern of numbers 1-9.
std::uint32_t keyOfNumbers(const std::vector<int>& numbers) {
  // A number outside 1 to 9 or with too many copies ends the count with key 0, which callers treat
  // as no pattern.
  std::array<int, 9> counts{};
  for (int n : numbers) {
    if (n < 1 || n > 9 || ++counts[static_cast<std::size_t>(n - 1)] > kMaxSameTiles) return 0;
  }
  return MjFenZuTable::countKey(counts);
}

}  // namespace

void MjFenZu::init() {
  // This has to come before the load below, which runs in the mode that reuses the installed
  // table.
  getTable();  // built now, so that lookups work from the first frame
  // The load keeps start-up's pace and report over the table just built, without building it again.
  auto load = std::make_shared<MjFenZuLoad>(FenzuConfig, MjFenZuLoad::Mode::kReuseInstalled);
  // The callback holds the task by shared pointer, so its error text can still be read when it
  // ends.
  async(load, 0, [load](MjStepTask::Result result) {
    MjRulesLog::writeInfo({"inited fenzu"});
    // The table put in place at start-up stays; the failure itself must not pass unnoticed.
    if (result == MjStepTask::Result::kFailed) {
      MjRulesLog::get().reportError("MjFenZu: the decomposition table failed to load: " +
                                    load->getError());
    }
  });
}

void MjFenZu::reset() {
  // The pointer is cleared before the table it points to is destroyed. The next lookup builds the
  // table again through getTable.
  gTable = nullptr;
  state() = State{};
}

// Sorts the caller's list in place when its size fits. An empty result means a wrong size or no
// way to split the hand.
MjSuitArrList MjFenZu::getMatchSuitArrListWithCardIdList(std::vector<int>& ids) {
  const std::size_t count = ids.size();
  if (!isWinSize(count)) {
    logWrongSize(count);
    return {};
  }
  sortCardIds(ids);
  std::vector<Patch> patches;
  Patch::forEach(ids.data(), count, [&patches](const Patch& patch) {
    patches.push_back(patch);
    return true;
  });
  // Each patch has to hold at least one group, and a hand of 14 tiles has 14 / 3 + 1 = 5 groups,
  // so six patches cannot win.
  if (patches.size() > count / 3 + 1) return {};
  // Sets use three tiles and the pair two, so the patch with the pair has a length of 3k + 2. Two
  // such patches would need two pairs.
  const auto pairPatches = std::count_if(patches.begin(), patches.end(),
                                         [](const Patch& p) { return p.length % 3 == 2; });
  if (pairPatches != 1) return {};
  const MjFenZuTable& table = getTable();
  std::vector<MjSuitArrList> perPatch;
  perPatch.reserve(patches.size());
  for (const Patch& patch : patches) {
    const auto entries = table.find(patch.key);
    if (entries.empty()) return {};
    perPatch.push_back(toSuitArrList(entries, patch.shift));
  }
  // Starts with one empty decomposition, the neutral element of cheng; an empty list would make
  // the whole product empty. Patches with 2 and 1 entries then give 2 decompositions.
  MjSuitArrList result{MjSuitArr{}};
  for (const MjSuitArrList& entries : perPatch) result = cheng(result, entries);
  return result;
}

bool MjFenZu::checkEnableWinWithCardIdList(std::vector<int>& ids) {
  if (!isWinSize(ids.size())) {
    logWrongSize(ids.size());
    return false;
  }
  sortCardIds(ids);
  return checkEnableWinWithSortedCardIds(ids.data(), ids.size());
}

// The ids have to be in ascending order already, since nothing is sorted here. No decompositions
// are built, which makes this the cheaper question when only yes or no matters.
bool MjFenZu::checkEnableWinWithSortedCardIds(const int* ids, std::size_t count) {
  if (!isWinSize(count)) {
    logWrongSize(count);
    return false;
  }
  const MjFenZuTable& table = getTable();
  int pairPatches = 0;
  // A patch of length 3k + 1 never has an entry; at most one patch may hold the pair.
  const bool allFound = Patch::forEach(ids, count, [&](const Patch& patch) {
    const std::size_t rest = patch.length % 3;
    // Both length tests come before the lookup, so a patch that cannot fit is rejected without
    // searching the table.
    if (rest == 1 || (rest == 2 && ++pairPatches > 1)) return false;
    return !table.find(patch.key).empty();
  });
  return allFound && pairPatches == 1;
}

// The ids have to be sorted; each patch is a copy of a consecutive stretch of them.
std::vector<std::vector<int>> MjFenZu::patchCardIdList(const std::vector<int>& sortedIds) {
  std::vector<std::vector<int>> patches;
  Patch::forEach(sortedIds.data(), sortedIds.size(), [&](const Patch& patch) {
    patches.emplace_back(
        sortedIds.begin() + static_cast<std::ptrdiff_t>(patch.begin),
        sortedIds.begin() + static_cast<std::ptrdiff_t>(patch.begin + patch.length));
    return true;
  });
  return patches;
}

MjSuitArrList MjFenZu::getMatchSuitArrListWithPacth(const std::vector<int>& patch) {
  if (patch.empty()) return {};
  // Moves the patch so that its first id becomes 1: ids 12, 13, 14 give shift 11 and numbers 1, 2,
  // 3, and the same shift turns the groups found back into ids. The lowest id has to come first,
  // because a lower one later gives a number below 1 and an empty result.
  const int shift = patch.front() - 1;
  std::vector<int> numbers;
  numbers.reserve(patch.size());
  for (int id : patch) numbers.push_back(id - shift);
  const std::uint32_t key = keyOfNumbers(numbers);
  if (key == 0) return {};
  return toSuitArrList(getTable().find(key), shift);
}

// The numbers are looked up as given, without moving them to start at 1. Invalid numbers and a
// pattern without an entry both give nullopt.
std::optional<MjSuitArrList> MjFenZu::getMatchSuitArrListWithNumIdList(
    const std::vector<int>& numbers) {
  const std::uint32_t key = keyOfNumbers(numbers);
  if (key == 0) return std::nullopt;
  const auto entries = getTable().find(key);
  if (entries.empty()) return std::nullopt;
  return toSuitArrList(entries, 0);
}

// The key depends on the tiles and not on their grouping: three runs 1-2-3 and the triplets of 1,
// 2 and 3 both give 111222333.
std::string MjFenZu::getKey(const MjSuitArr& decomposition) {
  std::string key;
  for (int n : suitArrToNumList(decomposition)) key += std::to_string(n);
  return key;
}

// Joins each decomposition of a with each of b, a's groups first. If either list is empty the
// product is empty, so one unsolvable part rules out the whole hand.
MjSuitArrList MjFenZu::cheng(const MjSuitArrList& a, const MjSuitArrList& b) {
  MjSuitArrList product;
  product.reserve(a.size() * b.size());
  for (const MjSuitArr& left : a) {
    for (const MjSuitArr& right : b) {
      MjSuitArr joined = left;
      joined.insert(joined.end(), right.begin(), right.end());
      product.push_back(std::move(joined));
    }
  }
  return product;
}

std::optional<MjSuit> MjFenZu::getDuiziSuit(int num) {
  if (num < 1 || num > 9) return std::nullopt;
  return MjSuit{num, num};
}

std::optional<MjSuit> MjFenZu::getSantiaoSuit(int num) {
  if (num < 1 || num > 9) return std::nullopt;
  return MjSuit{num, num, num};
}

std::optional<MjSuit> MjFenZu::getShunziSuit(int middle) {
  // The middle stops at 2 and 8 so that both neighbours stay within 1 to 9.
  if (middle < 2 || middle > 8) return std::nullopt;
  return MjSuit{middle - 1, middle, middle + 1};
}

// Writes two digits per group, its kind and its number: 1-1, 3-3-3 and 4-5-6 become 112335. A
// group of any other size is left out.
std::string MjFenZu::suitArrToString(const MjSuitArr& decomposition) {
  std::string code;
  for (const MjSuit& group : decomposition) {
    if (group.size() == 2) {
      code += '1';
      code += std::to_string(group[0]);
    } else if (group.size() == 3 && group[0] == group[1]) {
      code += '2';
      code += std::to_string(group[0]);
    } else if (group.size() == 3) {
      code += '3';
      code += std::to_string(group[1]);
    }
  }
  return code;
}

// Reads the form suitArrToString writes, so 112335 gives back 1-1, 3-3-3 and 4-5-6. A kind digit
// other than 1 or 2 is read as a run, a group with a number out of range is dropped, and an odd
// last character is ignored.
MjSuitArr MjFenZu::stringToSuitArr(std::string_view code) {
  MjSuitArr decomposition;
  for (std::size_t i = 0; i + 1 < code.size(); i += 2) {
    const int num = code[i + 1] - '0';
    std::optional<MjSuit> group = code[i] == '1'   ? getDuiziSuit(num)
                                  : code[i] == '2' ? getSantiaoSuit(num)
                                                   : getShunziSuit(num);
    if (group) decomposition.push_back(std::move(*group));
  }
  return decomposition;
}

std::vector<int> MjFenZu::suitArrToNumList(const MjSuitArr& decomposition) {
  std::vector<int> numbers;
  for (const MjSuit& group : decomposition)
    numbers.insert(numbers.end(), group.begin(), group.end());
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

int MjFenZu::getCardType(int id) {
  const int index = id - 1;
  // Rounds the division down for negative values too. Id 9 gives 8 / 9 + 1 = 1 and id 10 gives 2;
  // id 0 gives -1 + 1 = 0, where plain division, which truncates toward zero, would give type 1.
  return (index >= 0 ? index / 9 : -((-index + 8) / 9)) + 1;
}

void MjFenZu::initAysn() {
  auto generator = std::make_shared<MjFenZuGenerator>(MjHostValues::get().getUserDataSavePath() +
                                                      "fenzu_all.txt");
  async(generator, 0, [generator](MjStepTask::Result result) {
    if (result == MjStepTask::Result::kFinished) {
      // The table is taken over only after a finished run; otherwise the installed one stays in
      // use.
      installTable(generator->takeTable());
    } else {
      MjRulesLog::get().reportError("MjFenZu: the table generator failed: " + generator->getError());
    }
  });
}

void MjFenZu::async(std::shared_ptr<MjStepTask> task, float interval,
                    std::function<void(MjStepTask::Result)> done) {
  std::vector<std::unique_ptr<pf::StepRunner>>& runners = state().runners;
  // Ended runners are cleared out when the next task starts, so the last ones stay in the list
  // until then.
  std::erase_if(runners, [](const auto& runner) { return runner->isEnded(); });
  std::unique_ptr<pf::StepRunner> runner =
      MjStepScheduler::get().run(std::move(task), interval, std::move(done));
  // A task may already have ended inside run, and its runner then need not be kept.
  if (!runner->isEnded()) runners.push_back(std::move(runner));
}

void MjFenZu::installTable(std::unique_ptr<MjFenZuTable> table) {
  // A null table is ignored and the current one stays. Otherwise the former table is destroyed, so
  // a reference obtained from getTable must not be held across an installation.
  if (!table) return;
  state().table = std::move(table);
  gTable = state().table.get();
}

const MjFenZuTable& MjFenZu::getTable() {
  // Only the first call, or the first after reset, pays for building the table; later calls just
  // test the pointer.
  if (!gTable) {
    std::string error;
    std::unique_ptr<MjFenZuTable> table = MjFenZuLoad::buildTable(FenzuConfig, error);
    // A shipped table that cannot be read is a build fault; answering "no win" would hide it.
    if (!table)
      throw std::logic_error("MjFenZu: the shipped decomposition table is broken: " + error);
    installTable(std::move(table));
  }
  return *gTable;
}

bool MjFenZu::hasTable() { return gTable != nullptr; }

}  // namespace mj
