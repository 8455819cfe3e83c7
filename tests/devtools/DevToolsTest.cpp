// What the composition of a developer build installs from the developer tools: the developer layer
// every controller builds through its factory, the layer by name, the test scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/AppViews.h"
#include "devtools/DevTools.h"
#include "devtools/TestEnterNode.h"
#include "devtools/TestRootLayer.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/scenes/SceneFixture.h"
#include "ui/scenes/SceneRegistry.h"
#include "ui/uikit/ViewRegistry.h"

namespace mj {
namespace {

class DevToolsTest : public fixture::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    if constexpr (kIsRelease) GTEST_SKIP() << "release builds do not link the developer tools";
  }
  // The factory as the composition binds it, whatever a test did with it.
  void TearDown() override {
    DevTools::bindHosts();
    SceneFixture::TearDown();
  }
  static std::vector<int> depthsOf(const ControllerBase& controller) {
    std::vector<int> depths;
    for (const auto& child : controller.getChildren()) depths.push_back(child->getLocalZOrder());
    return depths;
  }
};

// With the tools' factory, a controller holds the developer layer at 99, answering to it, with the
// developer button; without one (as in a release build) it holds none and nothing at 99.
TEST_F(DevToolsTest, AControllerBuildsTheDeveloperLayerThroughTheToolsFactory) {
  struct Case {
    const char* name;
    bool bound;
  };
  for (const Case& c : {Case{"the tools' factory", true}, Case{"no factory", false}}) {
    SCOPED_TRACE(c.name);
    if (c.bound) DevTools::bindHosts();
    else ControllerBase::setTestRootLayerFactory(nullptr);
    EXPECT_EQ(ControllerBase::hasTestRootLayerFactory(), c.bound);
    auto controller = ControllerBase::create();
    auto layer = std::dynamic_pointer_cast<TestRootLayer>(controller->getTestRootLayer());
    const std::vector<int> depths = depthsOf(*controller);
    EXPECT_EQ(std::count(depths.begin(), depths.end(), ControllerBase::kTestRootZ), c.bound ? 1 : 0);
    if (!c.bound) {
      EXPECT_EQ(controller->getTestRootLayer(), nullptr);
      continue;
    }
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), controller.get());
    EXPECT_EQ(layer->getLocalZOrder(), ControllerBase::kTestRootZ);
    EXPECT_EQ(layer->getController(), controller);
    EXPECT_NE(TestEnterNode::of(*layer), nullptr);
  }
}

// The layer is made by name from the controller's record, or from none.
TEST_F(DevToolsTest, TheDeveloperLayerIsMadeByNameFromTheControllersRecord) {
  for (const ViewRegistry::Args& args : {ViewRegistry::Args{pf::Table{{"sceneName", "HomeScene"}}}, ViewRegistry::Args{}}) {
    auto layer = std::dynamic_pointer_cast<TestRootLayer>(app_->createView("TestRootLayer", args));
    ASSERT_NE(layer, nullptr) << args.size();
    EXPECT_EQ(layer->getContentSize(), pf::Size(1138, 640));
    EXPECT_NE(TestEnterNode::of(*layer), nullptr);
  }
}

// The names the client's start-up checks hold the layer, the button and every tool of the menu.
TEST_F(DevToolsTest, TheCompositionNamesTheToolsItOpens) {
  const auto& opened = AppViews::getOpenedNames();
  for (const std::string& name : DevTools::getOpenedNames()) {
    EXPECT_NE(std::find(opened.begin(), opened.end(), name), opened.end()) << name;
    EXPECT_TRUE(ViewRegistry::hasView(name)) << name;
  }
  EXPECT_GT(DevTools::getOpenedNames().size(), 80u) << "every tool of the menu";
  EXPECT_TRUE(SceneRegistry::getInstance().hasScene("TestScene"));
}

}  // namespace
}  // namespace mj
