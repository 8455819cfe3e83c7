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

class AiTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pf::FileUtils::reset();
    testsupport::useSourceResources();
    AiKParamsManager::reset();
  }
  void TearDown() override {
    pf::setRandom(nullptr);
    AiKParamsManager::reset();
    pf::FileUtils::reset();
  }
  static void fixRandom(int value) { pf::setRandom(std::make_shared<FixedRandom>(value)); }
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
    pf::FileUtils::reset();
    testsupport::useSourceResources();
    AiKParamsManager::reset();
  }
  void TearDown() override {
    pf::setRandom(nullptr);
    AiKParamsManager::reset();
    pf::FileUtils::reset();
    test::SeatRoundTest::TearDown();
  }
  static void fixRandom(int value) { pf::setRandom(std::make_shared<FixedRandom>(value)); }
};

}  // namespace mj::aitest
