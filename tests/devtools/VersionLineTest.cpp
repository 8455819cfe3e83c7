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
  // The developer button stands over the line at the top centre; the pixel checks below are about
  // the line itself, so the button is put aside first.
  void hideDeveloperButton() {
    const auto& layer = app_->getController()->getTestRootLayer();
    ASSERT_NE(layer, nullptr);
    auto button = TestEnterNode::of(*layer);
    ASSERT_NE(button, nullptr);
    button->setVisible(false);
  }
  void TearDown() override {
    AlertViewRegistry::reset();
    ScreenFixture::TearDown();
  }
};

// Developer builds (the only ones with a developer layer) show the version in grey at the top.
TEST_F(VersionLineTest, TheDeveloperLayerShowsTheVersionAtTheTop) {
  if constexpr (kIsRelease) GTEST_SKIP() << "release builds have no developer layer";
  const auto layer = std::dynamic_pointer_cast<TestRootLayer>(app_->getController()->getTestRootLayer());
  ASSERT_NE(layer, nullptr);
  ASSERT_NE(layer->getVersionLabel(), nullptr);
  EXPECT_EQ(layer->getVersionLabel().get(), findVersionLine(runningScene())) << "the line on the screen is the layer's";
  EXPECT_EQ(layer->getVersionLabel()->getString(), "版本：" + gAppMiddleMgr().getVersion());
  EXPECT_EQ(layer->getVersionLabel()->getPosition(), pf::Vec2(569, 629));
  EXPECT_EQ(layer->getVersionLabel()->getLocalZOrder(), 1);
  EXPECT_LT(layer->getLocalZOrder(), app_->getController()->getAlertRootLayer()->getLocalZOrder());
}

// The line stands at the top centre of every screen, where large dialogs have their titles: it
// lies under the dialogs, so that a dialog's title is drawn over it.
TEST_F(VersionLineTest, ADialogTitleCoversTheVersionLine) {
  if constexpr (kIsRelease) GTEST_SKIP() << "release builds show no version line";
  pf::Text* line = findVersionLine(runningScene());
  ASSERT_NE(line, nullptr);
  hideDeveloperButton();

  auto& alerts = *app_->getController()->getAlertRootLayer();
  SystemAlertOpeners(alerts).showRulesAlertLayer(pf::Table{{"markTabId", 6}});
  settle();
  auto dialog = std::dynamic_pointer_cast<RulesAlertLayer>(alerts.getAlertArr().back());
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->getFrameNode()->getTitle(), nullptr);
  const pf::Rect title = worldBox(*dialog->getFrameNode()->getTitle());
  ASSERT_TRUE(title.intersectsRect(worldBox(*line))) << "the title lies where the line is";

  const pf::Image shown = testsupport::screenshot("version_line_under_dialog");
  line->setVisible(false);
  const pf::Image hidden = pf::ScreenCapture::captureRunningScene();
  // Drawn under the dialog, the grey line shows at most faintly through the title (whose stand-in
  // picture is slightly translucent) and the dialog's shade; drawn over it, it stands out whole.
  int strongest = 0;
  for (int y = static_cast<int>(title.getMinY()); y < static_cast<int>(title.getMaxY()); ++y)
    for (int x = static_cast<int>(title.getMinX()); x < static_cast<int>(title.getMaxX()); ++x) {
      const pf::Image::Pixel a = shown.pixel(x, 639 - y), b = hidden.pixel(x, 639 - y);
      strongest = std::max({strongest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
  EXPECT_LT(strongest, 24) << "the line shows over the title";
}

// The room picker's own title stands at the top centre too: the line keeps above it.
TEST_F(VersionLineTest, TheLineKeepsClearOfAScreensTitle) {
  if constexpr (kIsRelease) GTEST_SKIP() << "release builds show no version line";
  pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/");  // the pictures named from the source root
  enter("RoomScene", pf::Table{{"isSingle", true}, {"hallIdList", gMgr().getHallManager()->getShowSingleHallIdList()}});
  settle();
  app_->getController()->getAlertRootLayer()->popAllAlertLayer(true);  // the gift offer on arrival
  settle();
  auto rooms = std::dynamic_pointer_cast<RoomController>(runningScene().getController());
  ASSERT_NE(rooms, nullptr);
  const pf::SpritePtr& title = rooms->getRoomRootLayer()->getRoomMenu()->getTitle();
  ASSERT_NE(title, nullptr);
  pf::Text* line = findVersionLine(runningScene());
  ASSERT_NE(line, nullptr);
  hideDeveloperButton();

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
  EXPECT_EQ(shared, 0) << "pixels that the line and the title both draw";
}

}  // namespace
}  // namespace mj
