#pragma once
// Checks of scoring patterns over records built from short texts (see ScoringRound.h).
#include <gtest/gtest.h>

#include "rules/mahjongLogic/ScoringRound.h"
#include "rules/mjGuoBiao/GuoBiaoMjCalculate.h"
#include "rules/mahjongLogic/PointDataBase.h"

namespace mj::scoringtest {

// Whether the pattern of that id holds for the record.
inline bool matches(int id, const MjData& data) {
  auto pattern = GuoBiaoMjCalculate().getPointDataWithId(id);
  if (!pattern) ADD_FAILURE() << "no pattern class for id " << id;
  return pattern && pattern->isMatch(data);
}

// The ids the national-standard calculator scores for the record, in order.
inline std::vector<int> scoredIds(const MjData& data) {
  auto points = GuoBiaoMjCalculate().calulate(&data);
  return points ? MjCalculate::getAllPointId(&*points) : std::vector<int>{};
}

// One row of a pattern table: the groups of one decomposition (melds included), the winning
// tile, and whether the pattern holds.
struct PatternCase {
  const char* what;
  int id;
  const char* groups;
  const char* win;
  bool expect;
};

inline void expectPatternCases(const std::vector<PatternCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " [" + c.groups + "]");
    EXPECT_EQ(matches(c.id, *record(c.groups, c.win)), c.expect) << "pattern " << c.id;
  }
}

}  // namespace mj::scoringtest
