#pragma once
// Shared pieces of the robot AI tests: the shipped AI tables, and a random source that answers a
// fixed value so a weighted draw lands where the test wants.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/models/seat/ai/AiKParamsManager.h"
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

#include "app/models/seat/SeatRoundFixture.h"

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
};

}  // namespace mj::aitest
