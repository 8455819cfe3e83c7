#pragma once
// Shared pieces of the robot AI tests: the shipped AI tables, and a random source that answers a
// fixed value so a weighted draw lands where the test wants.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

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
// back afterwards.
struct AiTablesScope {
  static void begin() {
    pf::FileUtils::reset();
    testsupport::useSourceResources();
    AiKParamsManager::reset();
  }
  static void end() {
    pf::setRandom(nullptr);
    AiKParamsManager::reset();
    pf::FileUtils::reset();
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
  static inline const std::vector<int> kFillB = {test::T(1), test::T(1), test::T(3), test::T(4), test::T(5),
                                                 test::T(6), test::T(7), test::kDong, test::kDong, test::kNan,
                                                 test::kNan, test::kXi, test::kXi};
  static inline const std::vector<int> kFillC = {test::S(1), test::S(1), test::S(5), test::S(6), test::S(7),
                                                 test::T(7), test::T(8), test::T(9), test::kZhong, test::kZhong,
                                                 test::kFa, test::kFa, test::kBei};
  static inline const std::vector<int> kFillD = {test::T(2), test::T(2), test::W(5), test::S(2), test::S(4),
                                                 test::S(8), test::kBai, test::kBai, test::kBai, test::T(9),
                                                 test::kXi, test::kDong, test::S(6)};

  std::shared_ptr<SeatData> round(pf::Table table, int gameType = kGuoBiaoDaZhongGame) {
    auto made = SeatVariantRegistry::createSeatData(gameType, table);
    EXPECT_NE(made, nullptr);
    return made;
  }

  // The robot kC's hand, waiting on the 5 of characters with a 3-4 run.
  static inline const std::vector<int> kWaitsRunC = {test::W(3), test::W(4), test::S(1), test::S(2), test::S(3),
                                                     test::S(4), test::S(5), test::S(6), test::T(1), test::T(2),
                                                     test::T(3), test::kZhong, test::kZhong};
  // The own seat has let go of the 5 of characters, on which the robot kC waits with a 3-4 run (and
  // could also chow it).
  static pf::Table ownDiscardWaitedByC() {
    using namespace test;
    pf::Table last = {{"uid", kOwn}, {"action", MjAction::kDiscard}, {"cards", {W(5)}},
                      {"nextUids", {kB, kC, kD}}, {"number", 10}};
    pf::Table table = seatTable({kD, kOwn, kC, kB},
                                {{T(1), T(1), T(5), T(6), T(7), kDong, kDong, kXi, kXi, kBei, kBei, S(9), S(9)},
                                 {W(1), W(2), W(3), S(2), S(3), S(4), T(2), T(3), T(4), kNan, kNan, kNan, kFa},
                                 kWaitsRunC,
                                 {W(6), W(7), T(5), T(6), T(7), T(7), T(8), T(9), S(7), S(8), S(9), kBai, kBai}},
                                kOwn, last);
    table["playerCards"][1]["outList"] = pf::Table::parse(R"([{"card": 5, "status": 0}])");
    return table;
  }
};

}  // namespace mj::aitest
