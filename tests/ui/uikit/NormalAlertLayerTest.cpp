/*
 * Builds text dialogs from table rows, puts them in the fixture's scene and checks their layout,
 * what the columns switch on and where an answer goes. A test typically changes a few columns of
 * networkErrorRow(), passes the row to open() and steps the clock past the pop-in before tapping,
 * since input is held until then. An answer goes to the target if that target is alive and has the
 * callback; otherwise the dialog hides itself and leaves the scene. The screenshot fixture
 * switches to the installed face, so its tests compare pixels and relative positions instead of
 * exact text sizes.
 */
#include "ui/uikit/NormalAlertLayer.h"

#include <gtest/gtest.h>

#include "KitFixture.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/fromExcel/AlertConfig.h"
#include "services/models/alert/AlertManager.h"
#include "platform/base/LogCapture.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Label.h"
#include "platform/ui/Text.h"
#include "support/Screenshot.h"

namespace mj {
namespace {

// The screen's controller as a text dialog sees it: records every callback.
class RecordingController : public AlertClickedLeftTarget,
                            public AlertClickedRightTarget,
                            public AlertClickedCloseTarget {
 public:
  // The pointers serve for identity checks against the dialog and button a test already holds; the
  // record owns neither.
  struct Call {
    std::string what;
    AlertLayerBase* alert;
    const void* from;  // the button, or the close sender
  };
  // None of the three callbacks hides the alert, so a dialog answered through this target stays
  // open. That is how the tests tell an answer handed over from a dialog that closed itself.
  void alertDidClickedLeft(AlertLayerBase& alert, VKButton& button) override { calls.push_back({"left", &alert, &button}); }
  void alertDidClickedRight(AlertLayerBase& alert, VKButton& button) override {
    calls.push_back({"right", &alert, &button});
  }
  void alertDidClickedClose(AlertLayerBase& alert, pf::Node* sender) override {
    calls.push_back({"close", &alert, sender});
  }
  std::vector<Call> calls;
};

// The network-error row as the table gives it.
pf::Table networkErrorRow() {
  // The title, both buttons, the close button, the back key and the outside tap are all switched
  // on, so a test shows a column's effect by blanking or changing it. The message has 29
  // characters and wraps, at 21 to a line, into one full line and a shorter one.
  return pf::Table{{"id", 6},
                   {"name", "大厅-网络异常"},
                   {"title", "网络异常"},
                   {"msg", "网络出现了一点小故障，请主人检查您的网络连接状态是否正常。"},
                   {"alignment", "居中"},
                   {"leftBtnTitle", "挑战单机"},
                   {"leftBtnType", 1},
                   {"rightBtnTitle", "重新连接"},
                   {"rightBtnType", 3},
                   {"needCloseBtn", true},
                   {"enableBack", true},
                   {"enableOutside", true}};
}

// `lines` full lines of 21 characters (21 × 23 = 483 of the 498 points a line may take).
std::string lines(int count) {
  std::string text;
  // Counts characters, not bytes: lines(10) is 210 characters in 630 bytes of UTF-8, and it breaks
  // into ten lines by wrapping alone.
  for (int i = 0; i < count * 21; ++i) text += "字";
  return text;
}

class NormalAlertLayerTest : public testsupport::KitFixture {
 protected:
  // A failed create is reported with its error and gives nullptr. EXPECT is used because ASSERT
  // can't return from a function that has a result, so callers that loop check the pointer
  // themselves.
  NormalAlertLayerPtr open(const pf::Table& row) {
    auto made = NormalAlertLayer::create(row);
    EXPECT_TRUE(made) << made.error();
    if (!made) return nullptr;
    scene_->addChild(made.value());
    return made.value();
  }
  // Measures from the content size in the node's own space, so the anchor doesn't matter: a button
  // anchored at its bottom centre is still tapped in its middle.
  static pf::Vec2 centreOf(const pf::Node& node) {
    return node.convertToWorldSpace(pf::Vec2(node.getContentSize().width / 2, node.getContentSize().height / 2));
  }
  // The dialog is gone from the scene within `seconds`.
  bool goneWithin(const NormalAlertLayerPtr& alert, float seconds) {
    // Moves the clock as a side effect, so a state such as getHiding() has to be read before this
    // call.
    step(seconds);
    return alert->getParent() == nullptr;
  }
};

// Message heights: a label always holds at least three lines, so one line of 23 is 33 high and two
// are 56; n lines from three on are 28n - 5.
TEST_F(NormalAlertLayerTest, TheDialogIsLaidOutFromItsRow) {
  // An empty leftX or rightX means that button must not exist. areaY counts from the bottom of the
  // dialog, label from the bottom left of the scroll area.
  struct Case {
    const char* what;
    pf::Table changes;
    float height;
    std::optional<float> leftX, rightX;
    float areaY, areaHeight;
    pf::Vec2 label;
  };
  // The heights fit one sum, held between 300 and 500: 128 below the message with a button or 30
  // without, the message, then 86 above it with a title or 58 without. Ten lines without buttons
  // give 30 + 275 + 86 = 391. Row 6 gives 128 + 56 + 86 = 270 and is raised to 300; forty lines
  // would need 128 + 1115 + 86 = 1329 and stop at 500.
  const std::vector<Case> cases = {
      {"row 6: two lines, two buttons, a title", pf::Table::object(), 300, 159, 419, 128, 86, {7.5f, 15}},
      {"no left button title", {{"leftBtnTitle", ""}}, 300, std::nullopt, 289, 128, 86, {7.5f, 15}},
      {"no right button title", {{"rightBtnTitle", ""}}, 300, 289, std::nullopt, 128, 86, {7.5f, 15}},
      {"a right type without a button row", {{"rightBtnType", 99}}, 300, 289, std::nullopt, 128, 86, {7.5f, 15}},
      {"no title, one character", {{"title", ""}, {"msg", "好"}}, 300, 159, 419, 128, 114, {237.5f, 40.5f}},
      {"no buttons, short", {{"leftBtnTitle", ""}, {"rightBtnTitle", ""}, {"title", ""}, {"msg", "好"}},
       300, std::nullopt, std::nullopt, 30, 212, {237.5f, 89.5f}},
      {"no buttons, ten lines", {{"leftBtnTitle", ""}, {"rightBtnTitle", ""}, {"msg", lines(10)}},
       391, std::nullopt, std::nullopt, 30, 275, {7.5f, 0}},
      {"forty lines", {{"msg", lines(40)}}, 500, 159, 419, 128, 286, {7.5f, 0}},
  };
  for (const Case& c : cases) {
    // A fresh row for each case, so a column blanked by one is back for the next.
    pf::Table row = networkErrorRow();
    row.update(c.changes);
    auto alert = open(row);
    ASSERT_NE(alert, nullptr) << c.what;
    const pf::Size size(578, c.height);
    EXPECT_EQ(alert->getContentSize(), size) << c.what;
    EXPECT_EQ(alert->getRootNode()->getContentSize(), size) << c.what;
    EXPECT_EQ(alert->getRootNode()->getPosition(), pf::Vec2(569, 320)) << "centred on the screen";
    EXPECT_EQ(alert->getFrameNode()->getContentSize(), size) << c.what;
    EXPECT_EQ(alert->getFrameNode()->getLocalZOrder(), 0);

    const VKButtonPtr& left = alert->getLeftButton();
    const VKButtonPtr& right = alert->getRightButton();
    // A button needs a title and a type that has a button row, so type 99 gives none despite its
    // title. Two buttons stand 130 either side of the middle, at 289 - 130 = 159 and 289 + 130 =
    // 419; a lone one takes 289.
    EXPECT_EQ(left != nullptr, c.leftX.has_value()) << c.what;
    EXPECT_EQ(right != nullptr, c.rightX.has_value()) << c.what;
    if (left) {
      EXPECT_EQ(left->getPosition(), pf::Vec2(*c.leftX, 30)) << c.what;
    }
    if (right) {
      EXPECT_EQ(right->getPosition(), pf::Vec2(*c.rightX, 30)) << c.what;
    }
    for (const VKButtonPtr& b : {left, right}) {
      if (!b) continue;
      EXPECT_EQ(b->getAnchorPoint(), pf::Vec2(0.5f, 0)) << "anchored at its bottom centre";
      EXPECT_EQ(b->getLocalZOrder(), 10);
    }
    // True for exactly one button; a dialog with none answers false, as one with two does.
    EXPECT_EQ(alert->getIsOneBtn(), (left == nullptr) != (right == nullptr)) << c.what;

    // The area gets the height left over, 300 - 128 - 86 = 86 for row 6, and a message that fits
    // is centred in it: (498 - 483) / 2 = 7.5 across and (86 - 56) / 2 = 15 up. A single character
    // gives (498 - 23) / 2 = 237.5.
    const pf::ScrollViewPtr& area = alert->getScrollView();
    EXPECT_EQ(area->getPosition(), pf::Vec2(40, c.areaY)) << c.what;
    EXPECT_EQ(area->getContentSize(), pf::Size(498, c.areaHeight)) << c.what;
    EXPECT_EQ(area->getLocalZOrder(), 3);
    EXPECT_FALSE(area->isScrollBarEnabled());
    EXPECT_EQ(alert->getMessageLabel()->getPosition(), c.label) << c.what;
  }
}

TEST_F(NormalAlertLayerTest, AMessageTallerThanItsAreaScrollsFromItsBeginningAndBounces) {
  pf::Table row = networkErrorRow();
  row["msg"] = lines(40);
  auto alert = open(row);
  const pf::ScrollViewPtr& area = alert->getScrollView();
  const float textHeight = 40 * 23 + 39 * 5;
  EXPECT_EQ(alert->getMessageLabel()->getSize().height, textHeight);
  EXPECT_EQ(area->getInnerContainerSize(), pf::Size(498, textHeight));
  EXPECT_TRUE(area->isBounceEnabled());
  // With y pointing up, the container's top edge must meet the area's: 286 - 1115 = -829 puts it
  // at 286. At y = 0 the last line would show first.
  EXPECT_EQ(area->getInnerContainerPosition(), pf::Vec2(0, 286 - textHeight)) << "the first line shows";

  // A message that fits neither scrolls nor bounces.
  auto small = open(networkErrorRow());
  EXPECT_FALSE(small->getScrollView()->isBounceEnabled());
  // The container is never smaller than the area here: 56 points of text still get the full 86,
  // which leaves nothing to scroll.
  EXPECT_EQ(small->getScrollView()->getInnerContainerSize(), pf::Size(498, 86));
}

TEST_F(NormalAlertLayerTest, TheRowSetsTheNumberTitleCloseButtonAndClosingFlags) {
  auto alert = open(networkErrorRow());
  EXPECT_EQ(alert->getId(), 6);
  EXPECT_EQ(alert->getTarget(), nullptr) << "the stack sets it";
  EXPECT_TRUE(alert->getEnableBackKeyToClose());
  EXPECT_TRUE(alert->getEnableOutside());
  EXPECT_EQ(alert->getFrameNode()->getTitleLabel()->getString(), "网络异常");
  EXPECT_NE(alert->getFrameNode()->getCloseBtn(), nullptr);
  EXPECT_EQ(alert->getBlockLayer()->getParent(), alert.get());
  EXPECT_TRUE(alert->getShowing()) << "it shows itself, holding input";

  // Absent columns: no number, no title, no close button, and neither key nor tap closes.
  auto bare = open(pf::Table{{"msg", "好"}});
  EXPECT_EQ(bare->getId(), std::nullopt);
  EXPECT_EQ(bare->getFrameNode()->getTitleLabel(), nullptr);
  EXPECT_EQ(bare->getFrameNode()->getCloseBtn(), nullptr);
  EXPECT_FALSE(bare->getEnableBackKeyToClose());
  EXPECT_FALSE(bare->getEnableOutside());
  EXPECT_EQ(bare->getLeftButton(), nullptr);
  EXPECT_EQ(bare->getRightButton(), nullptr);
}

TEST_F(NormalAlertLayerTest, ARowWithoutAMessageMakesNoDialog) {
  // An empty text, a missing column, a number instead of text, a null table and an array all count
  // as no message. The valid id in the first two rows doesn't rescue them.
  const std::vector<pf::Table> rows = {{{"msg", ""}, {"id", 6}}, {{"id", 6}}, {{"msg", 5}}, pf::Table(), pf::Table::array()};
  for (const pf::Table& row : rows) {
    testsupport::LogCapture log;
    const std::size_t children = scene_->getChildren().size();
    auto made = NormalAlertLayer::create(row);
    EXPECT_FALSE(made) << row.dump();
    EXPECT_EQ(made.error(), "信息无效");
    EXPECT_EQ(log.lines, std::vector<std::string>{"信息无效"});
    EXPECT_EQ(scene_->getChildren().size(), children);
  }
}

// Crosses five ways of answering with four kinds of target, twenty dialogs in all. A target
// without the callbacks, one already destroyed and none at all have the same outcome: the dialog
// closes itself.
TEST_F(NormalAlertLayerTest, EachWayOfAnsweringGoesToTheTargetOrClosesTheDialog) {
  enum class Way { Left, Right, CloseButton, BackKey, Outside };
  enum class Holder { Recording, WithoutCallbacks, Gone, None };
  struct Case {
    Way way;
    const char* call;
  } ways[] = {{Way::Left, "left"}, {Way::Right, "right"}, {Way::CloseButton, "close"},
              {Way::BackKey, "close"}, {Way::Outside, "close"}};
  for (const Case& c : ways) {
    for (Holder holder : {Holder::Recording, Holder::WithoutCallbacks, Holder::Gone, Holder::None}) {
      // Three ways share the name "close", so the way's number tells their failures apart.
      const std::string what = std::string(c.call) + " " + std::to_string(static_cast<int>(c.way)) + "/" +
                               std::to_string(static_cast<int>(holder));
      auto alert = open(networkErrorRow());
      auto controller = std::make_shared<RecordingController>();
      const auto plain = std::make_shared<ViewTarget>();
      if (holder == Holder::Recording || holder == Holder::Gone) alert->setTarget(controller);
      if (holder == Holder::WithoutCallbacks) alert->setTarget(plain);
      step(0.25f);  // past the pop-in
      // Drops the last reference the test holds. The case works only while the dialog doesn't own
      // its target; an owning pointer would keep the controller alive and the dialog waiting for
      // it.
      if (holder == Holder::Gone) controller.reset();

      // Stays null for the close button, the back key and the outside tap, where the recorded
      // sender is expected to be null too.
      const void* from = nullptr;
      switch (c.way) {
        case Way::Left:
          from = alert->getLeftButton().get();
          tap(centreOf(*alert->getLeftButton()));
          break;
        case Way::Right:
          from = alert->getRightButton().get();
          tap(centreOf(*alert->getRightButton()));
          break;
        case Way::CloseButton: tap(centreOf(*alert->getFrameNode()->getCloseBtn())); break;
        case Way::BackKey: EXPECT_TRUE(alert->backKeyOnClicked()) << what; break;
        // The window spans x from 280 to 858 and y from 170 to 470, so this point is well outside
        // it.
        case Way::Outside: tap(pf::Vec2(20, 20)); break;
      }
      if (holder == Holder::Recording) {
        ASSERT_EQ(controller->calls.size(), 1u) << what;
        EXPECT_EQ(controller->calls[0].what, c.call) << what;
        EXPECT_EQ(controller->calls[0].alert, alert.get()) << what;
        EXPECT_EQ(controller->calls[0].from, from) << what;
        EXPECT_FALSE(alert->getHiding()) << "the target decides: " << what;
        EXPECT_FALSE(goneWithin(alert, 0.2f)) << what;
      } else {
        EXPECT_TRUE(alert->getHiding()) << what;
        EXPECT_TRUE(goneWithin(alert, 0.12f)) << what;
      }
      // A dialog left to its recording target is still open and could take the next case's tap.
      alert->removeFromParent();
    }
  }
}

TEST_F(NormalAlertLayerTest, InputIsHeldDuringThePopInAndTheFlagsOfTheRowHold) {
  auto controller = std::make_shared<RecordingController>();
  auto alert = open(networkErrorRow());
  alert->setTarget(controller);
  step(0.1f);
  EXPECT_FALSE(alert->backKeyOnClicked()) << "still popping in";
  tap(pf::Vec2(20, 20));
  EXPECT_TRUE(controller->calls.empty()) << "the dim layer holds taps during its fade-in";
  // Brings the total to 0.25 seconds, past the pop-in, so a missing callback now depends on where
  // the tap lands.
  step(0.15f);
  // This point is 150 + 80 = 230 above the window's bottom edge: over the message area, which ends
  // at 128 + 86 = 214, and under the window's top at 300.
  tap(centreOf(*alert->getFrameNode()) + pf::Vec2(0, 80));
  EXPECT_TRUE(controller->calls.empty()) << "a tap on the window is not outside";

  pf::Table row = networkErrorRow();
  row["enableBack"] = false;
  row["enableOutside"] = false;
  // The first dialog is still open underneath, with both flags on and the same controller, so an
  // empty call list also shows that the tap did not pass through to it.
  auto fixed = open(row);
  fixed->setTarget(controller);
  step(0.25f);
  EXPECT_FALSE(fixed->backKeyOnClicked());
  tap(pf::Vec2(20, 20));
  EXPECT_TRUE(controller->calls.empty());
  EXPECT_FALSE(fixed->getHiding());
}

TEST_F(NormalAlertLayerTest, EveryShippedRowOpensADialog) {
  AlertConfig().reload();
  AlertManager manager;
  int opened = 0;
  for (const AlertIdEntry& entry : AlertIdConfig) {
    if (entry.id >= kFirstOwnScreenAlertId) continue;
    const std::optional<pf::Table> row = manager.getAlertData(entry.id);
    ASSERT_TRUE(row) << entry.name;
    auto alert = open(*row);
    ASSERT_NE(alert, nullptr) << entry.name;
    EXPECT_EQ(alert->getId(), entry.id);
    // The default makes a missing title count as an empty one. Since a title with an unknown type
    // gives no button, this also requires a working type for every titled button in the rows
    // opened.
    EXPECT_EQ(alert->getLeftButton() != nullptr, !row->value("leftBtnTitle", "").empty()) << entry.name;
    EXPECT_EQ(alert->getRightButton() != nullptr, !row->value("rightBtnTitle", "").empty()) << entry.name;
    EXPECT_NE(alert->getMessageLabel()->getElementCount(), 0u) << entry.name;
    alert->removeFromParent();
    ++opened;
  }
  // Keeps the loop from passing by skipping entries. Adding or removing an entry below
  // kFirstOwnScreenAlertId means changing this number.
  EXPECT_EQ(opened, 114);
}

TEST_F(NormalAlertLayerTest, APlayersNicknameInAMessageShowsAsText) {
  AlertConfig().reload();
  AlertManager manager;
  const std::string nickname = "<img src='#a.png'/>";
  auto alert = open(*manager.getAlertData(AlertId::kConfirmDeleteFriend, {{"nickname", RichLabel::escape(nickname)}}));
  std::string shown;
  bool onlyText = true;
  alert->getMessageLabel()->walkElements([&](pf::Node& element, int) {
    auto* text = dynamic_cast<pf::Text*>(&element);
    onlyText = onlyText && text;
    if (text) shown += text->getString();
    // False keeps the walk going, so the comparison below sees the text of all the elements.
    return false;
  });
  EXPECT_TRUE(onlyText) << "no image was made from the nickname";
  EXPECT_EQ(shown, "确定要删除好友＜img src='#a.png'/＞吗？");
}


// Pictures, drawn with the installed face as on a phone, over a stand-in of the home screen.
class NormalAlertLayerScreenshotTest : public NormalAlertLayerTest {
 protected:
  static constexpr pf::Color4B kScreenColour{70, 110, 160, 255};
  void SetUp() override {
    NormalAlertLayerTest::SetUp();
    // Text sizes and line breaks now depend on the installed font, so the 23-wide characters of
    // the layout tests no longer apply.
    pf::FontMetrics::use(nullptr);
    AlertConfig().reload();
    scene_->addChild(pf::LayerColor::create(kScreenColour));
    // The tiles start at x = 40, 310, 580 and 850 and at y = 120, which leaves the background bare
    // at (20, 20), the point the shade checks read.
    for (int i = 0; i < 4; ++i) {
      auto tile = pf::LayerColor::create(pf::Color4B(230, 180, 60, 255), 220, 300);
      tile->setPosition(40 + 270 * i, 120);
      scene_->addChild(tile);
    }
    auto title = pf::Label::createWithSystemFont("大厅", "", 40);
    title->setPosition(569, 580);
    scene_->addChild(title);
  }
  NormalAlertLayerPtr networkError() {
    auto alert = open(*manager.getAlertData(AlertId::kNetworkError));
    step(0.3f);
    return alert;
  }
  static pf::Image::Pixel at(const pf::Image& shot, const pf::Vec2& point) {
    // Scene y counts from the bottom and image rows from the top: at a height of 640, y = 20 is
    // row 640 - 1 - 20 = 619.
    return shot.pixel(static_cast<int>(point.x), shot.height() - 1 - static_cast<int>(point.y));
  }
  // The screen colour where nothing but the background lies, dimmed by the dialog or not.
  static bool dimmed(const pf::Image& shot) {
    const pf::Image::Pixel p = at(shot, pf::Vec2(20, 20));
    // The bare background has a blue of 160, so a reading under 80 counts as shaded and the exact
    // strength of the shade doesn't matter.
    return p.b < kScreenColour.b / 2;
  }
  AlertManager manager;
};

TEST_F(NormalAlertLayerScreenshotTest, TheNetworkErrorDialogOverAScreen) {
  auto alert = networkError();
  const pf::Image shot = testsupport::screenshot("alert_network_error");
  ASSERT_EQ(shot.width(), 1138);
  ASSERT_EQ(shot.height(), 640);
  EXPECT_TRUE(dimmed(shot));
  const pf::Image::Pixel body = at(shot, centreOf(*alert->getFrameNode()));
  const pf::Image::Pixel shade = at(shot, pf::Vec2(20, 20));
  EXPECT_GT(body.r + body.g + body.b, shade.r + shade.g + shade.b + 60) << "the window stands out of the shade";
}

TEST_F(NormalAlertLayerScreenshotTest, WhatEachButtonDoesWithARecordingTargetAndWithNone) {
  struct Case {
    const char* name;
    const char* call;
  } buttons[] = {{"left", "left"}, {"right", "right"}, {"close", "close"}};
  for (const Case& c : buttons) {
    for (bool recording : {true, false}) {
      auto alert = networkError();
      auto controller = std::make_shared<RecordingController>();
      if (recording) alert->setTarget(controller);
      const std::string name = c.name;
      const VKButtonPtr button = name == "left"    ? alert->getLeftButton()
                                 : name == "right" ? alert->getRightButton()
                                                   : alert->getFrameNode()->getCloseBtn();
      tap(centreOf(*button));
      step(0.2f);
      const pf::Image shot =
          testsupport::screenshot("alert_network_error_" + name + (recording ? "_recording" : "_no_target"));
      if (recording) {
        ASSERT_EQ(controller->calls.size(), 1u) << name;
        EXPECT_EQ(controller->calls[0].what, c.call);
        EXPECT_TRUE(dimmed(shot)) << name << ": the dialog waits for its controller";
      } else {
        EXPECT_FALSE(dimmed(shot)) << name << ": the dialog closed itself";
        EXPECT_EQ(alert->getParent(), nullptr);
      }
      // A dialog kept open by its target would go on shading the scene, and the next picture
      // without a target would wrongly read as dimmed.
      alert->removeFromParent();
    }
  }
}

TEST_F(NormalAlertLayerScreenshotTest, ALongMessageScrolledByAFinger) {
  std::string msg;
  // The newlines guarantee at least thirty lines however the installed font wraps them, which is
  // more than the tallest dialog can show.
  for (int i = 1; i <= 30; ++i) msg += "第" + std::to_string(i) + "行：网络出现了一点小故障，请检查网络。\n";
  pf::Table row = networkErrorRow();
  row["msg"] = msg;
  row["alignment"] = "左对齐";
  auto alert = open(row);
  step(0.3f);
  const pf::ScrollViewPtr& area = alert->getScrollView();
  const float top = area->getInnerContainerPosition().y;
  const pf::Vec2 middle = centreOf(*area);
  // The finger travels 200 points, from 100 below the middle to 100 above it, and stays inside the
  // area. The check asks for more than 150, which leaves slack for any part of the drag that
  // doesn't scroll.
  drag(middle - pf::Vec2(0, 100), middle + pf::Vec2(0, 100));
  step(0.5f);
  EXPECT_GT(area->getInnerContainerPosition().y, top + 150) << "the text moved up under the finger";
  EXPECT_TRUE(alert->getParent()) << "a drag in the text is not a tap outside";
  const pf::Image shot = testsupport::screenshot("alert_long_message_scrolled");
  EXPECT_TRUE(dimmed(shot));
  EXPECT_EQ(alert->getContentSize(), pf::Size(578, 500));
}

}  // namespace
}  // namespace mj
