// The luck line: K and the terms that move it, over the real local data and per-day stores in a
// temporary folder, on the virtual clock, with bounds of the test's own.
#include <gtest/gtest.h>

#include <memory>

#include "services/ManagerRegistry.h"
#include "services/models/pay/PayManager.h"
#include "services/models/room/RoomData.h"
#include "table/ai/AiFixture.h"
#include "table/ai/AiKParamsManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/ServicesFixture.h"
#include "services/utils/TodayManager.h"
#include "services/utils/UserDefaultManager.h"

namespace mj {
namespace {

using Luck = AiKParamsManager;
constexpr std::int64_t kDay = VKTime::kSecondsPerDay;
// This hall has an entry in the hallMap of testBounds; 999 has none, so its a, b and c count as 1.
constexpr int kHall = 102;
constexpr int kHallWithoutTriple = 999;

pf::Table triple(double min, double max) {
  pf::Table t = pf::Table::object();
  for (const char* m : {"a", "b", "c"}) t[m] = {{"default", 1}, {"min", min}, {"max", max}};
  return t;
}

// Expected values below are worked out from these numbers. For example, a single change of K is
// cut to the range -5 to 2, while K itself is held between -10 and 10 unless a payment sets other
// bounds for the day.
pf::Table testBounds() {
  return {{"defaultK", 0},
          {"minK", -10},
          {"maxK", 10},
          {"minDeltaK", -5},
          {"maxDeltaK", 2},
          {"defaultY", -0.5},
          {"minY", -1},
          {"maxY", 0},
          {"defaultZ", 0.5},
          {"minZ", 0},
          {"maxZ", 1},
          {"defaultX", 1},
          {"minX", 0},
          {"maxX", 3},
          {"defaultX2", 0.01},
          {"minX2", 0},
          {"maxX2", 0.1},
          {"maxOldGold", 100000},
          {"bokenMax", -6},
          {"downRoomMax", -3},
          {"upRoomMin", 3},
          {"chargeMinRmb", 6},
          {"chargeMaxRmb", 100},
          {"chargeMinTimes", 1},
          {"chargeMaxTimes", 3},
          {"chargeMinK", -9},
          {"chargeMaxK", 1},
          {"qkMin", 0},
          {"qkMax", 5},
          {"noChargeQ", 1},
          {"longNoChargeQ", 0.5},
          {"qkDealIdWeight", {{"21", 10}, {"0", 90}}},
          {"hallMap", {{"102", triple(0.5, 2)}, {"202", triple(0.5, 2)}}},
          {"didChargeHallDelta", {{"102", {{"a", -0.1}, {"b", 0}, {"c", 0}}}}},
          {"notChargeHallDelta", {{"102", {{"a", 0.1}, {"b", 0}, {"c", 0}}}}}};
}

// Builds the deal id table that the tests compare with the manager's answer. The expected tables
// list their zero weights too, because a missing id would make the tables unequal.
pf::Table weights(std::initializer_list<std::pair<const char*, int>> entries) {
  pf::Table map = pf::Table::object();
  for (const auto& [id, weight] : entries) map[id] = weight;
  return map;
}

// Tests with several cases call TearDown and SetUp themselves inside the loop, so each case starts
// with fresh stores and a new manager instance. The last SetUp is then matched by the framework's
// own TearDown.
class LuckLineTest : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    startDevice();
  }
  void TearDown() override {
    AiKParamsManager::reset();
    // The binding holds a plain pointer to params_, so it is taken away before params_ is
    // destroyed.
    bindOnlineParamManager(nullptr);
    params_.reset();
    ServicesFixture::TearDown();
  }

  void startDevice() {
    // The two stores are fetched before the luck line is reset and configured. The instance itself
    // is made by the first luck() call, which leaves a test room to prepare the player's data.
    gMgr().getUserDefaultManager();
    gMgr().getTodayManager();
    AiKParamsManager::reset();
    ASSERT_TRUE(AiKParamsManager::resetConfig(testBounds()));
  }

  // Quits once the stores have been saved and starts again on the same folder.
  void restart() {
    advance(0.2);
    AiKParamsManager::reset();
    resetManagerRegistry();
    // Clears the values held in memory, so what a test reads after the restart has to come from
    // the saved files.
    resetVKData();
    startDevice();
  }

  // The player registered `day` - 1 days before today (set before the first instance is made).
  static void registeredOnDay(int day) { VKData()[kAkRegisterTime] = VKTime::GetCurrentTime() - (day - 1) * kDay; }

  // The online parameter "aiMode1" as a developer test value.
  void aiMode(const char* mode) {
    params_ = std::make_unique<OnlineParamManager>();
    // The group is chosen once per run, so a test calls aiMode before its first use of luck().
    bindOnlineParamManager(params_.get());
    setValue(kOpenTestConfig, true);
    setValue(kTestConfig, {{"aiMode1", mode}});
  }

  // The first call makes the instance and runs the day's initialisation. That is why some tests
  // call luck() alone, and why the registration day and earlier payments are set before it.
  static Luck& luck() { return Luck::getInstance(); }
  // Reads the value as stored. getK can differ from it: in group two on the first day it gives -7
  // while -8 is stored.
  static double storedK() { return *luck().getVKDataNumberValue(Luck::kAkKline); }
  // With max left at 0 there is no upper limit: a player ending on 10500 gold still gets K from
  // the formula.
  static RoomData room(int hallId = kHall, long long min = 0, long long max = 0) {
    return RoomData::fromTable({{"hallId", hallId}, {"base", 100}, {"min", min}, {"max", max}});
  }
  // The result passed on is the sign of the gold change: 1 for a gain, -1 for a loss, 0 for a
  // draw.
  static void settle(double oldGold, double deltaGold, const RoomData& where = room()) {
    luck().didSettle(deltaGold > 0 ? 1 : deltaGold < 0 ? -1 : 0, oldGold, deltaGold, where);
  }
  void nextDay() {
    // The clock has to move first, because initGame works out the new day from it. The same
    // instance goes on, unlike in restart.
    setDeviceTime(VKTime::GetCurrentTime() + kDay);
    luck().initGame();
  }

  std::unique_ptr<OnlineParamManager> params_;
};

// Group 1, first day: the day starts at -8, the third game sets 0 whatever the results, the fourth
// moves K by the formula.
TEST_F(LuckLineTest, GroupOneFirstDayStartsLowAndTheThirdGameResetsK) {
  // Each pair gives the changes of the first two games, and the third game repeats the first.
  // Together they cover gains, losses and a draw.
  const std::vector<std::vector<double>> resultSets = {{500, 800}, {-500, -800}, {0, 300}};
  for (const auto& results : resultSets) {
    SCOPED_TRACE(results[0]);
    TearDown();
    SetUp();
    registeredOnDay(1);
    EXPECT_EQ(luck().getAB(), 1);
    EXPECT_DOUBLE_EQ(storedK(), -8);
    settle(10000, results[0]);
    settle(10000, results[1]);
    settle(10000, results[0]);
    EXPECT_DOUBLE_EQ(storedK(), 0);
    // Z 0.5 + 500 / 10000 x X 1 + 500 / base 100 x X2 0.01, each by the hall's 1.
    settle(10000, 500);
    // Starting from the 0 that the third game set, 0.5 + 0.05 + 0.05 gives 0.6.
    EXPECT_NEAR(storedK(), 0.6, 1e-9);
  }
}

// The values are read before each of the first three games: -7, -7 and -5, with deal 23 forced
// each time. After the third game the forced weights are gone.
TEST_F(LuckLineTest, GroupTwoFirstDayReadsMinusSevenAndForcesDealTwentyThree) {
  aiMode("2");
  registeredOnDay(1);
  EXPECT_EQ(luck().getAB(), 2);
  const pf::Table forced = weights({{"21", 0}, {"22", 0}, {"23", 100}, {"0", 0}});
  EXPECT_DOUBLE_EQ(luck().getK(), -7);
  EXPECT_EQ(luck().getPlayerDealIdWeight(), forced);
  EXPECT_DOUBLE_EQ(storedK(), -8) << "-7 is read, not stored";
  settle(10000, 300);
  EXPECT_DOUBLE_EQ(luck().getK(), -7);
  // The first game's change starts from K as read: -7 + 0.5 + 300 / 10000 + 300 / 100 x 0.01.
  EXPECT_NEAR(storedK(), -6.44, 1e-9);
  EXPECT_EQ(luck().getPlayerDealIdWeight(), forced);
  settle(10000, -300);
  EXPECT_DOUBLE_EQ(luck().getK(), -5);
  EXPECT_EQ(luck().getPlayerDealIdWeight(), forced);
  settle(10000, -300);
  EXPECT_EQ(luck().getPlayerDealIdWeight(), std::nullopt);
}

TEST_F(LuckLineTest, ModeZeroSplitsByTheStoredPlayerIdAndKeepsTheGroupForTheRun) {
  // The split is not by odd and even: 100001 goes to group 2, while 100007, also odd, goes to
  // group 1.
  struct Case {
    long long uid;
    int group;
  };
  for (const Case& c : {Case{100001, 2}, Case{100000, 1}, Case{100007, 1}}) {
    SCOPED_TRACE(c.uid);
    TearDown();
    SetUp();
    aiMode("0");
    VKData()[kUid] = c.uid;
    EXPECT_EQ(luck().getAB(), c.group);
    // Switches the parameter to the opposite group and then changes the player id as well. Neither
    // may move a group that has already been chosen.
    setValue(kTestConfig, {{"aiMode1", c.group == 1 ? "2" : "1"}});
    VKData()[kUid] = c.uid + 1;
    EXPECT_EQ(luck().getAB(), c.group);
  }
}

TEST_F(LuckLineTest, TheFormulaMovesKWithinTheDeltaAndTodaysBounds) {
  registeredOnDay(5);
  luck();
  luck().setWinZ(0.2);
  luck().setAdjustX(2);
  luck().setAdjustX2(0.01);
  luck().setK(1);
  // 0.2 + 500 / 10000 x 2 + 500 / 100 x 0.01 in a hall without triple (a = b = c = 1).
  settle(10000, 500, room(kHallWithoutTriple));
  // The terms are 0.2 + 0.1 + 0.05, so K goes from 1 to 1.35.
  EXPECT_NEAR(storedK(), 1.35, 1e-9);

  luck().setK(0);
  // The formula alone would give 0.2 + 20 + 10 = 30.2, far above the largest change of 2.
  settle(10000, 100000, room(kHallWithoutTriple));
  EXPECT_DOUBLE_EQ(storedK(), 2) << "a change above maxDeltaK is cut to it";

  // setK accepts a value outside the bounds, and the limit shows when it is read. The change of -1
  // therefore starts from 10, not from 50.
  luck().setK(50);
  EXPECT_DOUBLE_EQ(luck().getK(), 10);
  luck().updateKWithDelta(-1);
  EXPECT_DOUBLE_EQ(storedK(), 9) << "the next change starts from today's maximum";

  settle(10000, 500);
  settle(10000, -500);
  luck().setK(4);
  // A draw leaves K at 4 and ends the current run: the win and loss counts are 0 although both
  // kinds of game came before it today.
  settle(10000, 0);
  EXPECT_DOUBLE_EQ(storedK(), 4);
  EXPECT_EQ(luck().getTodayWins(), 0);
  EXPECT_EQ(luck().getToayNumberValue(Luck::kAkTodayRealWins), 0);
  EXPECT_EQ(luck().getToayNumberValue(Luck::kAkTodayRealLoses), 0);
}

TEST_F(LuckLineTest, GameEndsCapOrRaiseKByTheGoldLeft) {
  // The gold left, oldGold + deltaGold, decides the case. With 999 left the player is broke and K
  // may be at most -6: 5 comes down to it, while about -8.88 is already lower and stays. With 2000
  // left under a minimum of 5000 the cap is -3. With 6000 left over a maximum of 5500, K is raised
  // to 3. Exactly 5000 at a maximum of 5000 is not above it, so the formula's -7.15 stands.
  struct Case {
    const char* name;
    double startK, oldGold, deltaGold;
    long long min, max;
    double expected;
  };
  // Hall 102's triple is 1, 1, 1; Z 0.5, Y -0.5, X 1, X2 0.01 with base 100.
  const std::vector<Case> cases = {
      {"broke after a gain", 5, 499, 500, 0, 0, -6},
      {"broke after a loss", -8, 1500, -501, 0, 0, -8 - 0.5 - 501.0 / 1500 - 0.0501},
      {"below the room's minimum", 4, 3000, -1000, 5000, 0, -3},
      {"above the room's maximum", -8, 5000, 1000, 0, 5500, 3},
      {"exactly at the maximum", -8, 4000, 1000, 0, 5000, -8 + 0.5 + 0.25 + 0.1},
  };
  registeredOnDay(5);
  // The day's initialisation moves Y on day 5, so both terms are set again to the round values
  // that the expected results use.
  luck().setLoseY(-0.5);
  luck().setWinZ(0.5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    luck().setK(c.startK);
    settle(c.oldGold, c.deltaGold, room(kHall, c.min, c.max));
    EXPECT_NEAR(storedK(), c.expected, 1e-9);
  }
}

TEST_F(LuckLineTest, PaymentsLowerKAndSetThePlayerWeights) {
  // The first payment ever lowers K by 5 and later ones by 3. Y and Z fall by 0.3 on the first
  // payment ever, by 0.2 on the first of a later day, and not at all on a repeat the same day. The
  // weights of each row add up to 100.
  struct Case {
    const char* name;
    int day;
    bool paidBefore;
    bool paidToday;
    double deltaK;
    double deltaTerms;
    pf::Table weights;
  };
  const std::vector<Case> cases = {
      {"day 1, first", 1, false, false, -5, -0.3, weights({{"21", 12}, {"22", 42}, {"23", 6}, {"0", 40}})},
      {"day 1, again", 1, true, true, -3, 0, weights({{"21", 1}, {"22", 7}, {"23", 2}, {"0", 90}})},
      {"day 4, first", 4, false, false, -5, -0.3, weights({{"21", 10}, {"22", 35}, {"23", 5}, {"0", 50}})},
      {"day 4, first today", 4, true, false, -3, -0.2, weights({{"21", 2}, {"22", 14}, {"23", 4}, {"0", 80}})},
      {"day 4, again today", 4, true, true, -3, 0, weights({{"21", 0}, {"22", 7}, {"23", 3}, {"0", 90}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    registeredOnDay(c.day);
    if (c.paidBefore) {
      luck().saveVKData(Luck::kAkFirstChargeTime, VKTime::GetCurrentTime() - 10 * kDay);
      // For a repeat payment today the last one is stamped with the present time; otherwise it
      // lies a day back, so the new payment is the first today.
      luck().saveVKData(Luck::kAkLastChargeTime, VKTime::GetCurrentTime() - (c.paidToday ? 0 : kDay));
    }
    // K starts at 0, so the stored value afterwards is the change itself. Qk and the days without
    // payment start above 0, so the checks for 0 show that the payment cleared them.
    luck().setK(0);
    luck().setQk(3);
    luck().setNoChargeDay(6);
    luck().setLoseY(-0.5);
    luck().setWinZ(0.5);
    luck().didCharge(7, 6);
    EXPECT_DOUBLE_EQ(storedK(), c.deltaK);
    EXPECT_NEAR(luck().getLoseY(), -0.5 + c.deltaTerms, 1e-9);
    EXPECT_NEAR(luck().getWinZ(), 0.5 + c.deltaTerms, 1e-9);
    EXPECT_EQ(luck().getPlayerDealIdWeight(), c.weights);
    EXPECT_EQ(luck().getQk(), 0);
    EXPECT_EQ(luck().getNoChargeDay(), 0);
    EXPECT_TRUE(luck().isDidCharge());
  }
}

TEST_F(LuckLineTest, PaymentTermsStayWithinTheirMinimumAndDefault) {
  registeredOnDay(1);
  luck().setLoseY(0);
  luck().setWinZ(0.1);
  // A first payment takes 0.3 off both terms. Y would be -0.3, still above its default, and is
  // brought to -0.5; Z would be -0.2 and stops at 0. Without an amount the payment adds 0 to
  // today's sum but still counts as one.
  luck().didCharge(std::nullopt, std::nullopt);
  EXPECT_DOUBLE_EQ(luck().getLoseY(), -0.5) << "Y above its default comes down to it";
  EXPECT_DOUBLE_EQ(luck().getWinZ(), 0) << "Z stops at its minimum";
  EXPECT_EQ(luck().getTodayRealChargeRmb(), 0);
  EXPECT_EQ(luck().getTodayRealChargeTimes(), 1);
}

TEST_F(LuckLineTest, TodaysPaymentBandSetsTodaysBoundsFromDayThree) {
  struct Case {
    int day;
    double amount;
    bool band;
  };
  // One payment of 6 lies within both bands, 6 to 100 in amount and 1 to 3 in times, so day 3 gets
  // the bounds -9 and 1. An amount of 500 is over the band, and on day 2 the band is not applied,
  // so both keep -10 and 10.
  for (const Case& c : {Case{3, 6, true}, Case{3, 500, false}, Case{2, 6, false}}) {
    SCOPED_TRACE(c.day * 1000 + c.amount);
    TearDown();
    SetUp();
    registeredOnDay(c.day);
    luck().didCharge(1, c.amount);
    EXPECT_DOUBLE_EQ(luck().getTodayMinK(), c.band ? -9 : -10);
    EXPECT_DOUBLE_EQ(luck().getTodayMaxK(), c.band ? 1 : 10);
  }
}

TEST_F(LuckLineTest, APaidOrderReachesTheLuckLineWithItsAmount) {
  registeredOnDay(4);
  auto goods = std::make_shared<GoodsData>(8, 0);
  goods->setPrice(6);
  PayManager pay;
  // The three orders add 6 from the goods' price, 30 from the amount given and 0 without goods,
  // which makes 36. No test code calls didCharge here, so the sums show that PayManager passes the
  // payments on.
  pay.didPaySuccess(OrderData(goods, ""));
  pay.didPaySuccess(OrderData(goods, ""), 30);
  pay.didPaySuccess(OrderData(nullptr, ""));
  EXPECT_EQ(luck().getTodayRealChargeRmb(), 36) << "the order's price, else the goods' price, else 0";
  EXPECT_EQ(luck().getTodayRealChargeTimes(), 3);
  EXPECT_TRUE(luck().isDidTodayCharge());
}

TEST_F(LuckLineTest, LongTimeNonPayersGainQkEveryDayWithinItsMaximum) {
  struct Case {
    const char* mode;
    std::vector<double> daily;
  };
  // Group 1 gains 1 a day and group 2 gains 1.7. The third day of group 2 would reach 5.1 and is
  // cut to the maximum of 5.
  for (const Case& c : {Case{"1", {1, 2, 3, 4, 5, 5}}, Case{"2", {1.7, 3.4, 5, 5}}}) {
    SCOPED_TRACE(c.mode);
    TearDown();
    SetUp();
    aiMode(c.mode);
    registeredOnDay(33);
    // The first day's gain is already there, because this first luck() call ran the
    // initialisation; each nextDay adds one more.
    EXPECT_NEAR(luck().getQk(), c.daily[0], 1e-9);
    for (std::size_t i = 1; i < c.daily.size(); ++i) {
      nextDay();
      EXPECT_NEAR(luck().getQk(), c.daily[i], 1e-9) << "day " << 33 + i;
    }
    luck().didCharge(1, 6);
    EXPECT_EQ(luck().getQk(), 0);
  }
}

TEST_F(LuckLineTest, AWinningRunSetsRobotWeightsAndARobotDealRoundClearsTodaysWinGold) {
  registeredOnDay(5);
  // Four wins in a row set no robot weights; the fifth does.
  for (int i = 0; i < 4; ++i) settle(10000, 1000);
  EXPECT_EQ(luck().getRobotDealIdWeight(), std::nullopt);
  settle(10000, 1000);
  EXPECT_EQ(luck().getRobotDealIdWeight(), weights({{"11", 2}, {"12", 14}, {"13", 4}, {"0", 80}}));

  // With the flag set, the next game clears today's win gold and the flag itself, while the real
  // total keeps all six gains of 1000.
  luck().setHasBestRobot(true);
  settle(10000, 1000);
  EXPECT_EQ(luck().getTodayWinGold(), 0);
  EXPECT_EQ(luck().getToayNumberValue(Luck::kAkTodayRealWinGold), 6000);
  EXPECT_FALSE(luck().getHasBestRobot());

  luck().setTodayWinGold(150000);
  // The draw ends the winning run, so the weights now come from the 150000 gold won today. Losing
  // the same amount brings that gold to 0 and the weights go away.
  settle(10000, 0);
  EXPECT_EQ(luck().getRobotDealIdWeight(), weights({{"11", 2}, {"12", 6}, {"13", 2}, {"0", 90}}));
  settle(10000, -150000);
  EXPECT_EQ(luck().getRobotDealIdWeight(), std::nullopt);
}

TEST_F(LuckLineTest, EverythingSurvivesARestart) {
  registeredOnDay(4);
  luck().setK(1);
  settle(10000, 500);
  luck().didCharge(3, 6);
  // The 1.5 lies within the hall's range of 0.5 to 2 and differs from the default of 1, so finding
  // it after the restart shows that it was saved.
  luck().setHallConfig(kHall, {{"a", 1.5}, {"b", 1}, {"c", 1}});
  const double k = storedK();
  const double y = luck().getLoseY();
  const double z = luck().getWinZ();
  const auto playerWeights = luck().getPlayerDealIdWeight();
  restart();
  EXPECT_DOUBLE_EQ(storedK(), k) << "today's initialisation ran already and does not run again";
  EXPECT_DOUBLE_EQ(luck().getLoseY(), y);
  EXPECT_DOUBLE_EQ(luck().getWinZ(), z);
  EXPECT_EQ(luck().getPlayerDealIdWeight(), playerWeights);
  EXPECT_TRUE(luck().isDidCharge());
  EXPECT_EQ(luck().getGameCount(), 1);
  EXPECT_EQ(luck().getTodayGameCount(), 1);
  EXPECT_EQ(luck().getTodayRealChargeTimes(), 1);
  EXPECT_EQ(luck().getHallConfig(kHall), pf::Table({{"a", 1.5}, {"b", 1}, {"c", 1}}));
  EXPECT_EQ(luck().getRegisterDay(), 4);
}

// Days 1 and 2 give a fixed K of -8 and -6. Later the draw decides between -6 and 6: on day 9 a
// player who has not paid gets -6 up to a draw of 30, and one who has paid gets it up to 60. The
// hall's a also moves on day 9, by 0.1 up without a payment and by 0.1 down with one.
TEST_F(LuckLineTest, TheDailyInitialisationSetsKByRegistrationDay) {
  struct Case {
    int day;
    bool paid;
    int draw;  // the 1-100 draw of the chance
    double k;
    double hallA;
  };
  const std::vector<Case> cases = {
      {1, false, 1, -8, 1},    {2, false, 1, -6, 1},   {5, false, 50, -6, 1},  {5, true, 51, 6, 1},
      {9, false, 30, -6, 1.1}, {9, false, 31, 6, 1.1}, {9, true, 60, -6, 0.9}, {9, true, 61, 6, 0.9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day * 1000 + c.draw + (c.paid ? 100 : 0));
    TearDown();
    SetUp();
    registeredOnDay(c.day);
    // Written straight into the player's data, since going through luck() would run the
    // initialisation before the payment is known.
    if (c.paid) VKData()[Luck::kAkFirstChargeTime] = VKTime::GetCurrentTime() - kDay;
    VKData()[Luck::kAkLoseY] = -0.5;
    // The fixed draw has to be in place before luck() makes the instance, because the
    // initialisation draws at that moment. It is taken away again right after.
    pf::setRandom(std::make_shared<aitest::FixedRandom>(c.draw));
    luck();
    pf::setRandom(nullptr);
    EXPECT_DOUBLE_EQ(storedK(), c.k);
    EXPECT_NEAR(luck().getHallConfig(kHall)["a"].get<double>(), c.hallA, 1e-9);
    // From the -0.5 set above, Y stays on days 1 and 2, rises by 0.05 on day 5 and by 0.1 on day
    // 9.
    EXPECT_NEAR(luck().getLoseY(), c.day <= 2 ? -0.5 : c.day < 8 ? -0.45 : -0.4, 1e-9);
    EXPECT_EQ(luck().getNoChargeDay(), 1);
  }
}

}  // namespace
}  // namespace mj
