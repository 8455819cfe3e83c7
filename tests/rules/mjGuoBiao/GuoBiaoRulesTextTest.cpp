// The national-standard rules pages say what the rules engine does.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/ScoringFixture.h"
#include "rules/mjGuoBiao/GuoBiaoMjData.h"
#include "rules/mjGuoBiao/GuoBiaoMjHandData.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

using namespace scoringtest;

constexpr int kWinner = 2;
constexpr int kDiscarder = 3;

std::string rulesText(const std::string& file) {
  std::ifstream in(MJ_SOURCE_DIR + "/res/txt/" + file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The least points a page says a win needs ("N番起胡"), none when it names no least.
std::optional<int> statedLeast(const std::string& text) {
  static const std::regex least("([0-9]+)番起胡");
  std::smatch found;
  if (!std::regex_search(text, found, least)) return std::nullopt;
  return std::stoi(found[1]);
}

// A page and a cheap win of its variant: the concealed tiles before the winning tile, the melds and
// the tile won on another seat's discard.
struct Case {
  const char* file;
  const char* hand;
  const char* melds;
  const char* win;
};

TEST(GuoBiaoRulesText, NoPageAsksMorePointsThanTheCheapestWinTheEngineAccepts) {
  const Case cases[] = {
      {"ClassicFour.txt", "4t N N N", "p1w c4t p7t", "4t"},
      {"ClassicTwo.txt", "3w 4w Z Z", "p2w p8w pE", "5w"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string text = rulesText(c.file);
    ASSERT_FALSE(text.empty());
    const auto waits = MjHandDataEx::create<GuoBiaoMjHandData>(tiles(c.hand))->getEnableWinArr();
    ASSERT_TRUE(std::any_of(waits.begin(), waits.end(), [&](const CardDataPtr& t) { return t->getId() == tileId(c.win); }))
        << "the engine offers the win";
    TestRound round;
    round.seat(kWinner, c.hand, c.melds).outCount = 2;
    round.last(MjAction::kDiscard, kDiscarder, c.win);
    auto win = MjData::createWithSeatData<GuoBiaoMjData>(&round, kWinner, kDiscarder, tile(c.win), MjAction::kChowWin);
    ASSERT_NE(win, nullptr);
    ASSERT_LT(win->getAllPoint(), 8) << "a win below the usual least";
    const auto least = statedLeast(text);
    if (least) {
      EXPECT_LE(*least, win->getAllPoint()) << "the page asks " << *least << "番";
    }
  }
}

}  // namespace
}  // namespace mj
