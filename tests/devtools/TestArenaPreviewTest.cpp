// The arena previews: the level change both ways from the level table, effects that remove
// themselves when they end, and the real arena dialogs under the controller.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "services/utils/DebugSwitches.h"
#include "support/Screenshot.h"
#include "support/ScreenFixture.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/arena/ArenaTeamInviteAlertLayer.h"
#include "ui/views/pay/PayViews.h"
#include "devtools/TestArenaAlertNode.h"
#include "devtools/TestArenaAnimsLayer.h"
#include "devtools/TestViews.h"

namespace mj {
namespace {

// Each test opens one preview window through open, which pushes it on the controller's dialog
// stack and returns it as its own class. The test then triggers effects or dialogs by their button
// label and advances time with step or settle.
class TestArenaPreviewTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // GTEST_SKIP returns from SetUp at once, so the registration and the store entry below do not
    // run, and neither does the test body.
    if constexpr (kIsRelease) GTEST_SKIP() << "release builds have no developer tools";
    TestViews::registerViews();
    enterStore();
  }
  AlertRootLayer& alerts() const { return *app_->getController()->getAlertRootLayer(); }
  template <class Window>
  std::shared_ptr<Window> open(const std::string& view) {
    // The registry is asked by name and the result is cast, so the name and Window must stand for
    // the same class.
    auto window = std::dynamic_pointer_cast<Window>(ViewRegistry::createView(view, {}));
    alerts().pushAlertLayer(window);
    settle();
    return window;
  }
};

// Up goes from level 2 to 3 with +88 points, down the other way with −88.
TEST_F(TestArenaPreviewTest, TheLevelChangeUsesLevelsTwoAndThree) {
  auto arena = gMgr().getArenaManager();
  // The expected tables are read from the level data itself, so a change in a level's values does
  // not break this test.
  const auto two = arena->getArenaDataByLevel(2), three = arena->getArenaDataByLevel(3);
  ASSERT_NE(two, nullptr);
  ASSERT_NE(three, nullptr);
  const pf::Table up = TestArenaAnimsLayer::levelChange(true), down = TestArenaAnimsLayer::levelChange(false);
  EXPECT_EQ(up["oldLevelData"], two->toTable());
  EXPECT_EQ(up["newLevelData"], three->toTable());
  EXPECT_EQ(down["oldLevelData"], three->toTable());
  EXPECT_EQ(up["pointInfo"]["deltaPoint"], 88);
  EXPECT_EQ(down["pointInfo"]["deltaPoint"], -88);
  EXPECT_EQ(down["winrateInfo"], up["winrateInfo"]);
}

// The window's effects are its own children and leave when they end; the level change is a dialog.
TEST_F(TestArenaPreviewTest, EffectsPlayOnTheWindowAndRemoveThemselves) {
  auto window = open<TestArenaAnimsLayer>("test.TestArenaAnimsLayer");
  ASSERT_NE(window, nullptr);
  struct Case {
    const char* label;
    const char* shot;
  };
  for (const Case& c : {Case{"战报", "test_arena_report"}, Case{"队伍胜利", "test_arena_team_win"},
                        Case{"队伍失败", "test_arena_team_lose"}}) {
    SCOPED_TRACE(c.label);
    auto node = window->play(c.label);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getParent(), window.get());
    EXPECT_EQ(node->getLocalZOrder(), TestArenaAnimsLayer::kEffectZ);
    // 40 steps of 0.05 make 2 seconds, so the screenshot shows the effect under way rather than
    // its first frame.
    for (int i = 0; i < 40; ++i) step(0.05f);
    testsupport::screenshot(c.shot);
    // The loop ends as soon as the node has lost its parent. The cap of 200 steps, 10 more
    // seconds, lets an effect that never ends fail the next check instead of hanging the test. The
    // shared pointer keeps the node readable after its removal.
    for (int i = 0; i < 200 && node->getParent(); ++i) step(0.05f);
    EXPECT_EQ(node->getParent(), nullptr) << "gone when it ends";
  }
  // The envelope is only started and pictured after 30 steps, 1.5 seconds; its end is not checked
  // here.
  auto opening = window->play("打开红包");
  ASSERT_NE(opening, nullptr);
  for (int i = 0; i < 30; ++i) step(0.05f);
  testsupport::screenshot("test_arena_envelope");

  // The stack already holds the preview window, so the check compares with the size before the tap
  // rather than with a fixed number.
  const std::size_t before = alerts().getAlertArr().size();
  auto dialog = window->play("等级提升");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(alerts().getAlertArr().size(), before + 1) << "on the dialog stack";
}

// Every button opens its real dialog with the controller as target.
TEST_F(TestArenaPreviewTest, TheArenaDialogsOpenUnderTheController) {
  auto window = open<TestArenaAlertNode>("test.TestArenaAlertNode");
  struct Case {
    const char* label;
    int id;
  };
  const Case cases[] = {{"金币不足-竞技模式", AlertId::kArenaGoldNotEnough}, {"有牌局未完成-竞技模式", AlertId::kArenaHasNoDoneGame},
                        {"规则说明-竞技模式", AlertId::kArenaRules},         {"组队邀请-竞技模式", AlertId::kArenaInviteTeam},
                        {"退出牌桌-竞技模式", AlertId::kArenaForceLeaveSeat}, {"退出队伍-竞技模式", AlertId::kArenaLeaveSeat},
                        {"提前退出牌桌-竞技模式", AlertId::kArenaLeaveTeam}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto dialog = window->open(c.label);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getId(), c.id);
    // The controller is cast to ViewTarget so that both sides are pointers of one type; the check
    // is for the same object, not for an equal one.
    EXPECT_EQ(dialog->getTarget(), std::dynamic_pointer_cast<ViewTarget>(app_->getController()));
    settle();
    if (c.id == AlertId::kArenaInviteTeam) testsupport::screenshot("test_arena_invite");
    // Each dialog is hidden and settled before the next label is opened, so the seven cases run
    // one after another.
    dialog->hide(false);
    settle();
  }
}

}  // namespace
}  // namespace mj
