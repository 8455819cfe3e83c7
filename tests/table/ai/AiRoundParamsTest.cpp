// The AI parameters of a locally run round: the K row, the robots' levels, the control deal id
// and the seat that gets a pre-arranged hand, down to the dealt seat table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "services/configs/IdConfig.h"
#include "table/seat/SeatLocalGame.h"
#include "table/seat/SeatVariantRegistry.h"
#include "table/ai/AiFixture.h"
#include "table/ai/AiKParamsManager.h"
#include "table/ai/DealCardManager.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/VKData.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

namespace mj::aitest {
namespace {

constexpr int kTwoHall = 101;
constexpr int kFourHall = 102;
constexpr int kHallWithoutTables = 999;

// A shared generator that records whether anybody reseeded it or drew from it.
class WatchedRandom : public pf::Random {
 public:
  // Counts the draw and passes it on, so watching changes none of the values handed out.
  int next(int lo, int hi) override {
    ++draws;
    return pf::Random::next(lo, hi);
  }
  void seed(std::uint32_t value) override {
    reseeded = true;
    pf::Random::seed(value);
  }
  int draws = 0;
  bool reseeded = false;
};

class RoundParamsTest : public AiTablesTest {
 protected:
  // VKData is shared between tests, and several cases store deal ids, chances or a uid in it.
  // Clearing it before and after keeps one test's stored values out of the next.
  void SetUp() override {
    AiTablesTest::SetUp();
    resetVKData();
  }
  void TearDown() override {
    resetVKData();
    AiTablesTest::TearDown();
  }
  static pf::Table params(long long gameId, int hallId, int players) {
    return tables().newAiParams(gameId, hallId, players);
  }
  // Gives the levels in seat order. Entry 0 is the player's, at level 0, and the rest belong to
  // the robots.
  static std::vector<int> levels(const pf::Table& params) {
    std::vector<int> list;
    for (const auto& entry : params["aiParamsList"]) list.push_back(entry["level"].get<int>());
    return list;
  }
  void installCardLevels(const std::string& rows) {
    // The stream is a temporary, so the file is flushed and closed at the end of its statement,
    // before the directory joins the search path. The callers install the rows before they first
    // ask for the tables.
    std::filesystem::create_directories(dir_.path() / "ai");
    std::ofstream(dir_.path() / "ai" / "CardLevelConfig30.json") << rows;
    pf::FileUtils::getInstance().addSearchPath(dir_.str() + "/", true);
  }
  testsupport::TempDir dir_;
};

TEST_F(RoundParamsTest, KIsRoundedHalfUpToItsRow) {
  struct Case {
    double k;
    int row;
  };
  // Halves go up, not away from zero: -6.5 gives -6 and -0.5 gives 0, where rounding away from
  // zero would give -7 and -1. A whole K such as -10 stays as it is.
  for (const Case& c : {Case{-6.5, -6}, Case{2.5, 3}, Case{-0.5, 0}, Case{-10, -10}}) {
    SCOPED_TRACE(c.k);
    tables().setK(c.k);
    const pf::Table round = params(11, kFourHall, 4);
    // The robot rows and the player's ready rows cover every K from -11 to 11.
    for (const auto& entry : round["aiParamsList"]) {
      EXPECT_EQ(entry["k"], c.row);
      EXPECT_EQ(entry["afterTing"]["k"], c.row) << "the table's row, not the neutral one";
    }
    EXPECT_EQ(round["aiParamsList"][1]["beforeTing"]["k"], c.row);
    EXPECT_TRUE(round["aiParamsList"][0]["beforeTing"].contains("goodAiWeight")) << "the own seat plays a player row";
    EXPECT_FALSE(round["aiParamsList"][1]["beforeTing"].contains("goodAiWeight"));
    EXPECT_EQ(tables().getLastAiParams(), round);
  }
  // K is still -10 from the last case, so a row of 4 can come from SK alone, with 4.4 rounded
  // down.
  tables().setSK(4.4);
  EXPECT_EQ(params(11, kFourHall, 4)["aiParamsList"][0]["k"], 4) << "a stored SK takes K's place";
}

TEST_F(RoundParamsTest, ARobotDealGivesOneRobotLevelOneAndTheDealProbabilities) {
  // Deal id 12 carries the whole weight, so the draw is certain and the checks below need no
  // particular seed.
  tables().setRobotDealIdWeight(pf::Table{{"12", 100}});
  const pf::Table two = params(21, kTwoHall, 2);
  EXPECT_EQ(levels(two), (std::vector<int>{0, 1}));
  EXPECT_EQ(two["robotDealId"], 12);
  EXPECT_EQ(two["aiParamsList"][1]["dealId"], 12);
  EXPECT_EQ(two["aiParamsList"][1]["bestDrawPro"], two["robotDrawPro"]);
  EXPECT_EQ(two["aiParamsList"][1]["bestDrawWinPro"], two["robotDrawWinPro"]);
  // The player's entry may lack the deal id or hold 0, and both pass.
  EXPECT_FALSE(two["aiParamsList"][0].value("dealId", 0));
  EXPECT_TRUE(tables().getHasBestRobot());

  std::set<std::size_t> bestSeats;
  // The game id decides the set-up, so 60 ids give 60 separate placements. That is enough for the
  // best robot to turn up in each of seats 1, 2 and 3, while every single game must have exactly
  // one.
  for (long long game = 1; game <= 60; ++game) {
    const std::vector<int> four = levels(params(game, kFourHall, 4));
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(four[0], 0);
    EXPECT_EQ(std::count(four.begin(), four.end(), 1), 1);
    bestSeats.insert(static_cast<std::size_t>(std::find(four.begin(), four.end(), 1) - four.begin()));
  }
  EXPECT_EQ(bestSeats, (std::set<std::size_t>{1, 2, 3})) << "the best robot sits anywhere among the robots";

  // Without the deal weights there is no best robot, so the robots' levels stay within 2 to 4 and
  // level 1 must not appear.
  tables().setRobotDealIdWeight(std::nullopt);
  for (long long game = 1; game <= 60; ++game) {
    const std::vector<int> four = levels(params(game, kFourHall, 4));
    EXPECT_EQ(four.size(), 4u);
    for (std::size_t i = 1; i < four.size(); ++i) EXPECT_TRUE(four[i] >= 2 && four[i] <= 4) << four[i];
    EXPECT_FALSE(tables().getHasBestRobot());
  }
}

TEST_F(RoundParamsTest, ControlDealIdsOutsideBothRangesAreDropped) {
  struct Case {
    int debugId;
    int playerDealId;
    int robotDealId;
  };
  // Every id is stored under the player's key, yet 13 comes out as the robot's deal id and 22 as
  // the player's. The range the id falls in picks the side, and 5 and 35 fall in neither.
  for (const Case& c : {Case{5, 0, 0}, Case{35, 0, 0}, Case{22, 22, 0}, Case{13, 0, 13}}) {
    SCOPED_TRACE(c.debugId);
    // Starts each case with a new manager, so that nothing set up for the previous debug id
    // carries over.
    AiKParamsManager::reset();
    VKData()[AiKParamsManager::kAkDebugPlayerDealId] = c.debugId;
    // A hall without tables: the neutral rows, which draw no deal id of their own.
    const pf::Table round = params(31, kHallWithoutTables, 4);
    EXPECT_EQ(round["playerDealId"], c.playerDealId);
    EXPECT_EQ(round["robotDealId"], c.robotDealId);
    EXPECT_EQ(round["aiParamsList"][0]["dealId"], c.playerDealId);
    // Levels are compared in the cases without a robot deal, since a robot deal turns one of the
    // robots into the best one at level 1.
    if (c.robotDealId == 0) {
      EXPECT_EQ(levels(round), (std::vector<int>{0, 3, 3, 3})) << "neutral robots play at 3";
    }
  }
}

// From the third day on a day's K starts at -6 or +6. Above -6 the player rows go on as below it:
// the robots are drawn stronger as K rises, the player's hand draws worse before it is ready, and
// the player deals thin out to none from K 0 on.
TEST_F(RoundParamsTest, ThePlayerRowsRunToKElevenAndMoveWithK) {
  struct Case {
    int hall;
    int k;
    std::vector<int> levels;  // with every weighted draw on its first weight above 0
    int normalAndBadDraws;    // of the player's hand before it is ready: the ready rows given of that K
  };
  const Case cases[] = {
      {kTwoHall, 6, {0, 2}, 22 + 33},
      {kFourHall, 6, {0, 2, 2, 2}, 25 + 10},
      {103, 6, {0, 2, 2, 2}, 11 + 19},
      {105, 10, {0, 2, 2, 2}, 54 + 21},
      {106, -5, {0, 2, 2, 2}, 0},
  };
  // The length of the expected level list also sets the number of seats, so hall 101 is run with
  // two players and the others with four.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "hall " << c.hall << " K " << c.k);
    tables().setK(c.k);
    fixRandom(1);
    const pf::Table round = params(0, c.hall, static_cast<int>(c.levels.size()));
    EXPECT_EQ(levels(round), c.levels);
    const pf::Table& own = round["aiParamsList"][0];
    EXPECT_EQ(own["beforeTing"]["k"], c.k) << "the table's row, not the neutral one";
    // The two weights are compared as a sum. For hall 101 at K 6 they must add up to 22 + 33 = 55,
    // however the row splits them.
    EXPECT_EQ(own["beforeTing"]["normalDrawWeight"].get<int>() + own["beforeTing"]["badDrawWeight"].get<int>(),
              c.normalAndBadDraws);
    const auto row = tables().getPlayerKParamsWithK(c.k, false);
    // Deal id 0 means no deal. A weight below 10000 for it leaves a share for real deals, which
    // must hold for K -5 and must not hold for K 6 or 10. A row without the "0" key counts as
    // below.
    EXPECT_EQ(row->getDealIdWeight().value("0", 0) < 10000, c.k < 0) << "player deals below K 0 only";
  }
}

// Without a deal from the control draw, the player row's own deal-id draw decides, and a developer
// build's log shows the map it drew from and the deal id it gave.
TEST_F(RoundParamsTest, ThePlayerRowsOwnDealDrawIsLogged) {
  if constexpr (kIsRelease) GTEST_SKIP() << "developer builds only";
  // The capture has to be in place before the parameters are drawn, because the line is written
  // during that call.
  testsupport::CapturedLog log;
  tables().setK(-8);
  const pf::Table round = params(41, kFourHall, 4);
  const std::string text = log.text();
  // The expected line is rebuilt from the row's own weight map and the deal id in the result, so
  // the test holds whichever id the draw gives.
  const std::string line = "getRandomDealId " + tables().getPlayerKParamsWithK(-8, false)->getDealIdWeight().dump() +
                           " -> " + std::to_string(round["playerDealId"].get<int>()) + "\n";
  EXPECT_NE(text.find(line), std::string::npos) << text;
}

// A stored robot deal id goes before a stored player one, and the stored chances replace the model
// robot's draw percentages.
TEST_F(RoundParamsTest, StoredRobotDealIdsComeFirstAndStoredChancesReplaceTheRows) {
  if constexpr (kIsRelease) GTEST_SKIP() << "developer builds only";
  // Both ids are stored at once to force the choice: the robot's 12 is taken and the player's id
  // becomes 0, although 22 would be valid by itself.
  VKData()[AiKParamsManager::kAkDebugRobotDealId] = 12;
  VKData()[AiKParamsManager::kAkDebugPlayerDealId] = 22;
  VKData()[AiKParamsManager::kAkTestDealCardDrawPro] = 77;
  VKData()[AiKParamsManager::kAkTestDealCardDrawwinPro] = 33;
  const pf::Table round = params(31, kHallWithoutTables, 4);
  EXPECT_EQ(round["robotDealId"], 12);
  EXPECT_EQ(round["playerDealId"], 0) << "one pre-arranged deal a round";
  EXPECT_EQ(round["robotDrawPro"], 77);
  EXPECT_EQ(round["robotDrawWinPro"], 33);
  // The manager is not reset here, so the stored ids must be read again on each call for 22 to
  // take effect.
  VKData().erase(AiKParamsManager::kAkDebugRobotDealId);
  EXPECT_EQ(params(31, kHallWithoutTables, 4)["playerDealId"], 22) << "without a robot id the player's counts";
}

TEST_F(RoundParamsTest, TheSetUpFollowsTheGameIdWithoutTouchingTheSharedGenerator) {
  auto watched = std::make_shared<WatchedRandom>();
  pf::setRandom(watched);
  // Half the weight goes to no deal, so the set-ups can differ from game to game in more than the
  // seating.
  tables().setRobotDealIdWeight(pf::Table{{"11", 50}, {"0", 50}});
  // Draws made up to this point, while the tables were fetched and the weights set, do not count.
  // The reseed flag is not cleared, so it covers the whole test.
  watched->draws = 0;
  std::set<std::string> distinct;
  for (long long game = 100; game < 140; ++game) {
    const pf::Table first = params(game, kFourHall, 4);
    // A second call with the same game id must give an equal result, while the set of dumps shows
    // that different ids do not all lead to one set-up.
    EXPECT_EQ(params(game, kFourHall, 4), first) << "game " << game;
    distinct.insert(first.dump());
  }
  EXPECT_GT(distinct.size(), 5u);
  EXPECT_FALSE(watched->reseeded);
  EXPECT_EQ(watched->draws, 0) << "the shared generator goes on as if no set-up had run";
}

TEST_F(RoundParamsTest, CardLevelBandsSplitTheOrderedTilesByCumulativeWeight) {
  installCardLevels(
      R"([{"id": 1, "weight": 20}, {"id": 2, "weight": 30}, {"id": 3, "weight": 30}, {"id": 4, "weight": 20}])");
  tables().setHallId(kFourHall);
  std::vector<int> ids(30);
  for (int i = 0; i < 30; ++i) ids[static_cast<std::size_t>(i)] = i + 1;
  // Both ends are included, so range(1, 6) holds six ids.
  auto range = [](int first, int last) {
    std::vector<int> list;
    for (int id = first; id <= last; ++id) list.push_back(id);
    return list;
  };
  // The weights add up to 20, 50, 80 and 100. On 30 tiles the bands therefore end after tiles 6,
  // 15, 24 and 30, and each band starts right after the one before it.
  EXPECT_EQ(tables().getCardListWithLevel(ids, 1), range(1, 6));
  EXPECT_EQ(tables().getCardListWithLevel(ids, 2), range(7, 15));
  EXPECT_EQ(tables().getCardListWithLevel(ids, 3), range(16, 24));
  EXPECT_EQ(tables().getCardListWithLevel(ids, 4), range(25, 30));
  for (int level = 1; level <= 4; ++level) {
    // Short lists must not leave a level empty. A single tile goes to every level. With two tiles
    // the bands end at 0.4, 1, 1.6 and 2, so levels 1 and 2 end within the first tile and levels 3
    // and 4 within the second.
    EXPECT_EQ(tables().getCardListWithLevel({9}, level), std::vector<int>{9});
    EXPECT_EQ(tables().getCardListWithLevel({4, 8}, level), std::vector<int>{level <= 2 ? 4 : 8});
  }
}

TEST_F(RoundParamsTest, ALevelOfWeightZeroStillGetsTheFirstTile) {
  installCardLevels(
      R"([{"id": 1, "weight": 0}, {"id": 2, "weight": 50}, {"id": 3, "weight": 30}, {"id": 4, "weight": 20}])");
  tables().setHallId(kFourHall);
  // Level 1 ends at 0 % of the list, which would be no tile at all, yet the result must hold one
  // for the caller to use.
  EXPECT_EQ(tables().getCardListWithLevel({1, 2, 3, 4, 5}, 1), std::vector<int>{1});
  // The list holds running sums, not the weights of the rows: 0, 0 + 50, 50 + 30, 80 + 20.
  EXPECT_EQ(tables().getCardLevelWeightList(false), (std::vector<int>{0, 50, 80, 100}));
}

// The shipped bounds keep every round on a K row and give every hall a triple; the shipped hall
// AI rows name tables that exist.
TEST_F(RoundParamsTest, TheShippedBoundsAndHallRowsFitTheTables) {
  using M = AiKParamsManager;
  // Called for its effect alone, before the static bounds are read.
  tables();
  // The K rows run from -11 to 11, so a bound that rounds to a value outside them would leave a
  // round without a row.
  EXPECT_GE(M::roundK(M::kMinK), -11);
  EXPECT_LE(M::roundK(M::kMaxK), 11);
  EXPECT_LT(M::kMinDeltaK, 0);
  EXPECT_GT(M::kMaxDeltaK, 0);
  EXPECT_LE(M::kMinK, M::kChargeMinK);
  EXPECT_LE(M::kChargeMinK, M::kChargeMaxK);
  EXPECT_LE(M::kChargeMaxK, M::kMaxK);
  EXPECT_TRUE(M::kDefaultK >= M::kMinK && M::kDefaultK <= M::kMaxK);
  EXPECT_TRUE(M::kQkDealIdWeight.contains("0"));
  // Halls named in either delta table join the fixed list, and the set drops the repeated ones. A
  // hall added to a delta table is thereby checked without a change here.
  std::set<int> halls = {101, 102, 103, 104, 105, 106, 201, 202, 203, 204, 205, 206, 402, 403, 404, 502, 503, 504};
  for (const pf::Table* deltas : {&M::kDidChargeHallDelta, &M::kNotChargeHallDelta}) {
    for (const auto& [id, delta] : deltas->items()) halls.insert(std::stoi(id));
  }
  for (int hall : halls) {
    // The presence check comes first and ends the test on failure, so the lookup below finds an
    // existing entry.
    ASSERT_TRUE(M::kHallMap.contains(std::to_string(hall))) << hall;
    for (const char* m : {"a", "b", "c"}) {
      const pf::Table& bounds = M::kHallMap[std::to_string(hall)][m];
      EXPECT_LE(bounds["min"].get<double>(), bounds["default"].get<double>()) << hall << m;
      EXPECT_LE(bounds["default"].get<double>(), bounds["max"].get<double>()) << hall << m;
    }
  }
  EXPECT_EQ(tables().getHallAiDict().size(), 24u);
  for (const auto& [hall, row] : tables().getHallAiDict()) {
    SCOPED_TRACE(hall);
    // The getters below take no hall. They answer for the one set here, so it has to be set for
    // every row.
    tables().setHallId(hall);
    EXPECT_FALSE(tables().getPlayerKParamsDict(false).empty());
    EXPECT_FALSE(tables().getPlayerKParamsDict(true).empty());
    EXPECT_FALSE(tables().getRobotKParamsDict(false).empty());
    EXPECT_FALSE(tables().getRobotKParamsDict(true).empty());
    EXPECT_EQ(tables().getCardLevelWeightList(false).size(), 4u);
    EXPECT_EQ(tables().getCardLevelWeightList(true).size(), 4u);
  }
}

// Local rounds: the own seat gets the player's entry wherever it sits, and the deal follows.
class LocalRoundTest : public RoundParamsTest {
 protected:
  static const SeatVariant& popular() { return *SeatVariantRegistry::find(kGuoBiaoDaZhongGame); }
  // Builds the room and players for a new game. Every uid other than kSelfRobotId is marked as a
  // robot, and the room id is the hall times ten plus one, here 1021.
  static pf::Table gameRoom(const std::vector<int>& uids) {
    pf::Table players = pf::Table::array();
    for (int uid : uids) players.push_back({{"uid", uid}, {"isRobot", uid != kSelfRobotId}, {"gold", 100000}});
    return {{"room", {{"hall", kFourHall}, {"room", kFourHall * 10 + 1}, {"base", 1}, {"gameType", kGuoBiaoDaZhongGame}}},
            {"players", players}};
  }
};

TEST_F(LocalRoundTest, TheOwnSeatTakesThePlayersEntryWhereverItSits) {
  constexpr int kStoredUid = 1234567;
  // With this uid stored, kStoredUid is recognised as the own seat, which the second round of the
  // outer loop relies on.
  VKData()[kUid] = kStoredUid;
  tables().setRobotDealIdWeight(pf::Table{{"12", 100}});
  for (int ownUid : {kSelfRobotId, kStoredUid}) {
    for (std::size_t own = 0; own < 4; ++own) {
      SCOPED_TRACE(testing::Message() << "uid " << ownUid << " at " << own);
      std::vector<int> uids = {2001, 2002, 2003};
      // Puts the own uid at the tested index: own = 2 gives 2001, 2002, the own uid, 2003.
      uids.insert(uids.begin() + static_cast<long>(own), ownUid);
      // A new single-play game, or the start table of a weak game whose deal the client replaces.
      pf::Table table;
      if (ownUid == kSelfRobotId) {
        table = SeatLocalGame::createSingleGame(popular(), kSelfRobotId, gameRoom(uids));
      } else {
        pf::Table players = pf::Table::array();
        for (int uid : uids) players.push_back({{"uid", uid}});
        table = {
            {"gameId", 9}, {"room", {{"hall", 202}}}, {"playerCards", popular().createPlayerCardsWithPlayers(players)}};
        // Fills in the existing table in place, where createSingleGame returns a new one. The
        // checks below are the same for both.
        SeatLocalGame::initAi(popular(), table);
      }
      int best = 0;
      for (std::size_t i = 0; i < 4; ++i) {
        const pf::Table& seat = table["playerCards"][i];
        const pf::Table& entry = seat["aiParams"];
        // Exactly the own seat may hold the player's row, whatever its index. If the entries were
        // handed out by position, this would fail for every seating but the first.
        EXPECT_EQ(entry["beforeTing"].contains("goodAiWeight"), i == own) << "seat " << i;
        EXPECT_EQ(entry["level"] == 0, i == own);
        if (entry["level"] == 1) {
          ++best;
          EXPECT_EQ(seat["dealCards"].size(), 13u) << "the best robot holds its model";
        } else {
          EXPECT_TRUE(seat["dealCards"].empty());
          EXPECT_TRUE(seat["dealWinCards"].empty());
        }
      }
      EXPECT_EQ(best, 1);
    }
  }
}

// The pre-arranged seat is read from each seat's own parameters: the first level-1 robot whose entry
// names a deal model, else the own seat with one. A level-1 robot without a model (a luck row that
// weighs no level draws every robot at level 1) and a later own seat take nothing from it.
TEST_F(LocalRoundTest, ThePreArrangedSeatIsTheFirstBestRobotWhoseEntryNamesAModel) {
  VKData()[kUid] = 1234567;
  // One seat's level and deal id, as written into its entry below. Level 0 marks the own seat.
  struct Seat {
    int level;
    int dealId;
  };
  struct Case {
    const char* what;
    std::vector<Seat> seats;  // the own seat is the one at level 0
    int preArranged;          // 1-based, 0 for none
  };
  const Case cases[] = {
      {"the best robot with the model before another best robot", {{0, 0}, {1, 12}, {1, 0}, {3, 0}}, 2},
      {"a best robot before the own seat with a model", {{1, 12}, {2, 0}, {3, 0}, {0, 22}}, 1},
      {"the own seat before the best robot with a model", {{0, 22}, {3, 0}, {1, 12}, {2, 0}}, 3},
      {"the own seat when no best robot names a model", {{1, 0}, {0, 22}, {1, 0}, {3, 0}}, 2},
      {"a robot with a model below the best level", {{0, 0}, {2, 12}, {3, 0}, {4, 0}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pf::Table players = pf::Table::array();
    // The round carries one deal id for each side, taken here as the highest among that side's
    // seats. They say which models are in play, while the seats' entries decide who gets one.
    int robotDealId = 0, playerDealId = 0;
    for (std::size_t i = 0; i < c.seats.size(); ++i) {
      const bool own = c.seats[i].level == 0;
      players.push_back({{"uid", own ? 1234567 : 2001 + static_cast<int>(i)}});
      (own ? playerDealId : robotDealId) = std::max(own ? playerDealId : robotDealId, c.seats[i].dealId);
    }
    pf::Table table = {{"gameId", 9}, {"room", {{"hall", 202}}}, {"playerCards", popular().createPlayerCardsWithPlayers(players)}};
    for (std::size_t i = 0; i < c.seats.size(); ++i) {
      // The entries are written by hand in place of initAi, so that dealCards sees just the levels
      // and deal ids of the case.
      table["playerCards"][i]["aiParams"] = {{"level", c.seats[i].level}, {"dealId", c.seats[i].dealId}};
    }
    const pf::Table round = {{"robotDealId", robotDealId}, {"robotDealCount", 7},
                             {"playerDealId", playerDealId}, {"playerDealCount", 9}};
    SeatLocalGame::dealCards(popular(), table, round);
    for (std::size_t i = 0; i < c.seats.size(); ++i) {
      const pf::Table& seat = table["playerCards"][i];
      // Checks both directions: the chosen seat holds model tiles and the others hold none. The
      // index is shifted to count from 1, so an expected 0 matches no seat. In the third case the
      // own seat 1 names model 22, yet robot seat 3 with model 12 is chosen.
      EXPECT_EQ(!seat["dealCards"].empty(), static_cast<int>(i) + 1 == c.preArranged) << "seat " << i + 1;
    }
  }
}

// A stored model tile count replaces the pre-arranged hand's count, at most the hand's size: 20
// deals the robot its whole model, 5 keeps at least 5 of it and leaves the rest to chance.
TEST_F(LocalRoundTest, AStoredModelTileCountSetsHowManyModelTilesTheHandKeeps) {
  if constexpr (kIsRelease) GTEST_SKIP() << "developer builds only";
  tables().setRobotDealIdWeight(pf::Table{{"12", 100}});
  // Model tiles in the best robot's hand.
  const auto modelTilesHeld = [&](int stored) {
    // The same seed before each deal leaves the stored count as the difference between the two
    // runs.
    pf::setRandom(std::make_shared<pf::Random>(77));
    VKData()[AiKParamsManager::kAkTestDealCardCount] = stored;
    const pf::Table table =
        SeatLocalGame::createSingleGame(popular(), kSelfRobotId, gameRoom({kSelfRobotId, 2001, 2002, 2003}));
    for (const pf::Table& seat : table["playerCards"]) {
      if (seat["aiParams"]["level"] != 1) continue;
      // A multiset, because a model may hold several copies of a tile. Each match strikes one copy
      // off, so three of a tile in the hand against two in the model count as two.
      std::multiset<int> model;
      for (int id : seat["dealCards"].get<std::vector<int>>()) model.insert(id);
      std::size_t held = 0;
      for (int id : seat["handList"].get<std::vector<int>>()) {
        if (auto it = model.find(id); it != model.end()) {
          model.erase(it);
          ++held;
        }
      }
      return held;
    }
    // Reached when no seat is at level 1. 99 fails both the check for 13 and the one for fewer
    // than 13.
    return std::size_t{99};
  };
  EXPECT_EQ(modelTilesHeld(20), 13u);
  const std::size_t five = modelTilesHeld(5);
  // The tiles left to chance may happen to match the model as well, so 5 is a lower bound and not
  // the exact count.
  EXPECT_GE(five, 5u);
  EXPECT_LT(five, 13u);
}

TEST_F(LocalRoundTest, EveryVariantHasADealManager) {
  // Sets nothing but the game type. The checks below show that it still has a deal manager once
  // registered, and that type 99 uses the four-player models.
  SeatVariant regional;
  regional.gameType = 99;
  SeatVariantRegistry::registerVariant(regional);
  for (int type : {kGuoBiaoDaZhongGame, kGuoBiaoErRenGame, 99}) {
    const SeatVariant* variant = SeatVariantRegistry::find(type);
    ASSERT_TRUE(variant && variant->getDealCardManager) << type;
    EXPECT_EQ(variant->getDealCardManager()->getConfigFilePath(),
              type == kGuoBiaoErRenGame ? "DealCardModelGuobiaoTwoConfig" : "DealCardModelGuobiaoFourConfig");
  }
  // The registry is shared, so the extra variant is removed again for the tests that follow.
  SeatVariantRegistry::reset();
}

TEST_F(LocalRoundTest, ASeededSinglePlayRoundWithARobotDealAccountsForEveryTile) {
  pf::setRandom(std::make_shared<pf::Random>(77));
  // Equal weights without an entry for 0 make a robot deal certain and leave open which of the
  // three it is.
  tables().setRobotDealIdWeight(pf::Table{{"11", 1}, {"12", 1}, {"13", 1}});
  const pf::Table table = SeatLocalGame::createSingleGame(
      popular(), kSelfRobotId, gameRoom({kSelfRobotId, kSelfRobotId - 1, kSelfRobotId - 2, kSelfRobotId - 3}));
  std::map<int, int> copies;
  std::size_t dealt = 0;
  int preArranged = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const pf::Table& seat = table["playerCards"][i];
    std::vector<int> hand = seat["handList"].get<std::vector<int>>();
    dealt += hand.size();
    for (int id : hand) ++copies[id];
    // Model tiles already in the hand were counted with it, so they are struck off one copy at a
    // time. What remains is still promised to the seat, and it is counted once together with its
    // winning tiles.
    std::vector<int> withheld = seat["dealCards"].get<std::vector<int>>();
    for (int id : hand) {
      auto it = std::find(withheld.begin(), withheld.end(), id);
      if (it != withheld.end()) withheld.erase(it);
    }
    for (int id : withheld) ++copies[id];
    for (int id : seat["dealWinCards"].get<std::vector<int>>()) ++copies[id];
    if (!seat["dealCards"].empty()) {
      ++preArranged;
      EXPECT_GE(i, 1u) << "a robot seat";
      EXPECT_EQ(seat["aiParams"]["level"], 1);
      EXPECT_GE(seat["dealWinCards"].size(), 1u);
    }
  }
  EXPECT_EQ(preArranged, 1);
  // Four hands of 13 make 52, and one seat holds a further tile.
  EXPECT_EQ(dealt, 53u);
  int total = 0;
  for (const auto& [id, count] : copies) {
    // The rest of the wall is not counted, so the checks are upper limits: at most 4 copies of a
    // tile and 136 in all. A fifth copy would mean that a promised tile had also been dealt
    // elsewhere.
    EXPECT_LE(count, 4) << "tile " << id;
    EXPECT_TRUE(id >= 1 && id <= 34);
    total += count;
  }
  EXPECT_LE(total, 136);
  // The round must open with an action by the seat named in "bid".
  EXPECT_EQ(table["lastAction"]["uid"], table["bid"]);
}

}  // namespace
}  // namespace mj::aitest
