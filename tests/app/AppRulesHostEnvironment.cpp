#include <gtest/gtest.h>

#include "app/AppRulesHost.h"
#include "rules/mahjongLogic/MjPointConfig.h"
#include "platform/files/FileUtils.h"
#include "support/ResourcePaths.h"

namespace {

// Every test of the client runs with the rules engine bound to the app, as after start-up. The
// scoring table is read once per program: it is read here from the source tree's resources put on
// the search paths, and the file settings are then left as fresh as before.
class AppRulesHostEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    mj::AppRulesHost::bind();
    testsupport::useSourceResources();
    mj::MjPointConfig::getRows();
    pf::FileUtils::reset();
  }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new AppRulesHostEnvironment);

}  // namespace
