#pragma once
#include <cstddef>

#include "rules/mahjongLogic/MjHandDataEx.h"
#include "rules/mahjongLogic/MjWinTest.h"
#include "rules/mahjongLogic/PairData.h"
#include "rules/mjGuoBiao/GuoBiaoFactList.h"
#include "rules/mjGuoBiao/GuoBiaoGroup.h"

namespace mj {

// The tiles at a win as the scorer reads them: the special shapes scored without groups, and
// otherwise every reading of the tiles as groups, in the hand analysis' order (seven pairs, the
// standard decompositions in table order, then each knitted straight beside a standard rest).
// Counted tiles are read straight from their counts and the decomposition table, kept in place.
class GuoBiaoHandReadings {
 public:
  using Reading = GuoBiaoFactList<GuoBiaoGroup>;
  // No hand of fourteen tiles has more readings.
  static constexpr std::size_t kCapacity = 16;

  // The tiles at the win by their counts (ids 1-34); winId marks the groups holding it.
  static GuoBiaoHandReadings fromCounts(const MjWinTest::Counts& counts, int winId);
  // The readings of the family's hand analysis, for tiles that cannot be counted.
  static GuoBiaoHandReadings fromAnalysis(MjHandDataExPtr hand, int winId);

  bool isThirteenOrphans() const { return thirteenOrphans_; }
  bool isLesserHonorsAndKnitted() const { return honorsAndKnitted_ == 1; }
  bool isGreaterHonorsAndKnitted() const { return honorsAndKnitted_ == 2; }
  // A special shape is scored once without groups; its readings are not looked for.
  bool isSpecial() const { return thirteenOrphans_ || honorsAndKnitted_ != 0; }
  // Whether the tiles can be scored: a special shape or at least one reading.
  bool isScorable() const { return isSpecial() || !readings_.empty(); }

  const GuoBiaoFactList<Reading, kCapacity>& readings() const { return readings_; }
  // The reading as the record keeps it: the shared groups of the analysis.
  PairDataArr pairsOf(std::size_t reading) const;

 private:
  void readSpecialShapes(const MjWinTest::Counts& counts, int size);
  void addSevenPairs(const MjWinTest::Counts& counts, int size, int winId);
  // Adds every standard decomposition of the counts after the groups already in the prefix.
  void addDecompositions(const MjWinTest::Counts& counts, const Reading& prefix, int winId);
  void addKnittedStraights(const MjWinTest::Counts& counts, int size, int winId);

  GuoBiaoFactList<Reading, kCapacity> readings_;
  bool thirteenOrphans_ = false;
  int honorsAndKnitted_ = 0;  // 1 lesser, 2 greater
  int knittedArrangement_ = -1;
  MjHandDataExPtr analysis_;
};

}  // namespace mj
