// The developer button and the test menu on a running screen, driven by touches as a finger makes
// them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/EventDispatcher.h"
#include "platform/files/FileUtils.h"
#include "services/models/hall/HallManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/DebugSwitches.h"
#include "support/SourceTree.h"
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
#include "ui/views/game/table/TableSceneFixture.h"
#include "ui/views/public/SceneMenuNode.h"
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
  EXPECT_EQ(buttonCentre(),
            pf::Vec2(569 - TestEnterNode::kTitleHalfWidth - TestEnterNode::kWidth / 2, 640 - TestEnterNode::kHeight / 2))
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

// A drag that stays within 44 points of the centre and ends on the button is still a tap; beyond
// that the button moves with the finger and opens nothing.
TEST_F(TestEnterNodeTest, AShortDragOpensTheMenuAndALongOneMovesTheButton) {
  ASSERT_NE(button(), nullptr);
  dragBy(pf::Vec2(-TestEnterNode::kWidth / 2 + 4, 0));
  ASSERT_NE(menu(), nullptr) << "released inside, near its edge";
  EXPECT_EQ(buttonCentre(),
            pf::Vec2(569 - TestEnterNode::kTitleHalfWidth - TestEnterNode::kWidth / 2, 640 - TestEnterNode::kHeight / 2))
      << "not moved";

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

// The title pictures the node's screen shows: the scene menus' and the arena standings', with the
// standings' plate, 380 wide round its words.
std::vector<pf::Rect> titlePictures(const pf::Node& root) {
  std::vector<pf::Rect> boxes;
  walkShown(root, [&](const pf::Node& node) {
    pf::NodePtr title;
    if (const auto* menu = dynamic_cast<const SceneMenuNode*>(&node)) title = menu->getTitleImage();
    if (const auto* standings = dynamic_cast<const SituationSettleLayer*>(&node)) {
      title = standings->getTitleImage();
      const pf::Rect words = testsupport::screenBox(*title);
      boxes.emplace_back(words.getMidX() - 190, words.getMinY(), 380, words.size.height);
    }
    if (title && title->isVisible()) boxes.push_back(testsupport::screenBox(*title));
  });
  return boxes;
}

// What of the screen the developer button covers: its buttons, texts, dialog titles and title
// pictures, by class; and how many of them there are.
std::pair<std::vector<std::string>, int> coveredBy(const pf::Node& screen, const pf::Rect& tab) {
  std::vector<std::string> covered;
  int seen = 0;
  walkShown(screen, [&](const pf::Node& node) {
    const bool needed = dynamic_cast<const VKButton*>(&node) || dynamic_cast<const AlertFrameNode*>(&node) ||
                        dynamic_cast<const pf::Label*>(&node) || dynamic_cast<const pf::Text*>(&node);
    if (!needed) return;
    ++seen;
    const pf::Rect box = dynamic_cast<const AlertFrameNode*>(&node)
                             ? testsupport::screenBox(*static_cast<const AlertFrameNode&>(node).getTitleBg())
                             : testsupport::screenBox(node);
    if (box.size.width > 0 && box.intersectsRect(tab)) covered.push_back(NodeHelpers::className(node));
  });
  for (const pf::Rect& title : titlePictures(screen)) {
    ++seen;
    if (title.intersectsRect(tab)) covered.push_back("title picture");
  }
  return {covered, seen};
}

// Every button, text and title picture a screen shows, its dialogs' titles included, stays clear of
// the developer button and its version line: home (its nickname), the room picker, the arena's home
// and team screens with their title pictures, the store, the store with the activity centre open
// above it, the bag, the private hall and table (the heart counter), the room list, a gold and an
// arena table, and the arena standings, which the arena table shows in its own content under the
// developer layer.
TEST_F(TestEnterNodeTest, TheButtonCoversNoButtonTextOrTitleOfAnyScreen) {
  logIn();
  gMgr().getUserManager()->getUserData()->setNickname("雀神");
  pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/");  // the pictures named from the source root
  enum class Over { kNothing, kDialog, kStandings };
  struct Case {
    const char* scene;
    pf::Table params;
    Over over;
  };
  const pf::Table singleRooms{{"isSingle", true}, {"hallIdList", gMgr().getHallManager()->getShowSingleHallIdList()}};
  const Case cases[] = {{"HomeScene", pf::Table(), Over::kNothing},
                        {"ChooseMjModeScene", pf::Table{{"isRoomPick", true}}, Over::kNothing},
                        {"ArenaHomeScene", pf::Table(), Over::kNothing},
                        {"ArenaTeamScene", pf::Table(), Over::kNothing},
                        {"StoreScene", pf::Table(), Over::kNothing},
                        {"StoreScene", pf::Table(), Over::kDialog},
                        {"BagScene", pf::Table(), Over::kNothing},
                        {"PrivateHallScene", pf::Table(), Over::kNothing},
                        {"PrivateTableScene", pf::Table(), Over::kNothing},
                        {"RoomScene", singleRooms, Over::kNothing},
                        {"GameOnlineScene", pf::Table(), Over::kNothing},
                        {"GameArenaScene", pf::Table(), Over::kNothing},
                        {"HomeScene", pf::Table(), Over::kStandings}};
  for (const Case& c : cases) {
    const bool withDialog = c.over != Over::kNothing;
    SCOPED_TRACE(std::string(c.scene) + (withDialog ? " with a dialog" : ""));
    enter(c.scene, c.params);
    settle();
    alerts().popAllAlertLayer(true);  // what a screen offers on arrival
    settle();
    if (c.over == Over::kDialog) {
      SystemAlertOpeners(alerts()).showActivityAlert(false, true, pf::Table::object());
      settle();
    }
    if (c.over == Over::kStandings) {
      app_->getController()->getSceneRootLayer()->addChild(SituationSettleLayer::create(), 50);
      settle();
    }
    ASSERT_NE(button(), nullptr);
    const auto [covered, seen] = coveredBy(runningScene(), testsupport::screenBox(*button()->getButtonNode()));
    EXPECT_GT(seen, 0);
    EXPECT_EQ(covered, std::vector<std::string>{});
    testsupport::screenshot(std::string("debug_button_on_") + c.scene +
                            (c.over == Over::kDialog ? "_dialog" : c.over == Over::kStandings ? "_standings" : ""));
  }
}

// The single-play tables of two and of four players, a round dealt: the other seats' hands along the
// top edge are pictures, not texts; the table's texts stay clear of the button.
class TestEnterNodeOnTablesTest : public tabletest::TableSceneFixture {
 protected:
  void SetUp() override {
    TableSceneFixture::SetUp();
    if constexpr (kIsRelease) GTEST_SKIP() << "release builds have no developer layer";
  }
};

TEST_F(TestEnterNodeOnTablesTest, TheButtonCoversNoTextOfATable) {
  const struct {
    int hallId, roomId;
    const char* name;
  } tables[] = {{101, 1011, "two"}, {102, 1021, "four"}};
  for (const auto& t : tables) {
    SCOPED_TRACE(t.name);
    if (&t != tables) {  // each table in a client of its own
      TearDown();
      SetUp();
    }
    ASSERT_NO_FATAL_FAILURE(openDealtTable(t.hallId, t.roomId, 0.5f));
    const auto& layer = app_->getController()->getTestRootLayer();
    ASSERT_NE(layer, nullptr);
    const auto [covered, seen] = coveredBy(runningScene(), testsupport::screenBox(*TestEnterNode::of(*layer)->getButtonNode()));
    EXPECT_GT(seen, 0);
    EXPECT_EQ(covered, std::vector<std::string>{});
    testsupport::screenshot(std::string("debug_button_on_single_table_of_") + t.name);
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
