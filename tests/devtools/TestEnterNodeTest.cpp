// The developer button and the test menu on a running screen, driven by touches as a finger makes
// them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/EventDispatcher.h"
#include "services/utils/DebugSwitches.h"
#include "support/BackKey.h"
#include "support/ScreenBox.h"
#include "support/Screenshot.h"
#include "support/ScreenFixture.h"
#include "support/Tap.h"
#include "ui/controllers/ControllerBase.h"
#include "services/utils/NodeHelpers.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/game/arena/SituationSettleLayer.h"
#include "platform/render/Label.h"
#include "platform/ui/Text.h"
#include "ui/views/system/SystemAlertOpeners.h"
#include "devtools/TestRootLayer.h"
#include "devtools/TestEnterNode.h"
#include "devtools/TestGameRankmatchInfoLayer.h"
#include "devtools/TestMenuLayer.h"
#include "devtools/TestPendingToolLayer.h"
#include "devtools/TestTableToolViews.h"
#include "devtools/TestViewConfig.h"

namespace mj {
namespace {

using pf::TouchPhase;

void touch(TouchPhase phase, const pf::Vec2& at) {
  pf::Director::getInstance().getEventDispatcher().dispatchTouch(phase, 0, at);
}

// A node under the developer layer that records the touches it is offered.
struct TouchRecorder {
  int began = 0;
  pf::TouchListenerPtr listener;
  explicit TouchRecorder(pf::Node& owner) {
    listener = pf::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](const pf::Touch&) {
      ++began;
      return true;
    };
    pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, &owner);
  }
};

// Every node shown under `root` (itself and its ancestors visible), outside the developer layer.
void walkShown(const pf::Node& root, const std::function<void(const pf::Node&)>& visit) {
  if (!root.isVisible() || dynamic_cast<const TestRootLayer*>(&root)) return;
  visit(root);
  for (const auto& child : root.getChildren()) walkShown(*child, visit);
}

class TestEnterNodeTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    if constexpr (kIsRelease) GTEST_SKIP() << "release builds have no developer layer";
    enterStore();
  }
  // The rank-match preview, opened from the menu, keeps its cases for the client's run.
  void TearDown() override {
    TestGameRankmatchInfoLayer::forgetCases();
    ScreenFixture::TearDown();
  }
  std::shared_ptr<TestEnterNode> button() const {
    const auto& layer = app_->getController()->getTestRootLayer();
    return layer ? TestEnterNode::of(*layer) : nullptr;
  }
  pf::Vec2 buttonCentre() const {
    const auto& node = *button()->getButtonNode();
    return node.convertToWorldSpace(pf::Vec2(TestEnterNode::kWidth / 2, TestEnterNode::kHeight / 2));
  }
  AlertRootLayer& alerts() const { return *app_->getController()->getAlertRootLayer(); }
  TestMenuLayerPtr menu() const {
    for (const auto& alert : alerts().getAlertArr())
      if (auto found = std::dynamic_pointer_cast<TestMenuLayer>(alert)) return found;
    return nullptr;
  }
  // A drag from the button's centre by `by`, in steps of at most 5 points, released there.
  void dragBy(const pf::Vec2& by) {
    const pf::Vec2 from = buttonCentre();
    touch(TouchPhase::Began, from);
    const int steps = 10;
    for (int i = 1; i <= steps; ++i) touch(TouchPhase::Moved, from + pf::Vec2(by.x * i / steps, by.y * i / steps));
    touch(TouchPhase::Ended, from + by);
  }
};

// The button sits at the top centre; a touch on empty screen fades it and still reaches the scene
// below; a touch on it restores it.
TEST_F(TestEnterNodeTest, ATouchElsewhereFadesTheButtonAndGoesOnBelow) {
  ASSERT_NE(button(), nullptr);
  EXPECT_EQ(button()->getLocalZOrder(), 99);
  EXPECT_EQ(app_->getController()->getTestRootLayer()->getLocalZOrder(), 99);
  EXPECT_EQ(buttonCentre(), pf::Vec2(569 - TestEnterNode::kTitleHalfWidth - TestEnterNode::kWidth / 2, 640 - 22))
      << "hanging from the top, left of the titles";
  testsupport::screenshot("debug_button_opaque");

  // Above the screen's own content, under the developer layer.
  auto scenery = pf::Node::create();
  scenery->setContentSize(pf::Size(1138, 640));
  app_->getController()->getSceneRootLayer()->addChild(scenery, 10000);
  TouchRecorder below(*scenery);
  touch(TouchPhase::Began, pf::Vec2(300, 300));
  touch(TouchPhase::Ended, pf::Vec2(300, 300));
  EXPECT_EQ(below.began, 1) << "the touch goes on to the scene";
  EXPECT_EQ(button()->getBackground()->getOpacity(), TestEnterNode::kFadedBackground);
  EXPECT_EQ(button()->getLabel()->getOpacity(), TestEnterNode::kFadedLabel);
  EXPECT_EQ(menu(), nullptr);
  testsupport::screenshot("debug_button_faded");

  touch(TouchPhase::Began, buttonCentre());
  EXPECT_EQ(below.began, 1) << "a touch on the button is its own";
  EXPECT_EQ(button()->getBackground()->getOpacity(), 255);
  EXPECT_EQ(button()->getLabel()->getOpacity(), 255);
  touch(TouchPhase::Cancelled, buttonCentre());
}

// A drag that stays within 44 points of the centre is still a tap; beyond that the button moves
// with the finger and opens nothing.
TEST_F(TestEnterNodeTest, AShortDragOpensTheMenuAndALongOneMovesTheButton) {
  ASSERT_NE(button(), nullptr);
  dragBy(pf::Vec2(-40, 0));
  ASSERT_NE(menu(), nullptr) << "released inside after 40 points";
  EXPECT_EQ(buttonCentre(), pf::Vec2(569 - TestEnterNode::kTitleHalfWidth - TestEnterNode::kWidth / 2, 618)) << "not moved";

  alerts().popAllAlertLayer(true);
  settle();
  const pf::Vec2 before = buttonCentre();
  dragBy(pf::Vec2(-60, -40));
  EXPECT_EQ(menu(), nullptr);
  const pf::Vec2 moved = buttonCentre() - before;
  EXPECT_LT(moved.x, -10) << "the button follows the finger once the drag has begun";
  EXPECT_LT(moved.y, -5);
  EXPECT_FALSE(button()->isDragging()) << "the flag is cleared at the end of the touch";
}

// Every button and text a screen shows, its dialogs' titles included, stays clear of the developer
// button and its version line: home (its nickname), the room picker, the ranked-match home, the
// store, the store with the activity centre open above it, and the arena standings, which the
// arena table shows in its own content under the developer layer.
TEST_F(TestEnterNodeTest, TheButtonCoversNoButtonOrDialogTitleOfAnyScreen) {
  logIn();
  enum class Over { kNothing, kDialog, kStandings };
  struct Case {
    const char* scene;
    pf::Table params;
    Over over;
  };
  const Case cases[] = {{"HomeScene", pf::Table(), Over::kNothing},
                        {"ChooseMjModeScene", pf::Table{{"isRoomPick", true}}, Over::kNothing},
                        {"ArenaHomeScene", pf::Table(), Over::kNothing},
                        {"StoreScene", pf::Table(), Over::kNothing},
                        {"StoreScene", pf::Table(), Over::kDialog},
                        {"HomeScene", pf::Table(), Over::kStandings}};
  for (const Case& c : cases) {
    const bool withDialog = c.over != Over::kNothing;
    SCOPED_TRACE(std::string(c.scene) + (withDialog ? " with a dialog" : ""));
    enter(c.scene, c.params);
    settle();
    if (c.over == Over::kDialog) {
      SystemAlertOpeners(alerts()).showActivityAlert(false, true, pf::Table::object());
      settle();
    }
    if (c.over == Over::kStandings) {
      alerts().popAllAlertLayer(true);
      auto standings = SituationSettleLayer::create();
      app_->getController()->getSceneRootLayer()->addChild(standings, 50);
      settle();
      // The title plate is 380 wide round the title's words.
      const pf::Rect words = testsupport::screenBox(*standings->getTitleImage());
      const pf::Rect plate(words.getMidX() - 190, words.getMinY(), 380, words.size.height);
      EXPECT_FALSE(plate.intersectsRect(testsupport::screenBox(*button()->getButtonNode()))) << "the standings' title plate";
    }
    ASSERT_NE(button(), nullptr);
    const pf::Rect tab = testsupport::screenBox(*button()->getButtonNode());
    std::vector<std::string> covered;
    int seen = 0;
    walkShown(runningScene(), [&](const pf::Node& node) {
      const bool needed = dynamic_cast<const VKButton*>(&node) || dynamic_cast<const AlertFrameNode*>(&node) ||
                          dynamic_cast<const pf::Label*>(&node) || dynamic_cast<const pf::Text*>(&node);
      if (!needed) return;
      ++seen;
      const pf::Rect box = dynamic_cast<const AlertFrameNode*>(&node)
                               ? testsupport::screenBox(*static_cast<const AlertFrameNode&>(node).getTitleBg())
                               : testsupport::screenBox(node);
      if (box.size.width > 0 && box.intersectsRect(tab)) covered.push_back(NodeHelpers::className(node));
    });
    EXPECT_GT(seen, 0);
    EXPECT_EQ(covered, std::vector<std::string>{});
    testsupport::screenshot(std::string("debug_button_on_") + c.scene +
                            (c.over == Over::kDialog ? "_dialog" : c.over == Over::kStandings ? "_standings" : ""));
  }
}

// On the design screen the tiles are about 359.3 × 106; sixteen entries fill two pages and the
// sixteenth is the top-left tile of page 2, reported as 16.
TEST_F(TestEnterNodeTest, SixteenEntriesMakeTwoPages) {
  const pf::Size tile = TestMenuLayer::tileSize(pf::Size(1138, 640));
  EXPECT_NEAR(tile.width, 359.33f, 0.01f);
  EXPECT_FLOAT_EQ(tile.height, 106);

  std::vector<TestMenuEntry> entries;
  for (int i = 1; i <= 16; ++i) entries.push_back({"工具" + std::to_string(i), "", ""});
  auto layer = TestMenuLayer::create(entries);
  std::vector<std::string> chosen;
  layer->setCallBack([&](TestMenuLayer&, const TestMenuEntry& entry) { chosen.push_back(entry.name); });
  alerts().pushAlertLayer(layer);
  settle();
  ASSERT_EQ(layer->getPageView()->getPages().size(), 2u);
  EXPECT_EQ(layer->getTile(1)->getPosition(), layer->getTile(16)->getPosition()) << "both top-left";
  EXPECT_EQ(layer->getTile(16)->getParent(), layer->getPageView()->getPages()[1].get());
  EXPECT_EQ(layer->getTile(1)->getPosition(), pf::Vec2(20, 640 - 65 - 106));
  testsupport::screenshot("test_menu_sixteen_page1");

  layer->getPageView()->scrollToPage(1, 0);
  settle();
  testsupport::tap(*layer->getTile(16));
  EXPECT_EQ(layer->getLastTappedIndex(), 16);
  ASSERT_EQ(chosen, std::vector<std::string>{"工具16"});
  testsupport::tapAt(pf::Vec2(20 + tile.width + 5, 300));  // the gap between two columns
  EXPECT_EQ(chosen.size(), 1u) << "a tap in a gap does nothing";
}

// Entering the test scene shows the menu at once, the real entries in the config's order.
TEST_F(TestEnterNodeTest, TheTestSceneShowsTheMenu) {
  enter("TestScene");
  ASSERT_NE(menu(), nullptr);
  ASSERT_EQ(menu()->getEntries().size(), TestViewConfig::entries().size());
  EXPECT_EQ(menu()->getEntries().front().sceneName, "TestScene");
  settle();
  testsupport::screenshot("test_menu_page1");
  menu()->getPageView()->scrollToPage(1, 0);
  settle();
  testsupport::screenshot("test_menu_page2");
}

// On the test scene the menu is all there is: its close button, or the back key, leaves for the
// home screen.
TEST_F(TestEnterNodeTest, ClosingTheTestScenesMenuGoesHome) {
  const struct {
    const char* what;
    bool backKey;
  } cases[] = {{"the close button", false}, {"the back key", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    enter("TestScene");
    settle();
    ASSERT_NE(menu(), nullptr);
    if (c.backKey) {
      testsupport::pressBackKey();
    } else {
      testsupport::tap(*menu()->getCloseButton());
    }
    settle();
    EXPECT_EQ(runningScene().getSceneName(), "HomeScene");
  }
}

// A tap on "调试" opens the menu, and every view entry of the menu opens a tool window on top of
// it; closing the window brings the menu back.
TEST_F(TestEnterNodeTest, EveryMenuEntryOpensItsWindow) {
  testsupport::tapAt(buttonCentre());
  auto opened = menu();
  ASSERT_NE(opened, nullptr);
  settle();
  int windows = 0, pending = 0;
  const auto& entries = opened->getEntries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].viewName.empty()) continue;
    const int index = static_cast<int>(i) + 1;
    opened->getPageView()->scrollToPage(TestMenuLayer::pageOf(index), 0);
    settle();
    const std::size_t before = alerts().getAlertArr().size();
    testsupport::tap(*opened->getTile(index));
    ASSERT_EQ(alerts().getAlertArr().size(), before + 1) << entries[i].viewName;
    auto window = std::dynamic_pointer_cast<TestLayerBase>(alerts().getAlertArr().back());
    ASSERT_NE(window, nullptr) << entries[i].viewName;
    pending += std::dynamic_pointer_cast<TestPendingToolLayer>(window) != nullptr;
    ++windows;
    settle();
    testsupport::tap(*window->getCloseButton());
    settle();
    ASSERT_EQ(alerts().getAlertArr().size(), before) << "closed: " << entries[i].viewName;
    ASSERT_EQ(menu(), opened);
  }
  EXPECT_EQ(windows, static_cast<int>(entries.size()) - 1);
  EXPECT_EQ(windows - pending, 73 + static_cast<int>(TestTableToolViews::factories().size()))
      << "the key editors, overrides, clearing, review, server, protocol, request, bridge, calculator, pattern, "
         "deal-model, statistics, weighted-choice, local game, pause, rank-match preview, AI, package, pay, "
         "preview and table tools are built";
}

}  // namespace
}  // namespace mj
