// The dialog, toast and button previews: the text-dialog walk and its counter, the expiry and
// relief samples, the update notice's answers, stacked toasts and the button-style grid.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/TableReader.h"
#include "platform/ui/Text.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/fromExcel/AlertConfig.h"
#include "services/configs/fromExcel/ButtonConfig.h"
#include "services/models/relief/ReliefManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/DebugSwitches.h"
#include "support/Screenshot.h"
#include "support/ScreenFixture.h"
#include "support/Tap.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ToastNode.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/views/bag/BagViews.h"
#include "ui/views/bag/ItemTimeOverAlertLayer.h"
#include "devtools/TestAlertLayer.h"
#include "devtools/TestButtonLayer.h"
#include "devtools/TestItemTimeOver.h"
#include "devtools/TestReliefEffect.h"
#include "devtools/TestVersionUpdateAlertLayer.h"
#include "devtools/TestViews.h"
#include "devtools/ToastTest.h"

namespace mj {
namespace {

// A text of the node or of one of its descendants.
bool showsText(const pf::NodePtr& node, const std::string& text) {
  // The text has to match as a whole, and whether the node is visible plays no part. Anything that
  // is not a Text fails the cast and goes on to the children.
  if (auto label = std::dynamic_pointer_cast<pf::Text>(node); label && label->getString() == text) return true;
  for (const auto& child : node->getChildren())
    if (showsText(child, text)) return true;
  return false;
}

// Looks for buttons among the window's direct children only, though the title may sit at any depth
// inside the button. The first match wins; null means there is none.
VKButtonPtr buttonTitled(const pf::NodePtr& window, const std::string& title) {
  for (const auto& child : window->getChildren()) {
    auto button = std::dynamic_pointer_cast<VKButton>(child);
    if (button && showsText(button, title)) return button;
  }
  return nullptr;
}

class TestDialogPreviewTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    if constexpr (kIsRelease) GTEST_SKIP() << "release builds have no developer tools";
    TestViews::registerViews();
    // The walk's position is shared by all windows of its class and outlives them, so without this
    // a test would start where the one before it stopped.
    TestAlertLayer::resetPosition();
    enterStore();
  }
  AlertRootLayer& alerts() const { return *app_->getController()->getAlertRootLayer(); }
  // Null has two meanings: the stack is empty, or its top is of another type. A null for
  // NormalAlertLayer is therefore also what a test gets while a tool window lies on top.
  template <class T>
  std::shared_ptr<T> topAlert() const {
    const auto& list = alerts().getAlertArr();
    return list.empty() ? nullptr : std::dynamic_pointer_cast<T>(list.back());
  }
  template <class Window>
  std::shared_ptr<Window> open(const std::string& view) {
    auto window = std::dynamic_pointer_cast<Window>(ViewRegistry::createView(view, {}));
    alerts().pushAlertLayer(window);
    settle();
    return window;
  }
  // A missing title ends only this helper and marks the test failed; the caller goes on to its
  // next line.
  void tap(const pf::NodePtr& window, const std::string& title) {
    auto button = buttonTitled(window, title);
    ASSERT_NE(button, nullptr) << title;
    testsupport::tap(*button);
  }
  static std::string messageOf(const pf::Table& row) { return pf::TableReader::fieldOr(row, "msg", ""); }
};

// The first tap shows row 1; the position goes on in a reopened window; a left or right answer has
// the next row on the stack before the answered one leaves; after the last row comes the first.
TEST_F(TestDialogPreviewTest, TheTextDialogWalkKeepsItsPlaceAndNeverEmptiesTheStack) {
  const auto& rows = AlertConfig().get().rows();
  // The walk needs rows 1, 2 and 3 by hand, and at least one more for the loop that runs to the
  // end.
  ASSERT_GT(rows.size(), 3u);
  auto window = open<TestAlertLayer>("test.TestAlertLayer");
  tap(window, TestAlertLayer::kTitle);
  auto first = topAlert<NormalAlertLayer>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(TestAlertLayer::getPosition(), 1);
  // The window is the dialog's target, so the answers to the dialog come back to the window's
  // alertDidClicked methods.
  EXPECT_EQ(first->getTarget(), std::dynamic_pointer_cast<ViewTarget>(window));
  settle();
  testsupport::screenshot("test_alert_row_1");

  const std::size_t before = alerts().getAlertArr().size();
  // A row may have just one button, so the right one is taken if it is there and the left one
  // otherwise.
  ASSERT_NE(first->getRightButton() ? first->getRightButton() : first->getLeftButton(), nullptr);
  // The answer is handed to the window directly, without a touch, so the stack can be looked at
  // before another frame runs.
  window->alertDidClickedRight(*first, *(first->getRightButton() ? first->getRightButton() : first->getLeftButton()));
  EXPECT_EQ(TestAlertLayer::getPosition(), 2);
  auto second = topAlert<NormalAlertLayer>();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  // A new dialog on top with the count unchanged means that one went in and one came out.
  EXPECT_EQ(alerts().getAlertArr().size(), before) << "the next row is in before the answered one leaves";
  settle();

  // Closing, unlike a left or right answer, brings no next row: the position stays at 2, which is
  // why the reopened window shows row 3.
  window->alertDidClickedClose(*second, nullptr);
  window->close();
  settle();
  EXPECT_EQ(topAlert<NormalAlertLayer>(), nullptr);

  auto reopened = open<TestAlertLayer>("test.TestAlertLayer");
  reopened->showNextAlert();
  EXPECT_EQ(TestAlertLayer::getPosition(), 3) << "the position outlives the window";
  // Starts at 3, the position already reached, and each pass moves on by one: ten rows take seven
  // passes. The dialog shown is hidden first, so the dialogs do not pile up on the stack.
  for (std::size_t shown = 3; shown < rows.size(); ++shown) {
    if (auto top = topAlert<NormalAlertLayer>()) top->hide(false);
    reopened->showNextAlert();
  }
  EXPECT_EQ(TestAlertLayer::getPosition(), static_cast<int>(rows.size()));
  reopened->showNextAlert();
  EXPECT_EQ(TestAlertLayer::getPosition(), 1) << "wraps after the last row";
}

// Seven entries of one day left, or none, in the controller's dialogs above everything else.
TEST_F(TestDialogPreviewTest, TheExpiryDialogsGetSevenEntriesAndKeepTheController) {
  auto window = open<TestItemTimeOver>("test.TestItemTimeOver");
  // `expired` picks the button to tap; the other fields are the dialog id expected and the name of
  // its screenshot.
  struct Case {
    bool expired;
    int id;
    const char* shot;
  };
  for (const Case& c : {Case{false, AlertId::kItemTimeShow, "test_item_time_show"},
                        Case{true, AlertId::kItemTimeOver, "test_item_time_over"}}) {
    SCOPED_TRACE(c.id);
    tap(window, c.expired ? TestItemTimeOver::kOverTitle : TestItemTimeOver::kShowTitle);
    auto dialog = topAlert<ItemTimeOverAlertLayer>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getId(), c.id);
    EXPECT_EQ(dialog->getLocalZOrder(), TestItemTimeOver::kAlertZ);
    // The target is the controller and not the tool window, so answers to these dialogs do not go
    // to the window that opened them.
    EXPECT_EQ(dialog->getTarget(), std::dynamic_pointer_cast<ViewTarget>(app_->getController()));
    EXPECT_EQ(dialog->getItemCells().size(), 7u);
    settle();
    testsupport::screenshot(c.shot);
    // Taken down before the next case, so that topAlert finds that case's dialog and not this one.
    dialog->hide(false);
    settle();
  }
}

// Left alone the sample relief opens the drawn box after 9 s and closes 3 s later, crediting
// nothing and counting no relief.
TEST_F(TestDialogPreviewTest, TheReliefSampleRunsByItselfAndCreditsNothing) {
  logIn();
  auto users = gMgr().getUserManager();
  // A known balance to compare with after the box has opened. The relief count is compared with
  // its own earlier value, so it need not start at zero.
  users->setBean(1000);
  const long long claimedBefore = gMgr().getReliefManager()->getDidAwardTimes();
  auto window = open<TestReliefEffect>("test.TestReliefEffect");
  auto relief = window->getReliefAlert();
  ASSERT_NE(relief, nullptr);
  EXPECT_EQ(relief->getParent(), window.get()) << "the window's child, not on the stack";
  EXPECT_FALSE(relief->getId().has_value());
  settle();
  testsupport::screenshot("test_relief_boxes");

  // Ten steps of one second pass the 9 s mark at which the box opens by itself; the four further
  // steps below outlast the 3 s until it closes.
  for (int i = 0; i < 10; ++i) step(1);
  ASSERT_TRUE(relief->getOpenedBox().has_value());
  testsupport::screenshot("test_relief_opened");
  EXPECT_EQ(users->getBean(), 1000);
  EXPECT_EQ(gMgr().getReliefManager()->getDidAwardTimes(), claimedBefore);
  for (int i = 0; i < 4; ++i) step(1);
  // The shared pointer keeps the dialog alive after it has left the window, so its missing parent
  // can still be read.
  EXPECT_EQ(relief->getParent(), nullptr) << "the confirm closes it by itself";
}

// Close hides the notice; left and right put a new notice on the stack before the answered one goes.
TEST_F(TestDialogPreviewTest, TheUpdateNoticeReopensOnItsAnswers) {
  auto window = open<TestVersionUpdateAlertLayer>("test.TestVersionUpdateAlertLayer");
  tap(window, TestVersionUpdateAlertLayer::kTitle);
  auto notice = topAlert<NormalAlertLayer>();
  ASSERT_NE(notice, nullptr);
  ASSERT_NE(notice->getLeftButton(), nullptr);
  ASSERT_NE(notice->getRightButton(), nullptr);
  settle();
  testsupport::screenshot("test_version_update");
  // A real tap here, where the text-dialog walk calls the handler. The new notice is looked up
  // before any frame passes, and the answered one is known to be gone only after settling.
  testsupport::tap(*notice->getLeftButton());
  auto next = topAlert<NormalAlertLayer>();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, notice);
  settle();
  EXPECT_EQ(notice->getParent(), nullptr);
  // The close answer with no button, given to the new notice: it goes away and no further one
  // takes its place.
  window->alertDidClickedClose(*next, nullptr);
  settle();
  EXPECT_EQ(topAlert<NormalAlertLayer>(), nullptr);
}

// Three taps stack three toasts numbered 1, 2, 3, each newer one below the older ones.
TEST_F(TestDialogPreviewTest, ToastsStackNumbered) {
  auto window = open<ToastTest>("test.ToastTest");
  // No frame runs between the taps, so the three toasts have to share the stack.
  for (int i = 0; i < 3; ++i) tap(window, ToastTest::kToastTitle);
  step(0.2f);
  const auto& stack = app_->getController()->getToastRootLayer()->getStackNode()->getChildren();
  ASSERT_EQ(stack.size(), 3u);
  std::vector<float> heights;
  // The children stand in the order of arrival, so child 0 carries the number 1. The cast relies
  // on the stack node holding nothing but toasts.
  for (std::size_t i = 0; i < stack.size(); ++i) {
    auto& toast = static_cast<ToastNode&>(*stack[i]);
    EXPECT_EQ(toast.getLabel()->getString(), "角解体罗曼蒂克回归顶起回归顶起回归顶起 " + std::to_string(i + 1));
    heights.push_back(toast.getPositionY());
  }
  // Heights are measured upwards, so the oldest toast has the largest y and each newer one a
  // smaller one.
  EXPECT_GT(heights[0], heights[1]);
  EXPECT_GT(heights[1], heights[2]);
  testsupport::screenshot("test_toasts_stacked");
  window->close();
  settle();
  auto reopened = open<ToastTest>("test.ToastTest");
  EXPECT_EQ(reopened->getToastCount(), 0) << "the count lives as long as its window";
}

// Five cells per style row; the automatic width grows with the title's spaces, a least width holds
// for short titles.
TEST_F(TestDialogPreviewTest, TheButtonGridShowsEveryStyleWithGrowingTitles) {
  auto window = open<TestButtonLayer>("test.TestButtonLayer");
  const auto& rows = BottonConfig().get().rows();
  ASSERT_EQ(window->getGrid()->getCellNumber(), static_cast<int>(rows.size()) * TestButtonLayer::kColumns);
  // 200 frames of 1/60 s, about 3.3 s, pass before the picture is taken.
  for (int i = 0; i < 200; ++i) step(1.0f / 60);
  testsupport::screenshot("test_button_grid");

  auto& grid = *window->getGrid();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    SCOPED_TRACE(r);
    // A style without a least width counts as 0, which any button meets.
    const float least = pf::TableReader::fieldOr<float>(rows[r], "minWidth", 0);
    // Starts afresh for each style, since widths are compared only within one row.
    float last = 0;
    // Columns count from 1, and the titled buttons begin at the second: column 2 has one space in
    // its title, column 5 has four.
    for (int column = 2; column <= 5; ++column) {
      // Cell indexes count from 1 across the rows: the second style (r = 1) at column 3 is cell 1
      // * 5 + 3 = 8.
      auto cell = window->gridCellAtIndex(grid, static_cast<int>(r) * 5 + column);
      auto button = cell->getChildByName("button");
      // A cell without a button is passed over and leaves the width to beat as it was.
      if (!button) continue;
      const float width = button->getContentSize().width;
      EXPECT_GE(width, least);
      EXPECT_GE(width, last) << "wider with more spaces";
      last = width;
      auto caption = std::dynamic_pointer_cast<pf::Text>(cell->getChildByName("caption"));
      ASSERT_NE(caption, nullptr);
      // The caption gives both sizes cut down to whole numbers, so a width of 120.7 reads as 120.
      EXPECT_EQ(caption->getString(), std::to_string(column - 1) + "个空格。宽" + std::to_string(int(width)) + ", 高" +
                                          std::to_string(int(button->getContentSize().height)));
    }
  }
}

}  // namespace
}  // namespace mj
