#include <gtest/gtest.h>

#include "rules/mahjongLogic/RulesSearchPaths.h"

namespace {

// Every test of the rules engine runs with the source tree's resources on the search paths.
class RulesTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { mj::testing::RulesSearchPaths::useSourceResources(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new RulesTestEnvironment);

}  // namespace
