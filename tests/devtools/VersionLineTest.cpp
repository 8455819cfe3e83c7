// The version line of developer builds on a running screen, with a dialog open over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/files/FileUtils.h"
#include "platform/render/ScreenCapture.h"
#include "platform/ui/Text.h"
#include "services/configs/fromExcel/GameRuleContentTabConfig.h"
#include "services/configs/fromExcel/GameRuleFormatConfig.h"
#include "services/configs/fromExcel/GameRuleTabConfig.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/DebugSwitches.h"
#include "support/Screenshot.h"
#include "support/ScreenFixture.h"
#include "services/ManagerRegistry.h"
#include "services/models/hall/HallManager.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/RoomController.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/room/RoomRootLayer.h"
#include "ui/views/rules/RulesAlertLayer.h"
#include "ui/views/system/SystemAlertOpeners.h"
#include "devtools/TestEnterNode.h"
#include "devtools/TestRootLayer.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

// The text node under the node whose words begin with the version line's word.
pf::Text* findVersionLine(pf::Node& node) {
  if (auto* text = dynamic_cast<pf::Text*>(&node); text && text->getString().rfind("版本：", 0) == 0) return text;
  for (const auto& child : node.getChildren()) {
    if (pf::Text* found = findVersionLine(*child)) return found;
  }
  return nullptr;
}

// The node's box in screen coordinates.
pf::Rect worldBox(const pf::Node& node) {
  const pf::Vec2 lower = node.convertToWorldSpace(pf::Vec2(0, 0));
  const pf::Vec2 upper = node.convertToWorldSpace(pf::Vec2(node.getContentSize().width, node.getContentSize().height));
  return pf::Rect(lower.x, lower.y, upper.x - lower.x, upper.y - lower.y);
}

class VersionLineTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    for (DataTableHolder* t : {&GameRuleTabConfig(), &GameRuleContentTabConfig(), &GameRuleFormatConfig()}) t->reload();
    enterStore();
  }
  std::shared_ptr<TestEnterNode> button() const {
    const auto& layer = app_->getController()->getTestRootLayer();
    return layer ? TestEnterNode::of(*layer) : nullptr;
  }
  void TearDown() override {
    AlertViewRegistry::reset();
    ScreenFixture::TearDown();
  }
};

// Developer builds (the only ones with a developer layer) show the version on the developer button,
// under its word, so that it goes where the button goes and fades with it.
TEST_F(VersionLineTest, TheDeveloperButtonCarriesTheVersion) {
  if constexpr (kIsRelease) GTEST_SKIP() << "release builds have no developer layer";
  const auto layer = std::dynamic_pointer_cast<TestRootLayer>(app_->getController()->getTestRootLayer());
  ASSERT_NE(layer, nullptr);
  ASSERT_NE(layer->getVersionLabel(), nullptr);
  EXPECT_EQ(layer->getVersionLabel().get(), findVersionLine(runningScene())) << "the line on the screen is the layer's";
  EXPECT_EQ(layer->getVersionLabel()->getString(), "版本：\n" + gAppMiddleMgr().getVersion());
  ASSERT_NE(button(), nullptr);
  EXPECT_EQ(layer->getVersionLabel()->getParent(), button()->getButtonNode().get());
  const pf::Rect tab = worldBox(*button()->getButtonNode());
  const pf::Rect line = worldBox(*layer->getVersionLabel());
  EXPECT_TRUE(tab.containsPoint(pf::Vec2(line.getMinX(), line.getMinY())) && tab.containsPoint(pf::Vec2(line.getMaxX(), line.getMaxY())))
      << "inside the button";
  EXPECT_LT(line.getMaxY(), worldBox(*button()->getLabel()).getMinY() + 1) << "under the word";
  EXPECT_LT(layer->getLocalZOrder(), app_->getController()->getAlertRootLayer()->getLocalZOrder());

  // A touch elsewhere fades the button, the line with it.
  pf::Director::getInstance().getEventDispatcher().dispatchTouch(pf::TouchPhase::Began, 0, pf::Vec2(569, 300));
  pf::Director::getInstance().getEventDispatcher().dispatchTouch(pf::TouchPhase::Ended, 0, pf::Vec2(569, 300));
  EXPECT_EQ(layer->getVersionLabel()->getOpacity(), TestEnterNode::kFadedLabel);
  testsupport::screenshot("version_line_on_debug_button");
}

// The room picker's own title stands at the top centre: the button with its line keeps clear of it.
TEST_F(VersionLineTest, TheLineKeepsClearOfAScreensTitle) {
  if constexpr (kIsRelease) GTEST_SKIP() << "release builds show no version line";
  pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/");  // the pictures named from the source root
  enter("RoomScene", pf::Table{{"isSingle", true}, {"hallIdList", gMgr().getHallManager()->getShowSingleHallIdList()}});
  settle();
  app_->getController()->getAlertRootLayer()->popAllAlertLayer(true);  // the gift offer on arrival
  settle();
  auto rooms = std::dynamic_pointer_cast<RoomController>(runningScene().getController());
  ASSERT_NE(rooms, nullptr);
  const pf::NodePtr& title = rooms->getRoomRootLayer()->getRoomMenu()->getTitleImage();
  ASSERT_NE(title, nullptr);
  ASSERT_NE(findVersionLine(runningScene()), nullptr);
  auto line = button()->getButtonNode();

  const pf::Image both = testsupport::screenshot("version_line_room_title");
  line->setVisible(false);
  const pf::Image titleOnly = pf::ScreenCapture::captureRunningScene();
  line->setVisible(true);
  title->setVisible(false);
  const pf::Image lineOnly = pf::ScreenCapture::captureRunningScene();
  int shared = 0;
  for (int y = 0; y < both.height(); ++y)
    for (int x = 0; x < both.width(); ++x)
      shared += !(both.pixel(x, y) == titleOnly.pixel(x, y)) && !(both.pixel(x, y) == lineOnly.pixel(x, y));
  EXPECT_EQ(shared, 0) << "pixels that the button with its line and the title both draw";
}

}  // namespace
}  // namespace mj
