#include <gtest/gtest.h>

#include <memory>

#include "rules/mahjongLogic/RulesSearchPaths.h"
#include "table/TableHosts.h"

namespace {

// Every test of the table engine runs with the table layer's part of the composition bound, as
// after start-up, and with the rules engine reading its tables from the source tree's
// resources (the client's own binding of the rules engine belongs to the composition root).
class TableEngineHostEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    mj::TableHosts::bind();
    mj::testing::RulesSearchPaths::useSourceResources();
  }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new TableEngineHostEnvironment);

}  // namespace
