// Whole wins scored the way the published national-standard rules score them.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/models/seat/mahjongLogic/MjAction.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"
#include "app/models/seat/mahjongLogic/ScoringFixture.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjData.h"

namespace mj {
namespace {

using namespace scoringtest;

constexpr int kWinner = 2;
constexpr int kOther = 3;

// One win: the concealed tiles before the winning tile, the melds, the winning tile and whether
// it was drawn, and every pattern id it earns (repeats included, any order) with the total.
struct WinCase {
  const char* what;
  const char* hand;
  const char* melds;
  const char* win;
  bool drawn;
  std::vector<int> patterns;
  int total;
};

std::shared_ptr<GuoBiaoMjData> scoreWin(const WinCase& c) {
  TestRound round;
  std::string hand = c.hand;
  if (c.drawn) hand += std::string(" ") + c.win;
  round.seat(kWinner, hand, c.melds).outCount = 2;
  round.anyShang = true;
  round.last(c.drawn ? MjAction::kDraw : MjAction::kDiscard, c.drawn ? kWinner : kOther, c.win);
  return MjData::createWithSeatData<GuoBiaoMjData>(&round, kWinner, c.drawn ? kWinner : kOther, tile(c.win),
                                                   c.drawn ? MjAction::kDrawWin : MjAction::kChowWin);
}

std::vector<int> sortedIds(const GuoBiaoMjData& data) {
  std::vector<int> ids = MjCalculate::getAllPointId(data.getPointDataArr());
  std::sort(ids.begin(), ids.end());
  return ids;
}

void expectWins(const std::vector<WinCase>& cases) {
  for (const WinCase& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " [" + c.hand + " | " + c.melds + " | " + c.win + "]");
    auto data = scoreWin(c);
    ASSERT_NE(data, nullptr);
    std::vector<int> expected = c.patterns;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sortedIds(*data), expected);
    EXPECT_EQ(data->getAllPoint(), c.total);
  }
}

TEST(GuoBiaoPublishedRules, DBG) {
  for (const WinCase& c : std::vector<WinCase>{
#include "/tmp/score/cases.inc"
       }) {
    auto data = scoreWin(c);
    if (!data) { std::cerr << "DBG " << c.what << " NOWIN\n"; continue; }
    std::cerr << "DBG " << c.what << " " << ::testing::PrintToString(sortedIds(*data)) << " = " << data->getAllPoint() << "\n";
  }
}

}  // namespace
}  // namespace mj
