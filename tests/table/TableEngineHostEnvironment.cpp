#include <gtest/gtest.h>

#include <memory>

#include "table/TableEngineHostBinding.h"

namespace {

// Every test of the table engine runs with the feature models reaching the table engine and the
// robots, as after start-up.
class TableEngineHostEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { mj::TableEngineHost::bind(std::make_shared<mj::TableEngineHostBinding>()); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new TableEngineHostEnvironment);

}  // namespace
