/*
 * Enumerates groups of tiles phase by phase and turns the combinations that survive into a lookup
 * table and its text. Each step() call does one slice of the current phase, and each phase fills
 * the members that the next one reads: triplet and run sets, combinations, candidates, accepted
 * candidates, then lines grouped by pattern. Only the last phase opens the output file and builds
 * the table, so takeTable() has nothing to give until step() has answered kFinished.
 */
#include "rules/mahjongLogic/MjFenZuGenerator.h"

#include <algorithm>
#include <array>

#include "rules/mahjongLogic/MjFenZu.h"
#include "rules/mahjongLogic/MjFenZuTable.h"

namespace mj {

namespace {

constexpr std::size_t kMaxGroups = 4;
constexpr std::size_t kFilterSlice = 100;
constexpr std::size_t kGroupSlice = 250;

// Appends the list and, in order, every extension by later members up to the size limit: the
// lexicographic order with a prefix before its extensions. Runs may repeat, triplets may not.
void addWithExtensions(std::vector<int>& list, int last, bool repeat,
                       std::vector<std::vector<int>>& out) {
  // With last 9 and no repeats, {7} adds 7, 7 8, 7 8 9 and 7 9. Lists never descend, so no set is
  // made twice, and the pop after the recursion hands the caller's list back unchanged.
  out.push_back(list);
  if (list.size() == kMaxGroups) return;
  for (int n = repeat ? list.back() : list.back() + 1; n <= last; ++n) {
    list.push_back(n);
    addWithExtensions(list, last, repeat, out);
    list.pop_back();
  }
}

// Tallies the tiles per number and tests the tally: pair 1 with run 2-3-4 gives 2, 1, 1, 1 and
// passes, while pair 1 with triplet 3 fails because 2 is missing.
bool isAccepted(const MjSuitArr& candidate) {
  std::array<int, 10> counts{};
  for (const MjSuit& group : candidate) {
    for (int n : group) ++counts[static_cast<std::size_t>(n)];
  }
  for (int n = 1; n <= 9; ++n) {
    if (counts[n] > 4) return false;
  }
  // This also refuses the candidate without groups, which combine() and addPairs() let through.
  if (counts[1] == 0) return false;
  for (int n = 2; n <= 9; ++n) {
    if (counts[n] > 0 && counts[n - 1] == 0) return false;
  }
  return true;
}

}  // namespace

MjFenZuGenerator::MjFenZuGenerator(std::string outputPath) : outputPath_(std::move(outputPath)) {}

MjFenZuGenerator::~MjFenZuGenerator() {
  if (file_) std::fclose(file_);
}

// Moves the table out, so a second call gets nullptr.
std::unique_ptr<MjFenZuTable> MjFenZuGenerator::takeTable() { return std::move(table_); }

MjStepTask::Result MjFenZuGenerator::step() {
  switch (phase_) {
    case Phase::kTriplets:
      stepTriplets();
      return Result::kYield;
    case Phase::kRuns:
      stepRuns();
      return Result::kYield;
    case Phase::kCombine:
      combine();
      return Result::kYield;
    case Phase::kPairs:
      addPairs();
      return Result::kYield;
    case Phase::kFilter:
      stepFilter();
      return Result::kYield;
    case Phase::kGroup:
      stepGroup();
      return Result::kYield;
    case Phase::kWrite:
      return write();
    case Phase::kEnded:
      break;
  }
  return error_.empty() ? Result::kFinished : Result::kFailed;
}

// One first triplet per step; the empty set comes first.
void MjFenZuGenerator::stepTriplets() {
  if (next_ == 0) {
    tripletSets_.push_back({});
    next_ = 1;
  }
  std::vector<int> set{next_};
  addWithExtensions(set, 9, false, tripletSets_);
  if (++next_ > 9) {
    phase_ = Phase::kRuns;
    // Back to 0 so that the first call of stepRuns() adds its empty multiset.
    next_ = 0;
  }
}

// One first run (by its middle) per step; the empty multiset comes first.
void MjFenZuGenerator::stepRuns() {
  if (next_ == 0) {
    runSets_.push_back({});
    next_ = 2;
  }
  std::vector<int> set{next_};
  // Middles end at 8, since a run around 9 would need a 10.
  addWithExtensions(set, 8, true, runSets_);
  if (++next_ > 8) phase_ = Phase::kCombine;
}

// Triplets followed by runs, at most four groups, keeping only those whose lowest group can reach
// number 1 or 2; the pairing of both empty lists is taken once.
void MjFenZuGenerator::combine() {
  for (const Numbers& triplets : tripletSets_) {
    Candidate tripletGroups;
    for (int n : triplets) tripletGroups.push_back(*MjFenZu::getSantiaoSuit(n));
    if (triplets.size() == kMaxGroups) {
      // The front is the lowest triplet. Starting at 2 is still useful because pair 1 can supply
      // the 1; from 3 upwards a single pair cannot fill both 1 and 2.
      if (triplets.front() <= 2) combinations_.push_back(tripletGroups);
      continue;
    }
    for (const Numbers& runs : runSets_) {
      if (triplets.size() + runs.size() > kMaxGroups) continue;
      // The empty combination is kept because a pair alone is a pattern too.
      const bool bothEmpty = triplets.empty() && runs.empty();
      const bool lowEnough =
          (!triplets.empty() && triplets.front() <= 2) || (!runs.empty() && runs.front() - 1 <= 2);
      if (!bothEmpty && !lowEnough) continue;
      Candidate combination = tripletGroups;
      for (int middle : runs) combination.push_back(*MjFenZu::getShunziSuit(middle));
      combinations_.push_back(std::move(combination));
    }
  }
  phase_ = Phase::kPairs;
}

// Each of the nine pairs in front of every combination, then the combinations without a pair.
void MjFenZuGenerator::addPairs() {
  for (int pair = 1; pair <= 9; ++pair) {
    for (const Candidate& combination : combinations_) {
      Candidate candidate{*MjFenZu::getDuiziSuit(pair)};
      candidate.insert(candidate.end(), combination.begin(), combination.end());
      candidates_.push_back(std::move(candidate));
    }
  }
  candidates_.insert(candidates_.end(), combinations_.begin(), combinations_.end());
  phase_ = Phase::kFilter;
  position_ = 0;
}

void MjFenZuGenerator::stepFilter() {
  // One slice per call; position_ carries over between calls and must be 0 again when the next
  // phase starts.
  const std::size_t end = std::min(position_ + kFilterSlice, candidates_.size());
  for (; position_ < end; ++position_) {
    if (isAccepted(candidates_[position_])) accepted_.push_back(candidates_[position_]);
  }
  if (position_ == candidates_.size()) {
    phase_ = Phase::kGroup;
    position_ = 0;
  }
}

void MjFenZuGenerator::stepGroup() {
  const std::size_t end = std::min(position_ + kGroupSlice, accepted_.size());
  for (; position_ < end; ++position_) {
    const Candidate& candidate = accepted_[position_];
    // lines_.size() is read before the push below, so a new key maps to the line about to be
    // added. Triplets 1, 2, 3 and three runs around 2 use the same tiles and so share a line.
    auto [found, isNew] = lineOfKey_.try_emplace(MjFenZu::getKey(candidate), lines_.size());
    if (isNew) {
      lines_.push_back({candidate});
    } else {
      lines_[found->second].push_back(candidate);
    }
  }
  if (position_ == accepted_.size()) phase_ = Phase::kWrite;
}

MjStepTask::Result MjFenZuGenerator::write() {
  // Set before anything can fail, so a further step() does no work and only repeats the outcome
  // held in error_.
  phase_ = Phase::kEnded;
  file_ = std::fopen(outputPath_.c_str(), "a");
  if (!file_) {
    error_ = "cannot open " + outputPath_;
    return Result::kFailed;
  }
  std::setvbuf(file_, nullptr, _IOLBF, BUFSIZ);
  table_ = std::make_unique<MjFenZuTable>();
  for (const std::vector<Candidate>& line : lines_) {
    std::string text;
    for (const Candidate& candidate : line) {
      if (!text.empty()) text += ';';
      text += MjFenZu::suitArrToString(candidate);
    }
    const std::string refused = table_->addLine(text);
    // A refusal does not end the loop: the remaining lines are still written, and the table is
    // dropped afterwards.
    if (!refused.empty()) error_ = refused;
    text += '\n';
    std::fputs(text.c_str(), file_);
    text_ += text;
  }
  // Asked only when no line was refused, so that the reason for a refusal is not overwritten.
  if (error_.empty()) error_ = table_->checkComplete();
  if (!error_.empty()) table_.reset();
  return error_.empty() ? Result::kFinished : Result::kFailed;
}

}  // namespace mj
