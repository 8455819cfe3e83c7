// The item picker and its list window inside a tool window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/utils/DebugSwitches.h"
#include "support/BackKey.h"
#include "support/ScreenFixture.h"
#include "support/Tap.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/uikit/AlertRootLayer.h"
#include "devtools/TestItemPicker.h"
#include "devtools/TestItemPickerNode.h"
#include "devtools/TestLayerBase.h"

namespace mj {
namespace {

// A tool window that records what its pickers tell it.
struct RecordingTool : TestLayerBase, TestItemPickerTarget {
  std::vector<std::string> told;
  // Stores the id as text, so a row with id 3 and one with id "3" would leave the same entry.
  void itemPickerDidChangeValue(TestItemPicker&, const pf::Table& record) override {
    told.push_back(TestItemPicker::getDataId(record));
  }
};

// The rows mix number and text ids and both spellings of the keys. Their order matters: the row at
// index n has id n, which the red-row check relies on, and row 0 has the empty id.
const pf::Table kRows = pf::Table::array({{{"id", ""}, {"name", "不调试"}},
                                          {{"id", 1}, {"name", "一"}},
                                          {{"id", 2}, {"name", "二"}},
                                          {{"id", "3"}, {"name", "三"}},
                                          {{"id_", 4}, {"hallName", "四"}}});

// Inserts one character at a time so that the picker reacts to each step: "31" passes through "3".
// Clearing with setText tells the target nothing, or the empty id of row 0 would turn up in the
// list. Works on bytes, so ASCII text only.
void type(pf::EditBox& box, const std::string& text) {
  box.setText("");
  for (char c : text) box.insertText(std::string(1, c));
}

class TestItemPickerTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // The skip returns from SetUp and the test body does not run, so tool_ is never used while
    // null.
    if constexpr (kIsRelease) GTEST_SKIP() << "release builds have no developer tools";
    enterStore();
    tool_ = TestLayerBase::make<RecordingTool>();
    app_->getController()->getAlertRootLayer()->pushAlertLayer(tool_);
    settle();
  }
  TestItemPickerPtr newPicker(const std::string& text) {
    TestItemPicker::Params params;
    params.defaultText = text;
    // The target has to be in the params, because the picker may report its default text while it
    // is being created.
    params.target = tool_;
    params.dataSource = kRows;
    auto picker = TestItemPicker::create(params);
    picker->setPosition(300, 300);
    tool_->addChild(picker, 5);
    return picker;
  }
  // Returns the first list among the tool's children, so an earlier list must be gone before the
  // next is opened. Gives null if the tap opened none.
  TestItemPickerNodePtr openList(TestItemPicker& picker) {
    testsupport::tap(*picker.getChooseButton());
    for (const auto& child : tool_->getChildren())
      if (auto list = std::dynamic_pointer_cast<TestItemPickerNode>(child)) return list;
    return nullptr;
  }
  std::shared_ptr<RecordingTool> tool_;
};

// The target hears of an id only when it names a record: typing 3 tells once, 31 nothing more; a
// default that names a record tells it from inside the constructor.
TEST_F(TestItemPickerTest, OnlyAnIdOfTheListReachesTheTarget) {
  auto picker = newPicker("2");
  EXPECT_EQ(tool_->told, std::vector<std::string>{"2"});
  EXPECT_EQ(picker->getLabelString(), "二");
  tool_->told.clear();

  type(*picker->getInput(), "31");
  EXPECT_EQ(tool_->told, std::vector<std::string>{"3"}) << "3 names a record, 31 none";
  EXPECT_EQ(picker->getLabelString(), "三") << "the label keeps the last name";
  type(*picker->getInput(), "4");
  EXPECT_EQ(picker->getLabelString(), "四") << "id_ and hallName name records too";
}

// The list marks the picker's number in red; choosing "不调试" writes the empty id.
TEST_F(TestItemPickerTest, TheListMarksTheTypedIdAndChoosingWritesItsId) {
  struct Case {
    std::string text;
    int redRow;  // -1: none
  };
  // The text "3" matches a row with a text id and "1" one with a number id; "ab" names no row.
  for (const Case& c : std::vector<Case>{{"3", 3}, {"1", 1}, {"ab", -1}}) {
    auto picker = newPicker(c.text);
    auto list = openList(*picker);
    ASSERT_NE(list, nullptr) << c.text;
    for (std::size_t i = 0; i < kRows.size(); ++i) {
      auto* label = dynamic_cast<pf::Text*>(list->getRow(i)->getChildren().front().get());
      ASSERT_NE(label, nullptr);
      const bool red = label->getTextColor() == pf::Color4B(255, 25, 25, 255);
      // With redRow at -1 no index matches, so every row must then be unmarked.
      EXPECT_EQ(red, static_cast<int>(i) == c.redRow) << c.text << " row " << i;
    }
    // Both go before the next round; otherwise openList would find this list again.
    list->removeFromParent();
    picker->removeFromParent();
  }
  auto picker = newPicker("1");
  auto list = openList(*picker);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(dynamic_cast<pf::Text*>(list->getRow(0)->getChildren().front().get())->getString(), "不调试_");
  // Creating the picker with "1" already told the target once, so that entry is dropped first.
  tool_->told.clear();
  testsupport::tap(*list->getRow(0));
  // The empty id belongs to a record, so it is told like the others.
  EXPECT_EQ(tool_->told, std::vector<std::string>{""});
  EXPECT_EQ(picker->getText(), "");
  EXPECT_EQ(picker->getLabelString(), "不调试");
  settle();
  EXPECT_EQ(list->getParent(), nullptr) << "the list goes after a choice";
}

// The back key closes the tool window with the list inside it; "关闭" on the list closes the list.
TEST_F(TestItemPickerTest, TheBackKeyClosesTheToolWithItsList) {
  auto picker = newPicker("");
  auto list = openList(*picker);
  ASSERT_NE(list, nullptr);
  testsupport::tap(*list->getCloseButton());
  settle();
  EXPECT_EQ(list->getParent(), nullptr);
  EXPECT_NE(tool_->getParent(), nullptr);

  // Opening it again shows that closing the list left the picker usable.
  list = openList(*picker);
  ASSERT_NE(list, nullptr);
  testsupport::pressBackKey();
  settle();
  EXPECT_EQ(tool_->getParent(), nullptr);
  // The list is a child of the tool and not on the dialog stack, so one back key empties the
  // stack.
  EXPECT_TRUE(app_->getController()->getAlertRootLayer()->getAlertArr().empty());
}

TEST(TestItemPickerIds, NumbersAndTextsAreTheSameId) {
  EXPECT_EQ(TestItemPicker::getDataId({{"id", 101}}), TestItemPicker::getDataId({{"id", "101"}}));
  // A double with a whole value loses its fraction: 101.0 gives "101", not "101.0".
  EXPECT_EQ(TestItemPicker::getDataId({{"id", 101.0}}), "101");
  EXPECT_EQ(TestItemPicker::getDataName({{"id", 7}}), "7") << "without a name, the id";
  // name_ wins over hallName when a record has both.
  EXPECT_EQ(TestItemPicker::getDataName({{"id", 7}, {"name_", "七"}, {"hallName", "x"}}), "七");
}

}  // namespace
}  // namespace mj
