/*
 * Checks the player record of a seat: robot flag, win streaks, gold, table form, VIP colour and
 * refused input. Most of it concerns gold, which follows a running settlement during a round and
 * is then fixed by the final one; whether the round is settled locally decides if running amounts
 * move it. Single play and VIP colours depend on reader functions installed for the whole class,
 * so the tests that install one clear it again at their end.
 */
#include <gtest/gtest.h>

#include <map>

#include "table/seat/RealTimeSettleSource.h"
#include "table/seat/SeatPlayerData.h"

namespace mj {
namespace {

using pf::Table;

// Reads a table that is expected to be valid. The check is not fatal and a refused table still
// comes back as null, so callers that dereference the result must pass well-formed input.
SeatPlayerDataPtr player(const Table& table) {
  const auto checked = SeatPlayerData::read(table);
  auto record = checked.valueOr(nullptr);
  EXPECT_NE(record, nullptr) << checked.error();
  return record;
}

// A running settlement that moves fixed amounts per uid.
class Settlement : public RealTimeSettleSource {
 public:
  Settlement(int uid, long long delta) : deltas_{{uid, delta}} {}
  // A uid without an entry gives no value, which is different from a change of 0.
  std::optional<long long> getDeltaGoldWithUid(int uid) const override {
    auto it = deltas_.find(uid);
    // The explicit optional is needed because nullopt and a plain number have no common type for
    // the conditional.
    return it == deltas_.end() ? std::nullopt : std::optional<long long>(it->second);
  }

 private:
  std::map<int, long long> deltas_;
};

// The same boundaries as for a seat with cards, plus the empty table: with no uid and no flag the
// player is not a robot.
TEST(SeatPlayerData, RobotFlagFromTheUid) {
  struct Case {
    Table table;
    bool robot;
  };
  const Case cases[] = {
      {{{"uid", 999999}}, true},
      {{{"uid", 1000000}}, false},
      {{{"uid", 1000000}, {"isRobot", true}}, true},
      {{{"uid", -1000}}, false},
      {{{"uid", -1000}, {"isRobot", true}}, true},
      {{{"uid", -1001}}, true},
      {Table::object(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table.dump());
    EXPECT_EQ(player(c.table)->getRobot(), c.robot);
  }
}

// curWins is the running streak and wins the best one so far. From 0 with a best of 2, three wins
// give 1, 2 and 3, and only the third raises the best. A tie or a loss sets the streak to 0 and
// leaves the best alone.
TEST(SeatPlayerData, WinStreaks) {
  struct Case {
    const char* what;
    int curWins, wins;
    std::vector<void (SeatPlayerData::*)()> results;
    int expectCur, expectWins;
  };
  const auto win = &SeatPlayerData::didWin;
  const Case cases[] = {
      {"three wins from 0 with a best of 2", 0, 2, {win, win, win}, 3, 3},
      {"then a tie", 0, 2, {win, win, win, &SeatPlayerData::didTie}, 0, 3},
      {"a loss keeps the best", 4, 6, {&SeatPlayerData::didLose}, 0, 6},
      {"a win below the best", 1, 5, {win}, 2, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto record = player(Table{{"uid", 5000000}, {"curWins", c.curWins}, {"wins", c.wins}});
    // The results are pointers to member functions, applied in order to the same record so that
    // the streak builds up.
    for (auto result : c.results) (record.get()->*result)();
    EXPECT_EQ(record->getCurWins(), c.expectCur);
    EXPECT_EQ(record->getWins(), c.expectWins);
  }
  EXPECT_EQ(player(Table{{"straight", 4}})->getCurWins(), 4) << "the older streak key";
}

// With local settlement the gold goes 500, 300, 350, and the running total ends at -150. The
// confirmed gold remains 500, the amount before the running changes. A settlement that does not
// mention this uid, or a null one, changes nothing.
TEST(SeatPlayerData, GoldTrackedUntilTheFinalSettlement) {
  auto record = player(Table{{"uid", 5000000}, {"gold", 500}});
  record->setIsLocalSettle(true);
  const Settlement loss(5000000, -200), gain(5000000, 50), other(7, 900);
  record->realTimeSettle(&loss);
  record->realTimeSettle(&gain);
  record->realTimeSettle(&other);
  record->realTimeSettle(nullptr);
  EXPECT_EQ(record->getGold(), 350);
  EXPECT_EQ(record->getSettleGold(), -150);
  EXPECT_EQ(record->getConfirmGold(), 500);

  // The final amount replaces the running figure and clears the total. After it, running
  // settlements and confirmLose must have no effect, or the same loss would be taken twice.
  record->didSettle(1200);
  EXPECT_EQ(record->getGold(), 1200);
  EXPECT_EQ(record->getSettleGold(), 0);
  record->realTimeSettle(&loss);
  EXPECT_FALSE(record->confirmLose(false, 300)) << "nothing once settled";
  EXPECT_EQ(record->getGold(), 1200);
  record->updateProfileGold(800);
  EXPECT_EQ(record->getGold(), 800) << "the profile's gold as given after the settlement";

  // The confirmed gold of a player who starts with nothing stays at 0 when a loss is added.
  auto broke = player(Table{{"uid", 5000000}, {"gold", 0}});
  broke->setIsLocalSettle(true);
  broke->addSettleGold(-100);
  EXPECT_EQ(broke->getConfirmGold(), 0);

  auto server = player(Table{{"uid", 5000000}, {"gold", 500}});
  server->realTimeSettle(&loss);
  EXPECT_EQ(server->getGold(), 500) << "a round settled by the server moves no gold here";
  // This call records the change of -200 as the running total without touching the gold, which is
  // left to the server.
  server->initRealTimeSettle(&loss);
  EXPECT_EQ(server->getSettleGold(), -200);
  EXPECT_EQ(server->getGold(), 500);
}

// Topping up in a locally settled round adds the running total to the given gold and stops at 0:
// 300 - 400 gives 0, and 300 + 100 gives 400. Giving up, or a round settled by the server, takes
// the given 300 as it is. Without a given amount the call still succeeds and the gold stays at
// 1000.
TEST(SeatPlayerData, GoldAfterGivingUpOrToppingUp) {
  struct Case {
    const char* what;
    bool localSettle;
    long long settleGold;
    bool lose;
    std::optional<long long> gold;
    long long expect;
  };
  const Case cases[] = {
      {"top up, loss deeper than the gold", true, -400, false, 300, 0},
      {"give up", true, -400, true, 300, 300},
      {"top up with a gain", true, 100, false, 300, 400},
      {"server-settled round", false, -400, false, 300, 300},
      {"no gold given", true, -400, false, std::nullopt, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto record = player(Table{{"uid", 5000000}, {"gold", 1000}});
    record->setIsLocalSettle(c.localSettle);
    record->setSettleGold(c.settleGold);
    EXPECT_TRUE(record->confirmLose(c.lose, c.gold));
    EXPECT_EQ(record->getGold(), c.expect);
  }

  auto profile = player(Table{{"uid", 5000000}, {"gold", 1000}});
  profile->setIsLocalSettle(true);
  profile->setSettleGold(-100);
  // Before the final settlement the profile's gold does not yet contain the running loss, so 800 -
  // 100 gives 700.
  profile->updateProfileGold(800);
  EXPECT_EQ(profile->getGold(), 700);
}

TEST(SeatPlayerData, SinglePlayTakesTheStoredBalance) {
  // Stands in for the stored single-play tables: only -1001 has one, which lets the test cover
  // both a found and a missing balance.
  SeatPlayerData::setSingleGamePlayerTableReader([](int uid) -> std::optional<Table> {
    if (uid == -1001) return Table{{"gold", 4321}};
    return std::nullopt;
  });
  auto robot = player(Table{{"uid", -1001}, {"gold", 10}});
  robot->didSettle(50);
  // This returns true even after didSettle, unlike the settled round above, because the balance
  // comes from the stored table and neither 50 nor 999 is used.
  EXPECT_TRUE(robot->confirmLose(true, 999));
  EXPECT_EQ(robot->getGold(), 4321) << "single play ignores the given gold, settled or not";
  auto self = player(Table{{"uid", -1000}, {"gold", 10}});
  self->updateProfileGold(999);
  EXPECT_EQ(self->getGold(), 10) << "no stored table: unchanged";
  // The reader is static and would otherwise still answer in later tests.
  SeatPlayerData::setSingleGamePlayerTableReader(nullptr);
}

TEST(SeatPlayerData, TableFormAndDirectionNames) {
  const Table entry{{"uid", 1234567}, {"nickname", "阿明"}, {"icon", "a.png"}, {"sex", 1},
                    {"gold", 8800},   {"curWins", 2},      {"wins", 5},       {"vipLevel", 3},
                    {"ready", true},  {"host", false},     {"isRobot", false}, {"direction", 2},
                    {"position", 3},  {"online", true},    {"arenaLv", 4}};
  auto record = player(entry);
  Table expect = entry;
  // These two keys are read into the record, as the getters below show, but are not written back.
  expect.erase("online");
  expect.erase("arenaLv");
  // The record's defaults fill the keys the entry lacks; empty texts stay out.
  expect.update(Table{{"title", 0}, {"lv", 1}, {"exp", 0}, {"win", 0}, {"lose", 0}, {"tie", 0}, {"vip", 0},
                      {"vipPoint", 0}, {"newtitle", 0}});
  EXPECT_EQ(record->toTable(), expect);
  // A second trip must add nothing more, now that the defaults are already in the table.
  EXPECT_EQ(player(record->toTable())->toTable(), expect);
  EXPECT_TRUE(record->getOnline());
  EXPECT_EQ(record->getArenaLv(), 4);

  // Direction 4 lies outside the four seats and gives an empty name.
  const char* names[] = {"您", "下家", "对家", "上家", ""};
  for (int direction = 0; direction < 5; ++direction) {
    record->setDirection(direction);
    EXPECT_EQ(record->getFromName(), names[direction]);
  }
  // host and nohost are actions, not queries: they change the flag and return true, and getHost
  // reads the result. The entry started with host false.
  EXPECT_TRUE(record->ready() && record->host());
  EXPECT_TRUE(record->getHost());
  EXPECT_TRUE(record->nohost());
  EXPECT_FALSE(record->getHost());
}

// A style found for the level overrides the colour in the entry, so level 3 turns #000000 into
// #ffcc00. Level 5 has no style and keeps the given colour, and level 0 with no colour given ends
// up with an empty text.
TEST(SeatPlayerData, VipColourFromTheCatalogue) {
  UserData::setVipStyleReader([](int level) -> std::optional<UserData::VipStyle> {
    if (level == 3) return UserData::VipStyle{"vip_3.png", "#ffcc00"};
    return std::nullopt;
  });
  struct Case {
    int level;
    Table given;
    std::string expect;
  };
  for (const Case& c : {Case{3, "#000000", "#ffcc00"}, Case{5, "#000000", "#000000"}, Case{0, Table(), ""}}) {
    SCOPED_TRACE(c.level);
    Table entry{{"uid", 5000000}, {"vipLevel", c.level}};
    // A null given value means that the entry carries no colour key at all.
    if (!c.given.is_null()) entry["vipNicknameColor"] = c.given;
    EXPECT_EQ(player(entry)->getVipNicknameColor(), c.expect);
  }
  UserData::setVipStyleReader(nullptr);
}

// Values of the wrong type are refused, not converted: the text "12" is no number, true is no
// amount of gold and 1 is no boolean. A list in place of an object is refused as a whole.
TEST(SeatPlayerData, MalformedEntriesAreRefused) {
  struct Case {
    Table table;
    const char* error;
  };
  const Case cases[] = {
      {{{"uid", "12"}}, "SeatPlayerData: uid is not a whole number"},
      {{{"gold", true}}, "SeatPlayerData: gold is not a whole number"},
      {{{"ready", 1}}, "SeatPlayerData: ready is not a boolean"},
      {Table::array({1, 2}), "SeatPlayerData: the table is not an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table.dump());
    const auto checked = SeatPlayerData::read(c.table);
    EXPECT_EQ(checked.valueOr(nullptr), nullptr);
    EXPECT_EQ(checked.error(), c.error);
  }
}

}  // namespace
}  // namespace mj
