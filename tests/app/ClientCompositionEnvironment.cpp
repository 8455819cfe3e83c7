#include <gtest/gtest.h>

#include "platform/files/FileUtils.h"
#include "rules/mahjongLogic/MjPointConfig.h"
#include "support/ClientComposition.h"
#include "support/ResourcePaths.h"

namespace {

// Every test of the client starts from the client's composition, as after start-up; fixtures wire
// it again for each fresh world. The scoring table is read once per program: it is read here from
// the source tree's resources put on the search paths, and the file settings are then left as
// fresh as before.
class ClientCompositionEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    testsupport::composeClient();
    testsupport::useSourceResources();
    mj::MjPointConfig::getRows();
    pf::FileUtils::reset();
  }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ClientCompositionEnvironment);

}  // namespace
