/*
 * Checks the privilege dialog, its item cells and its rules dialog on a plain screen, without the
 * lobby answering its buttons. A test usually puts a sign state into the manager, opens the dialog
 * through the fixture and reads labels, groups, running actions and queued statistics events. Time
 * moves only when a test steps frames, so values that depend on an animation are read before and
 * after counted steps. The sign state has to be held before the dialog opens or reloads, because
 * that is when the expected lines and effects are chosen.
 */
#include "ui/views/customized/CustomizedSignAlertLayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "services/models/st/STManager.h"
#include "support/BackKey.h"
#include "support/Placeholders.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "ui/views/customized/CustomizedSignDialogFixture.h"
#include "ui/views/customized/CustomizedSignHelpLayer.h"

namespace mj {
namespace {

using fixture::CustomizedSignDialogFixture;
using State = CustomizedSignAlertLayer::State;

class CustomizedSignAlertLayerTest : public CustomizedSignDialogFixture {
 protected:
  void SetUp() override {
    CustomizedSignDialogFixture::SetUp();
    enterStore();
    // The sender has to run for reported events to wait in the queue, where eventLabels reads
    // them; the clearing after it makes each test count from zero.
    statistics_->startSendEventScheduler();
    statistics_->clearAllEvent();
  }
  // The labels of the statistics events of that id, without the gold prefix.
  std::vector<std::string> eventLabels(int id) const {
    std::vector<std::string> labels;
    for (const STEvent& event : statistics_->getAllEvent()) {
      if (event.id != id) continue;
      // Cuts at the first semicolon only, so "50000;false;true;x" gives "false;true;x". A label
      // without a semicolon is kept whole.
      const std::size_t cut = event.label.find(';');
      labels.push_back(cut == std::string::npos ? event.label : event.label.substr(cut + 1));
    }
    return labels;
  }
  // Seconds from now until each cell's face first leaves its resting height (none: it never did
  // within the time).
  static std::vector<std::optional<double>> hopStarts(CustomizedSignAlertLayer& dialog, double within) {
    // One entry per item, not per built cell: a cell the grid does not return, or one that never
    // rises, stays empty instead of shortening the result.
    const int count = static_cast<int>(dialog.getItems().size());
    std::vector<std::optional<double>> starts(count);
    for (double t = 0; t < within; t += 1.0 / 60) {
      for (int i = 0; i < count; ++i) {
        // Grid cells count from 1 while the result counts from 0, hence the i + 1.
        auto cell = std::dynamic_pointer_cast<CustomizedSignItemCell>(dialog.getGridView()->getCell(i + 1));
        // Half a point of slack keeps rounding at the resting height from counting as a hop, and
        // the test for an empty entry keeps the first rise only. The height is read before the
        // step, so a time of 0 means the cell was already up on entry.
        if (cell && !starts[i] && cell->getFace()->getPositionY() > CustomizedSignItemCell::kHeight / 2 + 0.5f) starts[i] = t;
      }
      step(1.0f / 60);
    }
    return starts;
  }
};

// Each state: its lines, which bottom group shows, and whether the light turns and the cells hop
// (a cell 0.2 s after the one before it).
TEST_F(CustomizedSignAlertLayerTest, EachStateShowsItsLinesGroupAndEffects) {
  // enableAward and fromCentre are the input, the rest is expected. An open award gives kTaking or
  // kNotFromCentre depending on the launch; a closed one gives kTaken even with a launch from the
  // centre.
  struct Case {
    const char* name;
    bool enableAward;
    bool fromCentre;
    State state;
    const char* top;
    const char* award;
    bool confirm;
    bool effects;
  };
  const std::vector<Case> cases = {
      {"taking", true, true, State::kTaking, "您已从OPPO游戏中心启动游戏！", "恭喜您获得以下奖励：", true, true},
      {"not_from_centre", true, false, State::kNotFromCentre, "每天从OPPO游戏中心启动游戏，即可领取以下OPPO特权奖励！",
       "您今天还未从OPPO游戏中心启动过游戏", false, false},
      {"taken", false, true, State::kTaken, "每天从OPPO游戏中心启动游戏，即可领取以下OPPO特权奖励！",
       "您今日已领取奖励，明天登录可继续领取以下奖励", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    holdSign(c.enableAward, c.fromCentre);
    // A wait of 0 steps no frame, so hopStarts sees the cells from the moment the dialog is shown.
    // The usual 0.25 s would already swallow the start of the first hops.
    auto dialog = openDialog(false, 0);
    ASSERT_NE(dialog, nullptr);
    // Read before hopStarts, since that call moves the screen on by a second and the light turns
    // meanwhile.
    const float turnedFrom = dialog->getLight()->getRotation();
    const auto starts = hopStarts(*dialog, 1.0);
    EXPECT_EQ(dialog->getState(), c.state);
    EXPECT_EQ(dialog->getTopLabel()->getString(), c.top);
    EXPECT_EQ(dialog->getAwardLabel()->getString(), c.award);
    EXPECT_EQ(dialog->getConfirmGroup()->isVisible(), c.confirm);
    EXPECT_EQ(dialog->getGotoGroup()->isVisible(), !c.confirm);
    if (!c.confirm) {
      EXPECT_EQ(dialog->getGotoLabel()->getString(), CustomizedSignAlertLayer::kGotoLine);
    }
    EXPECT_EQ(dialog->getLight()->isVisible(), c.effects);
    EXPECT_NE(dialog->getRuleButton(), nullptr) << "the table has a rule title";
    EXPECT_TRUE(testsupport::drawnPlaceholders(*dialog->getFrameNode()).empty());
    EXPECT_TRUE(testsupport::drawnPlaceholders(*dialog->getLight()).empty());
    testsupport::screenshot(std::string("privilege_dialog_") + c.name);
    ASSERT_EQ(starts.size(), 3u);
    if (c.effects) {
      // At 60 degrees a second the allowance of 3 degrees is 0.05 s, or three frames.
      EXPECT_NEAR(dialog->getLight()->getRotation() - turnedFrom, 60, 3) << "30 degrees every 0.5 s";
      ASSERT_TRUE(starts[0] && starts[1] && starts[2]);
      // Starts are known only to a frame of about 0.017 s, so the gap may be off by a little over
      // two frames.
      EXPECT_NEAR(*starts[1] - *starts[0], 0.2, 0.04);
      EXPECT_NEAR(*starts[2] - *starts[1], 0.2, 0.04);
    } else {
      EXPECT_FLOAT_EQ(dialog->getLight()->getRotation(), turnedFrom);
      for (const auto& start : starts) EXPECT_FALSE(start) << "no cell hops";
    }
    // Empties the stack and lets the closing run before the next case opens its own dialog.
    alerts().popAllAlertLayer(true);
    frames(0.2);
  }
}

// The show report says whether today's award is gone and whether the start-up chain opened it,
// once per dialog however often it reloads; a reload into another state drops the effects.
TEST_F(CustomizedSignAlertLayerTest, AReloadFollowsTheStateButReportsTheShowOnce) {
  holdSign(true, true);
  auto dialog = openDialog(true);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->getLight()->isVisible());
  // The opening above was in the taking state; this swaps the held data under the open dialog, and
  // reloadData then has to pick it up.
  holdSign(false, true);
  dialog->reloadData(true);
  EXPECT_EQ(dialog->getState(), State::kTaken);
  EXPECT_FALSE(dialog->getLight()->isVisible());
  EXPECT_EQ(dialog->getLight()->getNumberOfRunningActions(), 0u);
  auto cell = std::dynamic_pointer_cast<CustomizedSignItemCell>(dialog->getGridView()->getCell(1));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->getFace()->getNumberOfRunningActions(), 0u) << "the new cells do not hop";
  const auto shown = eventLabels(160);
  ASSERT_EQ(shown.size(), 1u);
  // Eleven characters cover exactly the two flags, "false;" and "true;"; what follows them is left
  // unchecked. The first flag stays false although the award is gone by now, because the report
  // dates from the opening.
  EXPECT_EQ(shown[0].substr(0, 11), "false;true;") << "award open, opened by the chain";
  EXPECT_TRUE(dialog->getIsAuto());
}

TEST_F(CustomizedSignAlertLayerTest, WithoutSignStateNothingIsFilledOrReported) {
  gMgr().getCustomizedManager()->setCustomizedSignData(nullptr);
  auto dialog = openDialog();
  ASSERT_NE(dialog, nullptr);
  // With no data there is no state at all, rather than a default one, so neither bottom group may
  // show.
  EXPECT_EQ(dialog->getState(), std::nullopt);
  EXPECT_EQ(dialog->getAwardLabel()->getString(), "");
  EXPECT_FALSE(dialog->getConfirmGroup()->isVisible());
  EXPECT_FALSE(dialog->getGotoGroup()->isVisible());
  EXPECT_TRUE(eventLabels(160).empty());
}

// The cells show the catalogue's names (none for an unknown id); a row wider than the frame
// allows stops at 704 points and scrolls.
TEST_F(CustomizedSignAlertLayerTest, CellsAndGridWidthFollowTheItems) {
  struct Case {
    std::vector<int> ids;
    float width;
    bool scrolls;
  };
  // Each cell takes 170 points: two give 340 and four give 680, which still fits. Five would need
  // 850, so the width stops at 704 and scrolling goes on. The repeated ids check that duplicates
  // get cells of their own.
  const std::vector<Case> cases = {{{101, 999999}, 340, false}, {{101, 201, 5005, 101}, 680, false},
                                   {{101, 201, 5005, 101, 201}, 704, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ids.size());
    holdSign(false, false, itemLines(c.ids));
    auto dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FLOAT_EQ(dialog->getGridView()->getViewSize().width, c.width);
    EXPECT_EQ(dialog->getGridView()->isScrollEnabled(), c.scrolls);
    ASSERT_EQ(dialog->getGridView()->getCellNumber(), static_cast<int>(c.ids.size()));
    auto first = std::dynamic_pointer_cast<CustomizedSignItemCell>(dialog->getGridView()->getCell(1));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getNameLabel()->getString(), "金币");
    EXPECT_TRUE(first->getItemNode()->isVisible());
    auto second = std::dynamic_pointer_cast<CustomizedSignItemCell>(dialog->getGridView()->getCell(2));
    ASSERT_NE(second, nullptr);
    if (c.ids[1] == 999999) {
      EXPECT_EQ(second->getNameLabel()->getString(), "") << "an id the catalogue lacks has no name";
      EXPECT_TRUE(second->getItemNode()->isVisible()) << "but shows its icon";
    }
    alerts().popAllAlertLayer(true);
    frames(0.2);
  }
}

TEST_F(CustomizedSignAlertLayerTest, ACellIgnoresNoItemAndTheItemItHolds) {
  auto cell = CustomizedSignItemCell::create();
  EXPECT_FALSE(cell->getItemNode()->isVisible()) << "hidden until data arrives";
  // A null item must leave the cell empty even when a hop is asked for.
  cell->resetData(nullptr, 1, true);
  EXPECT_EQ(cell->getData(), nullptr);
  auto item = ItemData::create({{"id", 201}, {"count", 2}});
  cell->resetData(item, 1, false);
  EXPECT_EQ(cell->getNameLabel()->getString(), "钻石");
  // The marker text shows whether the label is written again: a second fill with the same item
  // would put the catalogue name back over it.
  cell->getNameLabel()->setString("x");
  cell->resetData(item, 1, true);
  EXPECT_EQ(cell->getNameLabel()->getString(), "x") << "the held item is not shown again";
  EXPECT_EQ(cell->getFace()->getNumberOfRunningActions(), 0u) << "nor made to hop";
}

// A tapped cell opens the item card beside its item node.
TEST_F(CustomizedSignAlertLayerTest, ATappedCellOpensTheItemCard) {
  holdSign(true, false);
  auto dialog = openDialog();
  ASSERT_NE(dialog, nullptr);
  // The third cell holds 5005, the last of the three items holdSign uses by default.
  auto cell = std::dynamic_pointer_cast<CustomizedSignItemCell>(dialog->getGridView()->getCell(3));
  ASSERT_NE(cell, nullptr);
  testsupport::tap(*cell);
  frames(0.1);
  auto card = shown<SignCellInfoLayer>();
  ASSERT_NE(card, nullptr);
  ASSERT_NE(card->getData(), nullptr);
  EXPECT_EQ(card->getData()->getId(), 5005);
  EXPECT_NE(shown<CustomizedSignAlertLayer>(), nullptr);
}

// Neither the back key nor a tap outside closes the privilege dialog; both close the rules.
TEST_F(CustomizedSignAlertLayerTest, BackKeyAndOutsideTapCloseOnlyTheRules) {
  holdSign(true, false);
  auto dialog = openDialog();
  ASSERT_NE(dialog, nullptr);
  // A point near the screen's corner, clear of both dialog bodies.
  const pf::Vec2 outside(8, 8);
  testsupport::pressBackKey();
  testsupport::tapAt(outside);
  frames(0.2);
  EXPECT_EQ(shown<CustomizedSignAlertLayer>(), dialog);
  // The rules dialog is built anew for each way of closing, and the privilege dialog beneath has
  // to outlive both.
  for (const bool byBackKey : {true, false}) {
    SCOPED_TRACE(byBackKey ? "back key" : "outside");
    auto help = CustomizedSignHelpLayer::create();
    alerts().pushAlertLayer(help);
    help->show();
    // Lets the opening finish before the key or the tap is sent.
    frames(0.25);
    EXPECT_EQ(help->getTitleLabel()->getString(), "OPPO特权活动规则");
    if (byBackKey) {
      testsupport::screenshot("privilege_rules_dialog");
      EXPECT_TRUE(testsupport::drawnPlaceholders(*help).empty());
      testsupport::pressBackKey();
    } else {
      testsupport::tapAt(outside);
    }
    frames(0.2);
    EXPECT_EQ(shown<CustomizedSignHelpLayer>(), nullptr);
    EXPECT_EQ(shown<CustomizedSignAlertLayer>(), dialog);
  }
}

// Without the target's answers each button closes the dialog itself; every button reports its
// label, the stack's close does not.
TEST_F(CustomizedSignAlertLayerTest, ButtonsWithoutAnswersCloseTheDialogAndReport) {
  // The handlers are called through member pointers, without a tap. Only the goto case is held as
  // not launched from the centre, the state in which its group shows.
  struct Case {
    const char* label;
    void (CustomizedSignAlertLayer::*press)();
    bool fromCentre;
  };
  const std::vector<Case> cases = {{"查看规则", &CustomizedSignAlertLayer::ruleOnClicked, true},
                                   {"确定", &CustomizedSignAlertLayer::confirmOnClicked, true},
                                   {"关闭", &CustomizedSignAlertLayer::closeOnClicked, true},
                                   {"去领福利", &CustomizedSignAlertLayer::gotoOnClicked, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Without this the labels of earlier cases would still be queued and the comparison with a
    // single label would fail.
    statistics_->clearAllEvent();
    holdSign(true, c.fromCentre);
    auto dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    ((*dialog).*c.press)();
    EXPECT_TRUE(dialog->getHiding());
    EXPECT_EQ(eventLabels(161), std::vector<std::string>{c.label});
    frames(0.2);
  }
  statistics_->clearAllEvent();
  holdSign(true, true);
  auto dialog = openDialog();
  alerts().popAllAlertLayer(true);
  EXPECT_TRUE(dialog->getHiding());
  EXPECT_TRUE(eventLabels(161).empty()) << "closing from the stack reports no button";
}

// The body grows out of the start point: its anchor moves there and the body stays in place.
TEST_F(CustomizedSignAlertLayerTest, TheStartPointMovesTheAnchorNotTheBody) {
  holdSign(false, false);
  // Made by hand instead of with openDialog, which shows the dialog at once: the start point has
  // to be set between the push and show.
  auto dialog = CustomizedSignAlertLayer::create(false);
  alerts().pushAlertLayer(dialog);
  const pf::NodePtr& root = dialog->getRootNode();
  // The body's own origin in world space. Moving the anchor alone would shift it, so equal values
  // before and after mean the position was adjusted along with the anchor.
  const pf::Vec2 cornerBefore = root->convertToWorldSpace(pf::Vec2(0, 0));
  const pf::Vec2 point(1050, 200);
  dialog->setStartShowPos(point);
  const pf::Vec2 cornerAfter = root->convertToWorldSpace(pf::Vec2(0, 0));
  EXPECT_NEAR(cornerAfter.x, cornerBefore.x, 0.01);
  EXPECT_NEAR(cornerAfter.y, cornerBefore.y, 0.01);
  dialog->show();
  // Read before any frame is stepped. At scale 0 every point of the body falls onto the anchor, so
  // the corner itself tells where the growth begins.
  const pf::Vec2 grownFrom = root->convertToWorldSpace(pf::Vec2(0, 0));
  EXPECT_NEAR(grownFrom.x, point.x, 2) << "at scale 0 the body sits on the point";
  EXPECT_NEAR(grownFrom.y, point.y, 2);
}

}  // namespace
}  // namespace mj
