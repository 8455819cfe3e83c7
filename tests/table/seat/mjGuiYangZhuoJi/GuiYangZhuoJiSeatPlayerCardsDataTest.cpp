/*
 * Checks when a Guiyang seat may win on a tile, whether it counts as ready, and which kongs, ting
 * and chows it is offered. seatIn builds a seat from a Situation and a hand, offered makes a 5t
 * with a discard status, and the table of cases runs getCanWin over their combinations. The
 * readiness values are read after chaJiaoZui, which sets them.
 */
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatPlayerCardsData.h"

#include <gtest/gtest.h>

#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjDiscardStatus.h"
#include "rules/mahjongLogic/MjPairType.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangRoundFixture.h"

namespace mj::test {
namespace {

namespace Act = MjAction;
namespace St = MjDiscardStatus;

// A plain two-suit hand of runs waiting on the 5 of dots alone, and a hand of pungs waiting on it.
const std::vector<int> kPlainWait = ids("1w 2w 3w 4s 5s 6s 7t 8t 9t 4w 5w 6w 5t");
// 5t gives four pungs and a pair. 6t would complete the hand too, as 5t 6t 7t with a 7t pair, so
// only 5t shows the hand of pungs.
const std::vector<int> kPungWait = ids("1w 1w 1w 4s 4s 4s 7t 7t 7t 5w 5w 5w 5t");

// Filled by position in the cases, so the field order matters: {true, false, true} is a declared
// ting. The defaults are a seat that has discarded and has nothing else.
struct Situation {
  bool discarded = true;
  bool kong = false;
  bool ting = false;
  bool passHu = false;
};

std::shared_ptr<GuiYangZhuoJiSeatPlayerCardsData> seatIn(const Situation& s, const std::vector<int>& hand) {
  pf::Table table = {{"uid", 7}, {"handList", hand}, {"ting", s.ting}, {"isPassHu", s.passHu}};
  if (s.discarded) table["outList"] = pf::Table::array({{{"card", tileId("9w")}, {"status", 0}}});
  // A kong that does not score still counts as made.
  if (s.kong) table["passCardArr"] = pf::Table::array({{{"action", 9}, {"cards", ids("9s 9s 9s 9s")}}});
  auto cards = GuiYangZhuoJiSeatPlayerCardsData::create(table);
  EXPECT_NE(cards, nullptr);
  return cards;
}

CardDataPtr offered(int status) {
  auto tile = CardData::create(tileId("5t"));
  tile->setDiscardStatus(status);
  return tile;
}

TEST(GuiYangZhuoJiSeatPlayerCardsData, WinsOnAnotherSeatsTileOnlyAsTheKongRulesAllow) {
  struct Case {
    const char* what;
    Situation situation;
    bool pungs;
    int kind;
    int status;
    bool expected;
  };
  // The rule the rows spell out: a plain hand that has discarded, without kong or ting, wins only
  // on a tile marked kGang or kTing. A big hand, a kong, a ting or no discard yet opens plain
  // discards too. A passed win closes plain discards again, even for a big hand, but not the
  // marked ones.
  const std::vector<Case> cases = {
      {"plain hand, no kong, plain discard", {}, false, Act::kDiscard, St::kNormal, false},
      {"plain hand, no kong, discard after a kong", {}, false, Act::kDiscard, St::kGang, true},
      {"plain hand, no kong, the ting discard", {}, false, Act::kTing, St::kTing, true},
      {"plain hand, no kong, a ting discard judged as a discard", {}, false, Act::kDiscard, St::kTing, true},
      {"plain hand, no kind given", {}, false, Act::kUnkown, St::kGang, false},
      {"big hand, no kong, plain discard", {}, true, Act::kDiscard, St::kNormal, true},
      {"plain hand after a kong, plain discard", {true, true}, false, Act::kDiscard, St::kNormal, true},
      {"plain hand, not discarded yet", {false}, false, Act::kDiscard, St::kNormal, true},
      {"plain hand, declared ting", {true, false, true}, false, Act::kDiscard, St::kNormal, true},
      {"passed a win, with a kong", {true, true, false, true}, false, Act::kDiscard, St::kNormal, false},
      {"passed a win, big hand", {true, false, false, true}, true, Act::kDiscard, St::kNormal, false},
      {"passed a win, no kong, discard after a kong", {true, false, false, true}, false, Act::kDiscard, St::kGang,
       true},
      {"passed a win, no kong, the ting discard", {true, false, false, true}, false, Act::kTing, St::kTing, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto cards = seatIn(c.situation, c.pungs ? kPungWait : kPlainWait);
    EXPECT_EQ(cards->getCanWin(offered(c.status), c.kind), c.expected);
  }
  // Robbing needs only the wait, and drawing the tile always wins.
  for (const Situation& s : {Situation{}, Situation{true, false, false, true}}) {
    // Neither seat has a kong, and the second has also passed a win, so both would be refused this
    // tile as a plain discard.
    auto cards = seatIn(s, kPlainWait);
    EXPECT_TRUE(cards->getCanQiangGangWin(offered(St::kNormal)));
    EXPECT_TRUE(cards->isEnableWin(9, offered(St::kNormal), Act::kMingGang));
    EXPECT_FALSE(cards->getCanWin(CardData::create(tileId("6t")), Act::kDiscard));
    std::vector<int> drawn = kPlainWait;
    drawn.push_back(tileId("5t"));
    auto drawer = seatIn(s, drawn);
    drawer->setDrawCardData(CardData::create(tileId("5t")));
    // The drawn 5t is already the 14th tile of the hand, so null is passed as the offered tile.
    EXPECT_TRUE(drawer->getCanWin(nullptr, Act::kDraw));
  }
  // The tutorial tip: waited on but only a plain win.
  EXPECT_TRUE(seatIn({}, kPlainWait)->getCanWinAllChow(offered(St::kNormal)));
  // The tip holds only where getCanWin refuses a completing tile: pungs may win outright, and so
  // may a plain hand before its first discard.
  EXPECT_FALSE(seatIn({}, kPungWait)->getCanWinAllChow(offered(St::kNormal)));
  EXPECT_FALSE(seatIn({false}, kPlainWait)->getCanWinAllChow(offered(St::kNormal)));
}

TEST(GuiYangZhuoJiSeatPlayerCardsData, ReadyCheckNotesTheBestWaitingValueAndStopsChickensOfSeatsNotReady) {
  auto ready = seatIn({}, ids("1w 1w 1w 4s 4s 4s 7t 7t 7t 5w 5w 5t 5t"));
  EXPECT_TRUE(ready->chaJiaoZui(true));
  EXPECT_TRUE(ready->getIsJiaoZui());
  EXPECT_EQ(ready->getCanTingMaxPoint(), 8);  // either wait makes four pungs
  EXPECT_TRUE(ready->getIsCalculateJi());

  auto notReady = seatIn({}, ids("1w 3w 5w 4s 6s 8s 1t 3t 7t 7w 9w 5t 9t"));
  // Set to 5 beforehand to show that a failed check resets the value to 0 rather than leaving it.
  notReady->setCanTingMaxPoint(5);
  EXPECT_FALSE(notReady->chaJiaoZui(true));
  EXPECT_FALSE(notReady->getIsCalculateJi());
  EXPECT_EQ(notReady->getCanTingMaxPoint(), 0);
}

TEST(GuiYangZhuoJiSeatPlayerCardsData, KongOptionsCarryTheirMarksAndTingOnlyWithTheFirstDiscard) {
  auto cards = GuiYangZhuoJiSeatPlayerCardsData::create(
      {{"uid", 7},
       {"handList", ids("2w 2w 2w 2w 3w 3w 3w 3w 1t 2t 3t 4t 5t 6t")},
       {"draw", tileId("6t")},
       {"passGangArr", pf::Table::array({{{"action", 10}, {"cards", ids("3w 3w 3w 3w")}}})}});
  ASSERT_NE(cards, nullptr);
  auto gangs = cards->getAnGangArr();
  ASSERT_TRUE(gangs);
  ASSERT_EQ(gangs->size(), 2u);
  EXPECT_EQ((*gangs)[0]->getGyzjFlag(), "#table_icon_mdou.png");
  EXPECT_EQ((*gangs)[1]->getGyzjFlag(), "#table_icon_zheng.png");
  // Dropping a 2w leaves 2w 2w 2w 3w 3w 3w 3w and two runs, which waits on 1w for instance: 1w 2w
  // 3w, 2w 2w, 3w 3w 3w.
  EXPECT_TRUE(cards->getEnableRequestTing());
  EXPECT_FALSE(cards->getEnableRequestChow());
  EXPECT_FALSE(cards->getChowArr(CardData::create(tileId("7t"))));
  // A table form keeps the kong lists and the chicken fields.
  auto again = GuiYangZhuoJiSeatPlayerCardsData::create(cards->toTable());
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->isExistInPassGangArr(tileId("3w")));
  EXPECT_FALSE(cards->toTable().contains("double"));
  // The cards of a kong must be a list; a string there makes create fail as a whole.
  EXPECT_EQ(GuiYangZhuoJiSeatPlayerCardsData::create(
                {{"uid", 7}, {"passCardArr", pf::Table::array({{{"action", 9}, {"cards", "x"}}})}}),
            nullptr);
}

}  // namespace
}  // namespace mj::test
