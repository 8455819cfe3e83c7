#include <gtest/gtest.h>

#include <memory>

#include "rules/mahjongLogic/RulesSearchPaths.h"
#include "table/TableEngineHostBinding.h"

namespace {

// Every test of the table engine runs with the feature models reaching the table engine and the
// robots, as after start-up, and with the rules engine reading its tables from the source tree's
// resources (the client's own binding of the rules engine belongs to the composition root).
class TableEngineHostEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    mj::TableEngineHost::bind(std::make_shared<mj::TableEngineHostBinding>());
    mj::testing::RulesSearchPaths::useSourceResources();
  }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new TableEngineHostEnvironment);

}  // namespace
