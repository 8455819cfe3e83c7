// The persisted-key editors: what each kind of row shows and writes, and when the local data
// reaches the disk.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/SceneRenderer.h"
#include "platform/ui/EditBox.h"
#include "services/ManagerRegistry.h"
#include "services/launcher/LaunchSide.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/TimeFunctions.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKData.h"
#include "support/Screenshot.h"
#include "support/ScreenFixture.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/package/XingYunZhuanPanNode.h"
#include "devtools/TestDealCardVKDataValue.h"
#include "devtools/TestItemPicker.h"
#include "devtools/TestKeySets.h"
#include "devtools/TestLaunchDataValue.h"
#include "devtools/TestVKDataValueLayerBase.h"
#include "devtools/TestViews.h"

namespace mj {
namespace {

// Depth-first search that tests the node itself before its children, in child order, so a cell
// holding several matches yields the first one met. The node must not be null, because its
// children are read as soon as the cast fails; a tree without a match gives null.
template <class T>
std::shared_ptr<T> findIn(const pf::NodePtr& node) {
  if (auto found = std::dynamic_pointer_cast<T>(node)) return found;
  for (const auto& child : node->getChildren())
    if (auto found = findIn<T>(child)) return found;
  return nullptr;
}

// Appends to whatever the box already holds, so callers empty it first when they want a fresh
// value. Each byte goes in as its own insertion, which suits the ASCII texts used here; a Chinese
// character would arrive in pieces.
void type(pf::EditBox& box, const std::string& text) {
  for (char c : text) box.insertText(std::string(1, c));
}

// The launcher's store, in memory.
struct MemoryLauncher : LaunchSide {
  std::map<std::string, pf::Table> store;
  void sendLaunchMsg(const std::string&, const pf::Table&) override {}
  void requestVersion(bool) override {}
  // The count check keeps a read from adding an empty entry, which operator[] on the map would do.
  pf::Table getValueForKey(const std::string& key) override { return store.count(key) ? store[key] : pf::Table(); }
  void setValueForKey(const std::string& key, const pf::Table& value) override { store[key] = value; }
  std::optional<LaunchParams> getParams() override { return std::nullopt; }
  void saveParams(std::int64_t, const pf::Table&) override {}
};

class TestVKDataValueLayerTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    if constexpr (kIsRelease) GTEST_SKIP() << "release builds have no developer tools";
    gMgr().getUserDefaultManager();
    enterStore();
  }
  void TearDown() override {
    // The display flag is static and outlives the screen, so it is reset here even when a test
    // stops halfway on a failed assertion. The launcher binding is dropped for the same reason.
    pf::SceneRenderer::setDisplayStats(false);
    bindLaunchSide(nullptr);
    ScreenFixture::TearDown();
  }
  template <class Layer>
  std::shared_ptr<Layer> open(std::shared_ptr<Layer> layer) {
    app_->getController()->getAlertRootLayer()->pushAlertLayer(layer);
    settle();
    return layer;
  }
  // Takes a braced list of rows. The template above cannot deduce its layer type from such a list,
  // so a call like open({row, row}) lands here and is passed on as a finished editor.
  std::shared_ptr<TestVKDataValueLayerBase> open(std::vector<TestKeyRow> rows) {
    return open(TestVKDataValueLayerBase::create(std::move(rows)));
  }
  // Cells count from 1 while getConfigKeys() counts from 0: cell i shows the row at i - 1.
  static pf::NodePtr cell(TestVKDataValueLayerBase& editor, int index) { return editor.getGridView()->getCell(index); }
};

// A switch shows its default until it is touched; a change writes true or false, never nothing.
TEST_F(TestVKDataValueLayerTest, ASwitchRowStoresTrueAndFalse) {
  auto editor = open({TestKeySets::switchRow("flag", "开关", "false"), TestKeySets::switchRow("on", "开", "1")});
  auto off = findIn<VKSwitchButton>(cell(*editor, 1));
  ASSERT_NE(off, nullptr);
  EXPECT_FALSE(off->getOn());
  EXPECT_TRUE(findIn<VKSwitchButton>(cell(*editor, 2))->getOn()) << "\"1\" reads as on";
  // Showing a default must not store it; the key appears only with the first change.
  EXPECT_FALSE(VKData().contains("flag"));
  editor->setConfigBoolValue("flag", true);
  EXPECT_EQ(VKData()["flag"], true);
  editor->setConfigBoolValue("flag", false);
  ASSERT_TRUE(VKData().contains("flag"));
  EXPECT_EQ(VKData()["flag"], false);
}

// Typed text converts by the row's kind; what does not convert removes the key.
TEST_F(TestVKDataValueLayerTest, TypedTextConvertsByTheRowsKind) {
  TestKeyRow date{"when", "时间", ""};
  date.isDate = true;
  TestKeyRow json{"dict", "表", ""};
  json.isJson = true;
  VKData()["count"] = 7;
  // The 42 extra seconds do not fit the minute-precise text. They show whether the stored value
  // came from the seed (stamp) or from the typed text (stamp - 42).
  const std::int64_t stamp = *dateStringToTimestamp("2016-03-05 08:07") + 42;
  VKData()["when"] = stamp;
  auto editor = open({TestKeySets::numberRow("count", "数", ""), date, json, TestKeySets::textRow("name", "名", "")});
  auto number = findIn<pf::EditBox>(cell(*editor, 1));
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->getText(), "7");
  // Emptied first, or the typed characters would follow the 7 that is shown.
  number->setText("");
  type(*number, "12a");
  EXPECT_FALSE(VKData().contains("count")) << "12a is no number";
  number->setText("");
  type(*number, "120");
  EXPECT_EQ(VKData()["count"], 120);

  auto when = findIn<pf::EditBox>(cell(*editor, 2));
  EXPECT_EQ(when->getText(), "2016-03-05 08:07");
  when->setText("");
  // One character short of the full date form, so the old stamp is removed and not kept while the
  // text is incomplete.
  type(*when, "2016-03-05 08:0");
  EXPECT_FALSE(VKData().contains("when")) << "15 characters";
  // Continues the 15 characters already in the box, which completes "2016-03-05 08:07".
  type(*when, "7");
  EXPECT_EQ(VKData()["when"], stamp - 42) << "16 characters, 0 seconds";

  auto dict = findIn<pf::EditBox>(cell(*editor, 3));
  type(*dict, "{\"a\":1}");
  EXPECT_EQ(VKData()["dict"], (pf::Table{{"a", 1}}));
  // The box now reads {"a":1}x. Unlike the number and date rows, a failed conversion here keeps
  // the key and replaces its value.
  type(*dict, "x");
  EXPECT_EQ(VKData()["dict"], pf::Table::object()) << "JSON that does not decode stores an empty table";
  type(*findIn<pf::EditBox>(cell(*editor, 4)), "ab");
  EXPECT_EQ(VKData()["name"], "ab");
}

// A picker row writes the chosen id; "不调试" removes a number key; a stored number that names no
// record shows as typed with an empty name.
TEST_F(TestVKDataValueLayerTest, APickerRowWritesTheChosenId) {
  // Stored before the editor is built, so that a write during construction would show up as a
  // changed value below.
  VKData()[kDebugBankerIndex] = 9;
  auto editor = open({TestKeySets::pickerRow(kDebugBankerIndex, "庄", "", TestKeySets::tileRecords())});
  auto picker = findIn<TestItemPicker>(cell(*editor, 1));
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(VKData()[kDebugBankerIndex], 9) << "nothing is written from the constructor";
  EXPECT_EQ(picker->getText(), "9");
  picker->setText("");
  type(*picker->getInput(), "28");
  EXPECT_EQ(VKData()[kDebugBankerIndex], 28);
  // The empty id means no choice: the key must vanish, since a stored 0 or empty text would still
  // count as a value.
  picker->updateNameWithId("");
  EXPECT_FALSE(VKData().contains(kDebugBankerIndex));
}

// VKData reaches the disk 1 s after the first change of a burst, in one write.
TEST_F(TestVKDataValueLayerTest, TheLocalDataIsSavedOneSecondAfterTheFirstChange) {
  auto editor = open({TestKeySets::numberRow("count", "数", "")});
  // Opening the editor alone must leave no save pending, or the timing below would not start at
  // the first change.
  advance(0.5);
  ASSERT_FALSE(VKDataState()->isSavePending());
  editor->setConfigNumberValue("count", "1");
  // Counted from the first change, the second comes at 0.6 s, the checks at 0.9 s and 1.1 s. If
  // the second change restarted the delay, the save would wait until 1.6 s and the last check
  // would fail.
  advance(0.6);
  editor->setConfigNumberValue("count", "2");
  EXPECT_TRUE(VKDataState()->isSavePending());
  advance(0.3);
  EXPECT_TRUE(VKDataState()->isSavePending()) << "0.9 s after the first change";
  advance(0.2);
  EXPECT_FALSE(VKDataState()->isSavePending());
  // Reads the saved state back: the single write carries the later value, 2, and not the 1 that
  // started the delay.
  EXPECT_EQ(VKDataState()->load()->value("count", pf::Table()), 2);
}

// The frame-rate switch acts at once.
TEST_F(TestVKDataValueLayerTest, TheFrameRateSwitchShowsTheDisplayAtOnce) {
  auto editor = open(TestKeySets::authorize());
  // Pins the switch to the first row, because cell 1 is looked up by position next.
  ASSERT_EQ(editor->getConfigKeys().front().key, kIsShowFPS);
  auto sw = findIn<VKSwitchButton>(cell(*editor, 1));
  ASSERT_NE(sw, nullptr);
  EXPECT_FALSE(sw->getOn());
  editor->setConfigBoolValue(kIsShowFPS, true);
  EXPECT_TRUE(pf::SceneRenderer::isDisplayStats());
  testsupport::screenshot("key_editor_authorize_fps");
  editor->setConfigBoolValue(kIsShowFPS, false);
  EXPECT_FALSE(pf::SceneRenderer::isDisplayStats());
}

// The launcher set reads and writes the launcher's store, not the local data.
TEST_F(TestVKDataValueLayerTest, TheLauncherSetWritesTheLauncherStore) {
  auto launcher = std::make_shared<MemoryLauncher>();
  // The store is filled and bound before the editor is created, so the row can show the 3 when its
  // cell is built.
  launcher->store["debugGetVersionDuration"] = 3;
  bindLaunchSide(launcher);
  auto editor = open(TestLaunchDataValue::create());
  EXPECT_EQ(findIn<pf::EditBox>(cell(*editor, 2))->getText(), "3");
  editor->setConfigNumberValue("debugChannelId", "66");
  editor->setConfigBoolValue("debugIsShowRegengDebugInfo", true);
  EXPECT_EQ(launcher->store["debugChannelId"], 66);
  EXPECT_EQ(launcher->store["debugIsShowRegengDebugInfo"], true);
  EXPECT_FALSE(VKData().contains("debugChannelId"));
}

// The account set masks the password and the token.
TEST_F(TestVKDataValueLayerTest, TheAccountEditorMasksThePassword) {
  VKData()[kPassword] = "secret12";
  VKData()[kToken] = "tk";
  VKData()[kNickname] = "老王";
  // The registry hands back a general view and the cast is unchecked, so the view registered under
  // this name must derive from TestVKDataValueLayerBase.
  auto editor = open(std::static_pointer_cast<TestVKDataValueLayerBase>(
      ViewRegistry::createView("test.TestUserVKDataValueLayer")));
  for (int i = 1; i <= static_cast<int>(editor->getConfigKeys().size()); ++i) {
    const TestKeyRow& row = editor->getConfigKeys()[i - 1];
    auto box = findIn<pf::EditBox>(cell(*editor, i));
    // Rows without a text box, such as switches, have nothing to mask.
    if (!box) continue;
    const bool secret = row.key == kPassword || row.key == kToken;
    // Checked both ways: the two secret rows must be masked and every other text row, the nickname
    // included, must stay readable.
    EXPECT_EQ(box->isPassword(), secret) << row.title;
    if (secret) {
      EXPECT_EQ(box->getShownText().find("secret"), std::string::npos);
    }
  }
  editor->getGridView()->scrollToCellWithIndex(8, false);
  settle();
  testsupport::screenshot("key_editor_account");
}

// The deal set shows the tile legend and "重要说明".
TEST_F(TestVKDataValueLayerTest, TheDealSetShowsItsLegendAndNote) {
  const std::string legend = TestDealCardVKDataValue::legendText();
  EXPECT_EQ(legend.front(), '\n');
  // The line breaks are part of the layout: [09] and [27] end their lines, while [10] is followed
  // by a separator and more entries. The last entry, [34], has nothing after it.
  EXPECT_NE(legend.find("[09]\n"), std::string::npos);
  EXPECT_NE(legend.find("[10]  | "), std::string::npos);
  EXPECT_NE(legend.find("[27]\n"), std::string::npos);
  EXPECT_EQ(legend.substr(legend.size() - 4), "[34]");
  auto editor = open(TestDealCardVKDataValue::create());
  ASSERT_NE(editor->getNoteButton(), nullptr);
  testsupport::screenshot("key_editor_deal");
  editor->showNote();
  settle();
  testsupport::screenshot("key_editor_deal_note");
}

// The payment set's lucky-wheel row is the cell the wheel itself remembers for the player: it shows
// the wheel's last stop, and what is typed there is where the wheel starts next.
TEST_F(TestVKDataValueLayerTest, TheLuckyCellRowEditsTheCellTheWheelRemembers) {
  // The player id must be set before lastCellKey() is called, because the key ends in it: 78 gives
  // "lastLuckyCellName78".
  VKData()[kUid] = 78;
  VKData()[XingYunZhuanPanNode::lastCellKey()] = "cell_3";
  auto editor = open(std::static_pointer_cast<TestVKDataValueLayerBase>(
      ViewRegistry::createView("test.TestPackageVKDataValue")));
  // 0 means not found, which is free to use because cells count from 1.
  int index = 0;
  for (int i = 1; i <= static_cast<int>(editor->getConfigKeys().size()); ++i)
    if (editor->getConfigKeys()[i - 1].title == "幸运礼包 最后停留的格子名称") index = i;
  ASSERT_NE(index, 0);
  EXPECT_EQ(editor->getConfigKeys()[index - 1].key, "lastLuckyCellName78");
  // Brings the row into view without animation before its cell is searched for the text box.
  editor->getGridView()->scrollToCellWithIndex(index, false);
  settle();
  auto box = findIn<pf::EditBox>(cell(*editor, index));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getText(), "cell_3");
  box->setText("");
  type(*box, "cell_7");
  // Read through the wheel's own key function, so the test fails if editor and wheel ever use
  // different keys.
  EXPECT_EQ(VKData()[XingYunZhuanPanNode::lastCellKey()], "cell_7");
}

}  // namespace
}  // namespace mj
