#include <gtest/gtest.h>

#include <memory>

#include "app/GameAppScreenHost.h"
#include "app/GameAppTableScreenHost.h"
#include "table/TableEngineHostBinding.h"

namespace {

// Every test of the client runs with the lower layers' hosts bound as after start-up: the feature
// models, the robots and the seat driver reach the screens through the application object (which
// shows nothing while there is none), and the feature models reach the table engine and the robots.
class AppHostsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    mj::ScreenHost::bind(std::make_shared<mj::GameAppScreenHost>());
    mj::TableScreenHost::bind(std::make_shared<mj::GameAppTableScreenHost>());
    mj::TableEngineHost::bind(std::make_shared<mj::TableEngineHostBinding>());
  }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new AppHostsEnvironment);

}  // namespace
