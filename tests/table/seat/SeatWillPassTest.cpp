// What the own seat's pass turns into: the offers go, and what is then due for the seat is its
// answer. A seat that may let go of nothing but its drawn tile discards it; a seat that picks its
// own tiles keeps its turn; a claim window gets an explicit pass, or the draw of the seat next in turn.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "rules/mahjongLogic/MjGameType.h"
#include "table/seat/SeatRoundFixture.h"
#include "table/seat/SeatVariantRegistry.h"

namespace mj::test {
namespace {

namespace A = MjAction;

constexpr int kOwn = SeatRoundTest::kOwnUid, kB = 11, kC = 12, kD = 13;  // in seat order: kD sits before kOwn

struct Case {
  const char* what;
  const char* hand;
  bool ting;
  const char* drawn;  // the own drawn tile, none after another seat's discard
  const char* pung;   // an own pung, or none
  pf::Table last;
  std::vector<int> offers;    // the own claim buttons before the pass
  std::optional<int> answer;  // the kind of what the pass gives, none for nothing
  const char* answerTile;     // its tile, if any
};

pf::Table ownDraw(const char* tile) {
  return {{"uid", kOwn}, {"action", A::kDraw}, {"cards", {tileId(tile)}}, {"nextUids", {kOwn}}, {"number", 10}};
}
pf::Table discard(int uid, const char* tile, const std::vector<int>& next) {
  return {{"uid", uid}, {"action", A::kDiscard}, {"cards", {tileId(tile)}}, {"nextUids", next}, {"number", 10}};
}

TEST_F(SeatRoundTest, APassGivesWhatIsThenDueForTheOwnSeat) {
  const char* nineGates = "1w 1w 1w 2w 3w 4w 5w 6w 7w 8w 9w 9w 9w";
  const Case cases[] = {
      {"ready, its self-drawn win passed: the drawn tile goes out", nineGates, true, "5w", nullptr, ownDraw("5w"),
       {A::kDrawWin, A::kPass}, A::kDiscard, "5w"},
      {"ready with a pung, the kong of its fourth tile passed: that tile goes out", "2w 3w 4w 5w 6w 7w 8w 9w 9w 9w",
       true, "Z", "Z", ownDraw("Z"), {A::kAnGang, A::kPass}, A::kDiscard, "Z"},
      {"not ready, its concealed kong passed: the player picks the discard", "E E E 1s 4s 7s 1t 4t 7t 2s 5s 8s 2t",
       false, "E", nullptr, ownDraw("E"), {A::kAnGang, A::kPass}, std::nullopt, nullptr},
      {"a pung on the discard of the seat opposite: an explicit pass", "9s 9s 1w 4w 7w 1t 4t 7t 2s 5s 8s 2t E", false,
       nullptr, nullptr, discard(kC, "9s", {kD, kOwn}), {A::kPeng, A::kPass}, A::kPass, nullptr},
      {"a pung on the discard of the seat before: its draw", "9s 9s 1w 4w 7w 1t 4t 7t 2s 5s 8s 2t E", false, nullptr,
       nullptr, discard(kD, "9s", {kOwn}), {A::kPeng, A::kPass}, A::kDraw, nullptr},
      {"ready, a win on the next seat's discard: an explicit pass", nineGates, true, nullptr, nullptr,
       discard(kB, "5w", {kC, kOwn}), {A::kDrawWin, A::kPass}, A::kPass, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int> hand = ids(c.hand);
    if (c.drawn) hand.push_back(tileId(c.drawn));
    const std::vector<std::vector<int>> hands = {hand, ids("1t 1t 3t 4t 5t 6t 7t S S W W N N"),
                                                 ids("1s 1s 5s 6s 7s 7t 8t 9t B B F F N"),
                                                 ids("2t 2t 5t 2s 4s 8s B B 8t 9t W S 6s")};
    pf::Table table = seatTable({kOwn, kB, kC, kD}, hands, kB, c.last);
    table["room"] = {{"hall", 202}, {"room", 2021}, {"base", 1}, {"gameType", kGuoBiaoDaZhongGame}};
    pf::Table& own = table["playerCards"][0];
    own["isRobot"] = false;
    table["players"][0]["isRobot"] = false;
    own["ting"] = c.ting;
    if (c.drawn) own["draw"] = tileId(c.drawn);
    if (c.pung) {
      own["pairList"] = {{{"action", A::kPeng}, {"cards", ids(std::string(c.pung) + " " + c.pung + " " + c.pung)},
                          {"uid", kOwn}, {"fromUid", kB}}};
    }
    const auto round = SeatVariantRegistry::createSeatData(kGuoBiaoDaZhongGame, table);
    ASSERT_NE(round, nullptr);
    const auto seat = round->getPlayerCardsDataWithUid(kOwn);
    ASSERT_EQ(seat->getEnableActionArr(), c.offers);

    const SeatActionDataPtr answer = SeatWillAction::createWillPass(round.get(), kOwn);
    EXPECT_TRUE(seat->getEnableActionArr().empty()) << "the offers are gone";
    ASSERT_EQ(answer ? std::optional<int>(answer->getAction()) : std::nullopt, c.answer);
    if (!answer) {
      EXPECT_TRUE(seat->getEnableClickDiscard()) << "the turn stays with the player";
      continue;
    }
    EXPECT_EQ(answer->getUid(), kOwn);
    if (c.answerTile) {
      ASSERT_NE(answer->getFirstCard(), nullptr);
      EXPECT_EQ(answer->getFirstCard()->getId(), tileId(c.answerTile));
    }
  }
}

}  // namespace
}  // namespace mj::test
