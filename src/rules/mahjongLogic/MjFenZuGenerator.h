#pragma once
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/mahjongLogic/MjStepTask.h"

namespace mj {

class MjFenZuTable;

// Builds the decomposition table from first principles and writes it out as the table text: every
// set of triplets and every multiset of runs, combined to at most four groups, each with and
// without a pair in front, filtered to the patterns that start at 1 and skip no number, grouped by
// pattern. Each line is appended to the output file as soon as it is made.
class MjFenZuGenerator : public MjStepTask {
 public:
  explicit MjFenZuGenerator(std::string outputPath);
  ~MjFenZuGenerator() override;
  MjFenZuGenerator(const MjFenZuGenerator&) = delete;
  MjFenZuGenerator& operator=(const MjFenZuGenerator&) = delete;

  Result step() override;

  // The text written so far (the whole table once finished).
  const std::string& getText() const { return text_; }
  // The built table, once finished; the generator gives it up.
  std::unique_ptr<MjFenZuTable> takeTable();
  const std::string& getError() const { return error_; }

 private:
  using Numbers = std::vector<int>;
  using Candidate = std::vector<Numbers>;
  enum class Phase { kTriplets, kRuns, kCombine, kPairs, kFilter, kGroup, kWrite, kEnded };

  void stepTriplets();
  void stepRuns();
  void combine();
  void addPairs();
  void stepFilter();
  void stepGroup();
  Result write();

  std::string outputPath_;
  Phase phase_ = Phase::kTriplets;
  int next_ = 0;  // first triplet or run of the current step
  std::size_t position_ = 0;
  std::vector<Numbers> tripletSets_;
  std::vector<Numbers> runSets_;
  std::vector<Candidate> combinations_;
  std::vector<Candidate> candidates_;
  std::vector<Candidate> accepted_;
  std::map<std::string, std::size_t> lineOfKey_;
  std::vector<std::vector<Candidate>> lines_;  // one per pattern, in order of first appearance
  std::string text_;
  std::string error_;
  std::unique_ptr<MjFenZuTable> table_;
  std::FILE* file_ = nullptr;
};

}  // namespace mj
