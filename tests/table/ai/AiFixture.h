#pragma once
// Shared pieces of the robot AI tests: the shipped AI tables, and a random source that answers a
// fixed value so a weighted draw lands where the test wants.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "table/ai/AiKParamsManager.h"
#include "platform/base/Random.h"
#include "platform/files/FileUtils.h"
#include "support/ResourcePaths.h"

namespace mj::aitest {

// Every draw gives `value`, clamped into the asked range.
class FixedRandom : public pf::Random {
 public:
  explicit FixedRandom(int value) : value_(value) {}
  int next(int lo, int hi) override {
    if (lo > hi) std::swap(lo, hi);
    return std::clamp(value_, lo, hi);
  }

 private:
  int value_;
};

// The shipped AI tables on the search paths for one test, and the program-wide random source given
// back afterwards. The files start afresh each time; a screen test names its temp folder, so that
// what the client saves stays there and never reaches the desktop's own data folder.
struct AiTablesScope {
  static void begin(const std::string& writableFolder = "") {
    restartFiles(writableFolder);
    testsupport::useSourceResources();
    AiKParamsManager::reset();
  }
  static void end(const std::string& writableFolder = "") {
    pf::setRandom(nullptr);
    AiKParamsManager::reset();
    restartFiles(writableFolder);
  }
  static void restartFiles(const std::string& writableFolder) {
    pf::FileUtils::reset();
    if (!writableFolder.empty()) pf::FileUtils::getInstance().setWritablePath(writableFolder);
  }
  static void fixRandom(int value) { pf::setRandom(std::make_shared<FixedRandom>(value)); }
};

class AiTablesTest : public ::testing::Test {
 protected:
  void SetUp() override { AiTablesScope::begin(); }
  void TearDown() override { AiTablesScope::end(); }
  static void fixRandom(int value) { AiTablesScope::fixRandom(value); }
  static AiKParamsManager& tables() { return AiKParamsManager::getInstance(); }
};

}  // namespace mj::aitest

#include "table/seat/SeatRoundFixture.h"
#include "table/seat/SeatVariantRegistry.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjGameType.h"

namespace mj::aitest {

// A round on the virtual clock with the shipped AI tables on the search paths.
class AiRoundTest : public test::SeatRoundTest {
 protected:
  void SetUp() override {
    test::SeatRoundTest::SetUp();
    AiTablesScope::begin();
    useTempUserData();
  }
  void TearDown() override {
    AiTablesScope::end();
    test::SeatRoundTest::TearDown();
  }
  static void fixRandom(int value) { AiTablesScope::fixRandom(value); }

  static constexpr int kB = 11, kC = 12, kD = 13;  // robots
  static constexpr int kOwn = kOwnUid;
  // Fillers that connect with nothing in the hands of the scenarios.
  static inline const std::vector<int> kFillB = test::ids("1t 1t 3t 4t 5t 6t 7t E E S S W W");
  static inline const std::vector<int> kFillC = test::ids("1s 1s 5s 6s 7s 7t 8t 9t Z Z F F N");
  static inline const std::vector<int> kFillD = test::ids("2t 2t 5w 2s 4s 8s B B B 9t W E 6s");

  std::shared_ptr<SeatData> round(pf::Table table, int gameType = kGuoBiaoDaZhongGame) {
    auto made = SeatVariantRegistry::createSeatData(gameType, table);
    EXPECT_NE(made, nullptr);
    return made;
  }

  // The robot kC's hand, waiting on the 5 of characters with a 3-4 run.
  static inline const std::vector<int> kWaitsRunC = test::ids("3w 4w 1s 2s 3s 4s 5s 6s 1t 2t 3t Z Z");
  // The own seat has let go of the 5 of characters, on which the robot kC waits with a 3-4 run (and
  // could also chow it).
  static pf::Table ownDiscardWaitedByC() {
    using namespace test;
    pf::Table last = {{"uid", kOwn}, {"action", MjAction::kDiscard}, {"cards", ids("5w")},
                      {"nextUids", {kB, kC, kD}}, {"number", 10}};
    pf::Table table = seatTable({kD, kOwn, kC, kB},
                                {ids("1t 1t 5t 6t 7t E E W W N N 9s 9s"),
                                 ids("1w 2w 3w 2s 3s 4s 2t 3t 4t S S S F"),
                                 kWaitsRunC,
                                 ids("6w 7w 5t 6t 7t 7t 8t 9t 7s 8s 9s B B")},
                                kOwn, last);
    table["playerCards"][1]["outList"] = pf::Table::parse(R"([{"card": 5, "status": 0}])");
    return table;
  }
};

}  // namespace mj::aitest
